#pragma once
#include "core/slot_address.h"
#include "scr_page.h"

// The mixing overview frame: a tab per bank, then FADER, MEDIA and SYSTEM,
// the link status icon and the overview pager.
constexpr int SCR_TAB_FADER = BANK_COUNT;
constexpr int SCR_TAB_MEDIA = BANK_COUNT + 1;
constexpr int SCR_TAB_SYSTEM = BANK_COUNT + 2;
constexpr int SCR_TAB_COUNT = BANK_COUNT + 3;

extern const scr_page_desc scr_brief_cont_desc;
