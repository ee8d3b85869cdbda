#pragma once
#include "scr_page.h"

// The COPY page: one input onto any set of inputs, or one AUX bus onto any
// set of AUX buses, with a status text per section. UI thread only.
extern const scr_page_desc set_copy_desc;
