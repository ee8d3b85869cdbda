/*
 * Holds the tab buttons, their select group and the status widgets of the tabbed overview; only
 * the group is destroyed here.
 */
#pragma once
#include "scr_brief_cont.h"
#include "scr_pager.h"
#include "ui/widgets/wdg_select_group.h"

class ScrIcon;
class WdgButton;

struct ScrBriefContState : ScrPageState {
    ~ScrBriefContState() override { wdg_select_group_destroy(tab_group); }

    WdgButton* tabs[SCR_TAB_COUNT] = {};
    wdg_select_group* tab_group = nullptr;
    KObject* status_holder = nullptr;
    ScrIcon* status_icon = nullptr;
};
