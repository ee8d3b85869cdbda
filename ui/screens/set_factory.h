#pragma once
#include "scr_page.h"

// The factory page (`factory_mode`): every fader and send to 0 dB or to -inf.
extern const scr_page_desc set_factory_desc;
