#pragma once
#include <cstdint>

// Built-in defaults of every slot; writes beyond count are skipped.
void dc_build_defaults(uint16_t* buffer, int count);
