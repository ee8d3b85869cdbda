/*
 * Keeps what the handlers of the DCA page share between calls: the widgets they repaint, the
 * edited DCA's index and the channel behind each member button. The destructor frees the select
 * group; the widget pointers and the timer are not deleted here.
 */
#pragma once
#include "scr_edit_strip.h"
#include "scr_pager.h"
#include "ui/widgets/wdg_select_group.h"

class QTimer;
class WdgButton;
class WdgPageStack;

constexpr int DCA_INPUT_BUTTONS = 24;
constexpr int DCA_CHANNEL_BUTTONS = 24 + 1 + 2 + 8;  // inputs, DIGI, FX 1-2, AUX 1-8

struct ScrEditDcaState : ScrPageState {
    ~ScrEditDcaState() override { wdg_select_group_destroy(select_group); }

    KObject* page = nullptr;
    int dca = 0;  // the edited DCA, 0..3
    WdgPageStack* stack = nullptr;
    KObject* pages[2] = {};  // membership, faders
    WdgButton* selects[4] = {};
    WdgButton* ons[4] = {};
    WdgButton* channels[DCA_CHANNEL_BUTTONS] = {};
    int channel_ids[DCA_CHANNEL_BUTTONS] = {};  // (kind << 8) | channel
    WdgButton* clear = nullptr;
    WdgButton* param = nullptr;
    WdgButton* fader = nullptr;
    ScrEditStrip strips[4];  // DCA 1-4
    wdg_select_group* select_group = nullptr;
    QTimer* refresh_timer = nullptr;
};
