#pragma once
#include <cstdint>

#include "core/slot_address.h"
#include "scr_pager.h"
#include "ui/widgets/wdg_select_group.h"

class KLabel;
class QTimer;
class WdgButton;
class WdgFader;
class WdgInputStrip;
class WdgStrip;

constexpr int BC_STRIPS = 8;
constexpr uint8_t BC_NONE = 0xFF;

struct BcAssign {
    bool assigned = false;
    int kind = 0;
    int channel = 0;
};

// One side of the main section: main L (AUX channel 8) or main R (9).
struct BcMainSide {
    WdgButton* mute = nullptr;
    WdgButton* solo = nullptr;
    WdgFader* fader = nullptr;
    KLabel* value = nullptr;
};

struct ScrBriefChannelState : ScrPageState {
    ~ScrBriefChannelState() override { wdg_select_group_destroy(group); }

    KObject* page = nullptr;
    int bank = 0;
    int remembered[4] = {};
    WdgInputStrip* strips[BC_STRIPS] = {};
    BcAssign assign[BC_STRIPS];
    KObject* fillers[2][4] = {};
    KObject* strip_area = nullptr;
    KObject* dca_area = nullptr;
    WdgStrip* dcas[4] = {};
    KLabel* main_label = nullptr;
    WdgButton* link = nullptr;
    BcMainSide main[2];
    KObject* phantom_overlay = nullptr;
    int phantom_strip = -1;
    wdg_select_group* group = nullptr;
    KObject* footer = nullptr;
    QTimer* meter_timer = nullptr;  // only while the page is shown
    uint8_t map[POSITION_COUNT] = {};
};

// Layout of a bank into the strips (ignored outside 0..5).
void bc_layout_bank(ScrBriefChannelState* st, int bank);
// The strip showing position, or -1.
int bc_strip_at(const ScrBriefChannelState* st, int position);
// Checks s and, for a stereo-linked input, its partner; remembers s for the bank.
void bc_select_strip(ScrBriefChannelState* st, int s);

// DCA area: four DCA strips shown in place of the channel strips.
void bc_build_dcas(ScrBriefChannelState* st, KObject* row);
void bc_show_dcas(ScrBriefChannelState* st);
bool bc_dca_param(ScrBriefChannelState* st, uint16_t slot, uint16_t value);

// Meters: started on show, stopped on leave; a tick reads every visible strip.
void bc_meters_start(ScrBriefChannelState* st);
void bc_meters_stop(ScrBriefChannelState* st);
// Offline the meters fall to nothing; false once offline with every meter at nothing.
bool bc_meters_tick(ScrBriefChannelState* st, bool online);

// Long presses on strip and DCA names start a rename in the text entry.
void bc_connect_renames(ScrBriefChannelState* st);

// Main section.
void bc_build_main(ScrBriefChannelState* st, KObject* row);
bool bc_main_param(ScrBriefChannelState* st, uint16_t slot, uint16_t value);

// Strip building, events and updates.
void bc_build_strips(ScrBriefChannelState* st, KObject* row);
void bc_build_phantom(ScrBriefChannelState* st, KObject* row);
void bc_strip_param(ScrBriefChannelState* st, int s, int code, uint16_t slot, uint16_t value);
