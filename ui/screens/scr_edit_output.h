#pragma once
#include "scr_page.h"

// The bus editor of AUX 1-8 and main L/R: meter, delay and phase, summary
// curves, the 7-band EQ and compressor pages with the group and copy row, and
// the VOL box with its fader strip. Built from the input editor's pieces.
extern const scr_page_desc scr_edit_output_desc;
