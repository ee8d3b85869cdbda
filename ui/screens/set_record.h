#pragma once
#include "scr_page.h"

// The record routing page: which source feeds each of the 16 record tracks
// and which input each of the 16 playback tracks plays into, edited on two
// routing matrices and written on APPLY or RECOVER. UI thread only.
extern const scr_page_desc set_record_desc;
