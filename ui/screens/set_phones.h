#pragma once
#include "scr_page.h"

// The headphone monitoring page: PRE or POST of every channel's solo signal,
// with all-PRE and all-POST per box. UI thread only.
extern const scr_page_desc set_phones_desc;
