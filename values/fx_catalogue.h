#pragma once
#include <cstdint>

// The 32 effect programs: names, parameter labels, ranges and value texts.
// Names and labels are translated; effect types outside 1..32 give empty
// names, "UNDEF" labels, maxima of 0 and empty texts.

constexpr int FX_TYPE_COUNT = 32;
constexpr int FX_BANK_SIZE = 16;  // programs per effect processor

const char* val_fx_name(int type);
const char* val_fx_param1_label(int type);
const char* val_fx_param2_label(int type);
int val_fx_param1_max(int type);
int val_fx_param2_max(int type);

// Texts in val_text; outside 1..32 a constant empty text, val_text untouched.
const char* val_fx_param1_text(int type, uint16_t value);
const char* val_fx_param2_text(int type, uint16_t value);

// The effect type held by the processor that owns a parameter slot.
int val_fx_type_of_slot(uint16_t slot);

// Bank of an effect processor: 0 = types 1..16, 1 = types 17..32.
int val_fx_bank(int channel);
// Stored type of entry n (1..16) of the processor's list; 0 for other entries.
int val_fx_list_type(int channel, int n);
