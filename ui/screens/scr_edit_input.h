#pragma once
#include "scr_page.h"

// The input channel editor: meters and input section, summary curves, the
// detail pages with the group and channel controls, the VOL box with its
// fader strip and the send boxes. One focused value box at a time; the
// strip's slider edits it (the fader when none is focused), encoder 0 steps it.
extern const scr_page_desc scr_edit_input_desc;
