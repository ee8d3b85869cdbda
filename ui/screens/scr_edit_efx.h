#pragma once
#include "scr_page.h"

// The FX bus editor of FX 1-2: meter, the effect page with its 16 types and
// two parameters, the 4-band EQ, the group row, the VOL box with its fader
// strip and the sends to AUX 1-8 and main L/R. Built from the input editor's pieces.
extern const scr_page_desc scr_edit_efx_desc;
