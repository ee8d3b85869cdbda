#pragma once
#include <cstdint>

// The scanner's two requests. They do not start the hold-off: the walk must
// keep reading the answers.

void media_request_enter_folder(const uint8_t id[4]);
void media_request_next_item(uint16_t index);
