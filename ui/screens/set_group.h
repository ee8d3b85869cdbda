#pragma once
#include "scr_page.h"

// The MUTE GROUP and PHANTOM GROUP pages: the group choice, the four group
// switches, one button per possible member and the two all-buttons. Both are
// built from one table of their differences. UI thread only.
extern const scr_page_desc set_mute_group_desc;
extern const scr_page_desc set_phantom_group_desc;
