#pragma once
#include "scr_page.h"

// The channel strip overview: the current bank as channel strips, the main
// section with LINK L&R, and the meter bridge below.
extern const scr_page_desc scr_brief_channel_desc;
