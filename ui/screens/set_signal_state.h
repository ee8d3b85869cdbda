#pragma once
#include <QTimer>

#include "scr_pager.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_select_group.h"

constexpr uint16_t SLOT_SIGNAL_ON = 2769;
constexpr uint16_t SLOT_SIGNAL_KIND = 2770;  // 1 white noise, 2 pink noise, 3 sine
constexpr uint16_t SLOT_SIGNAL_FREQ = 2771;
constexpr uint16_t SLOT_SIGNAL_VOLUME = 2772;
constexpr uint16_t SLOT_SIGNAL_OUT_FIRST = 2773;  // AUX 1-8, main L, main R
constexpr int SIGNAL_KINDS = 3;
constexpr int SIGNAL_OUTPUTS = 10;
constexpr int SIGNAL_UNBOUND = -1;

struct SetSignalState : ScrPageState {
    ~SetSignalState() override {
        wdg_select_group_destroy(kind_group);
        wdg_select_group_destroy(value_group);
    }

    WdgFlatButton* on = nullptr;
    WdgFlatButton* kinds[SIGNAL_KINDS] = {};
    WdgFlatButton* freq = nullptr;
    WdgFlatButton* volume = nullptr;
    WdgFlatButton* outputs[SIGNAL_OUTPUTS] = {};
    WdgFader* slider = nullptr;
    wdg_select_group* kind_group = nullptr;
    wdg_select_group* value_group = nullptr;
    int bound = SIGNAL_UNBOUND;  // the slot the slider and encoder 0 move
    QTimer* refresh = nullptr;   // 50 ms after the last change of a burst
};
