#pragma once
#include "scr_page.h"

// The scene manager page: scenes 1-12 with their names, RENAME, CALL, SAVE,
// IMPORT, EXPORT and the (hidden) scene key lock. UI thread only.
extern const scr_page_desc set_scene_desc;

// Checks scene n's row (1..12) when the page exists.
void set_scene_select(int n);
// Gives the device's scene keys the page's recall and store and shows the
// device's scene key lock on the page.
void set_scene_install();
