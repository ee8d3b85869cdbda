#pragma once
#include "scr_page.h"

// The fader overview: inputs 1-24 on one sub-page, DIGI, FX and AUX on the
// other, main L and R always beside them, the meter bridge below.
extern const scr_page_desc scr_brief_fader_desc;
