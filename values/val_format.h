#pragma once
#include <cstdint>

// Texts of stored values. Every format call writes the one shared buffer
// val_text (or returns a constant text); the result stays valid until the
// next format call. UI thread only: copy the text before formatting again.

constexpr int VAL_TEXT_SIZE = 24;
extern char val_text[VAL_TEXT_SIZE];

const char* val_format(int type, uint16_t stored);
const char* val_format_slot(uint16_t slot);

const char* val_format_freq(uint16_t stored);

// Two texts one behind the other: the translated filter kind, then the slope
// ("12dB" ..). Both empty for an unknown code. Within the 24 bytes the slope
// is kept whole; a kind name too long for the rest is cut at a character boundary.
const char* val_format_filter(uint16_t code);
// The second text of a pair written by val_format_filter.
const char* val_filter_slope_text(const char* pair);
