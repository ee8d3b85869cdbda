#pragma once
#include <cstdint>

// A message of the network page: the translated text in a centred box on a
// transparent layer over the active screen that swallows touches; the layer
// goes after 2000 ms.
constexpr int SET_MESSAGE_MS = 2000;
void set_message_show(const char* text, uint16_t colour);
