#pragma once
#include "scr_page.h"

// The DCA group page: the DCA choice with each DCA's ON, the edited DCA's
// members among the inputs, DIGI, FX and AUX buses, CLEAR, renames, and a
// fader view with the four DCA faders.
extern const scr_page_desc scr_edit_dca_desc;
