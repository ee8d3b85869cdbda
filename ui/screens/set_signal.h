#pragma once
#include "scr_page.h"

// The signal generator page (`signal`, page 25): on/off, the kind of signal,
// the sine frequency and the volume on one slider, and the ten outputs.
extern const scr_page_desc set_signal_desc;
