#pragma once
#include "core/slot_address.h"
#include "scr_pager.h"
#include "ui/widgets/wdg_select_group.h"

class ScrIcon;
class WdgBankTab;
class WdgChannelSwitch;

constexpr int SCR_EDIT_MAIN_BUTTON = BANK_COUNT;  // after the bank buttons
constexpr int SCR_EDIT_BUTTONS = BANK_COUNT + 1;

struct ScrEditContState : ScrPageState {
    ~ScrEditContState() override { wdg_select_group_destroy(bank_group); }

    int position = 0;  // the channel being edited
    WdgBankTab* banks[SCR_EDIT_BUTTONS] = {};
    int remembered[SCR_EDIT_BUTTONS] = {-1, -1, -1, -1, -1, -1, -1};  // last position opened from each
    wdg_select_group* bank_group = nullptr;
    WdgChannelSwitch* stepper = nullptr;
    KObject* close_button = nullptr;
    KObject* name_box = nullptr;
    KLabel* kind_label = nullptr;
    KLabel* name_label = nullptr;
    ScrIcon* status_icon = nullptr;
    KObject* footer = nullptr;
};

// Builds the frame's widgets into host; the handlers are edit_cont's.
void scr_edit_cont_build(ScrPageHost* host, ScrEditContState* st);
void scr_edit_cont_bank_chosen(wdg_select_group* group, KObject* button);
void scr_edit_cont_step(KObject* host, int step);
void scr_edit_cont_close(KObject* host);
