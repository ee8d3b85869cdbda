#pragma once
#include <vector>

#include "scr_pager.h"
#include "set_parts.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_select_group.h"

// Sub-pages of the SYSTEM page, in the order of its page stack.
enum SetSysSub { SYS_GRID, SYS_NETWORK, SYS_LOCK, SYS_RECORD, SYS_PHONES, SYS_LANGUAGE, SYS_VERSION, SYS_SUB_COUNT };
// The pagers of the sub-pages that host a page, by pager index.
enum SetSysPager { SYS_PAGER_NETWORK, SYS_PAGER_RECORD, SYS_PAGER_PHONES };

struct SetSysState : ScrPageState {
    ~SetSysState() override { wdg_select_group_destroy(lang_group); }

    KObject* page = nullptr;
    WdgPageStack* stack = nullptr;
    KObject* subs[SYS_SUB_COUNT] = {};
    KObject* closes[SYS_SUB_COUNT] = {};  // null for the grid
    std::vector<WdgButton*> buttons;      // in the order of set_sys_buttons
    WdgButton* password = nullptr;        // lock sub-page
    WdgButton* lock = nullptr;
    WdgFlatButton* chinese = nullptr;  // language sub-page
    WdgFlatButton* english = nullptr;
    wdg_select_group* lang_group = nullptr;
    KLabel* restart = nullptr;
    SetField* device_name = nullptr;  // version sub-page
    KLabel* firmware = nullptr;
};

// The SYSTEM page's record, or null before the page is built.
SetSysState* set_sys_state();

// set_sys_language.cpp: the two language buttons and the restart text in
// body; on_show checks the button of nativecfg.ini's LANG.
void set_sys_build_language(SetSysState* st, KObject* body);
void set_sys_language_show(SetSysState* st);
// set_sys_version.cpp: the device name box and the firmware line in body.
void set_sys_build_version(SetSysState* st, KObject* body);
