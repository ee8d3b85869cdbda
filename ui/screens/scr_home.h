#pragma once
#include "scr_page.h"

// The page the root shows: it holds the overview and the editor frame.
extern const scr_page_desc scr_home_desc;
