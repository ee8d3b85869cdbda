#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/slot_address.h"
#include "core/slots.h"
#include "scr_edit_strip.h"
#include "scr_pager.h"
#include "ui/widgets/wdg_select_group.h"

class KLabel;
class QTimer;
class WdgButton;
class WdgDynGraph;
class WdgEnvGraph;
class WdgEqGraph;
class WdgFlatButton;
class WdgImage;
class WdgMeter;
class WdgPageStack;
class WdgPanBar;
class WdgParamTile;
class WdgStrip;

// Detail pages, in the order of the flip container.
enum EiPage : int { EI_SOURCE, EI_EQ, EI_GATE, EI_COMP, EI_FADERS, EI_PHANTOM, EI_EFFECT, EI_PAGE_COUNT };

constexpr int EI_SENDS = 12;  // AUX 1-8, FX 1-2, LEFT, RIGHT
constexpr int EI_FADER_STRIPS = 8;
constexpr uint16_t EI_UNBOUND = 0xFFFF;
// Focus codes of the record level buttons, which bind routing slots.
constexpr int EI_CODE_REC_LEVEL = -1;
constexpr int EI_CODE_PLAY_LEVEL = -2;

constexpr int EI_GATE_CODES[4] = {3, 5, 6, 7};          // THRESHOLD, ATTACK, DECAY, HOLD
constexpr int EI_MAX_BANDS = 7;

// The codes of the edited channel's kind that the shared pieces write and show.
struct EiCodes {
    int fader, on, solo, phase, delay;  // -1: the kind has none
    int eq_on, eq_last;         // RESET restores eq_on..eq_last
    int hp_shape, lp_shape;     // each followed by its frequency code
    int first_band, bands;      // band n: band code first_band + 4n, then FREQ, GAIN, Q
    int comp_on;
    int comp[5];                // GAIN, THRESHOLD, RATIO, ATTACK, RELEASE
    int sends;                  // send boxes of the right column
};

constexpr EiCodes EI_INPUT_CODES = {12, 10, 23, 9, 28, 36, 61, 38, 40, 42, 4, 29, {35, 33, 30, 31, 32}, EI_SENDS};
constexpr EiCodes EI_OUTPUT_CODES = {62, 64, 74, 63, 67, 77, 113, 79, 81, 83, 7, 68, {73, 72, 69, 70, 71}, 0};
constexpr EiCodes EI_EFX_CODES = {171, 172, 183, -1, -1, 185, 210, 187, 189, 191, 4, -1, {-1, -1, -1, -1, -1}, 10};
constexpr int EI_FX_TYPES = 16;

struct ScrEditInputState : ScrPageState {
    ~ScrEditInputState() override {
        wdg_select_group_destroy(focus);
        wdg_select_group_destroy(input_group);
        wdg_select_group_destroy(fx_group);
    }

    KObject* page = nullptr;
    int kind = KIND_INPUT;
    const EiCodes* codes = &EI_INPUT_CODES;
    int channel = 0;  // 0..23, or 24 for DIGI; AUX 0..7, main L/R 8, 9

    // Left column
    WdgMeter* meters[2] = {};
    WdgParamTile* gain = nullptr;
    WdgParamTile* delay = nullptr;
    WdgParamTile* phase = nullptr;
    WdgImage* phase_image = nullptr;
    WdgButton* phantom = nullptr;
    WdgButton* hiz = nullptr;
    WdgFlatButton* pan = nullptr;
    WdgPanBar* pan_bar = nullptr;
    KLabel* pan_sides[2] = {};
    KObject* panels[3] = {};  // PEQ, GATE, COMP
    WdgEqGraph* eq_small = nullptr;
    WdgEnvGraph* gate_small = nullptr;
    WdgDynGraph* comp_small = nullptr;

    // Right column
    WdgParamTile* vol = nullptr;
    WdgStrip* strip = nullptr;
    WdgParamTile* sends[EI_SENDS] = {};
    KObject* lr_box = nullptr;
    WdgButton* lr[2] = {};

    // Centre column
    WdgPageStack* stack = nullptr;
    KObject* pages[EI_PAGE_COUNT] = {};
    int remembered = -1;  // the page shown before the phantom question

    // Input source selection
    WdgButton* inputs[24] = {};
    wdg_select_group* input_group = nullptr;
    KObject* rec_row = nullptr;
    KObject* play_row = nullptr;
    WdgFlatButton* rec_level = nullptr;
    WdgFlatButton* rec_track = nullptr;
    WdgFlatButton* play = nullptr;
    WdgFlatButton* play_level = nullptr;
    KLabel* play_first = nullptr;
    KLabel* play_percent = nullptr;
    WdgFlatButton* name_button = nullptr;

    // EQ detail
    WdgEqGraph* eq = nullptr;
    WdgButton* bypass = nullptr;
    WdgButton* reset = nullptr;
    WdgFlatButton* filter_freq[2] = {};  // HP, LP
    WdgButton* filter[2] = {};
    WdgButton* slope[2] = {};
    WdgFlatButton* bands[EI_MAX_BANDS][3] = {};  // FREQ, GAIN, Q per band

    // Gate and compressor details
    WdgEnvGraph* gate = nullptr;
    WdgButton* gate_on = nullptr;
    WdgFlatButton* gate_cells[4] = {};
    WdgDynGraph* comp = nullptr;
    WdgButton* comp_on = nullptr;
    WdgFlatButton* comp_cells[5] = {};

    // Fader view
    ScrEditStrip faders[EI_FADER_STRIPS];
    KObject* fader_spacer = nullptr;
    uint8_t fader_map[POSITION_COUNT] = {};

    // Effect page of an FX bus
    WdgButton* effects_button = nullptr;  // EFFECT TYPES
    WdgParamTile* fx_params[2] = {};
    WdgButton* fx_types[EI_FX_TYPES] = {};
    wdg_select_group* fx_group = nullptr;
    int loaded_type = 0;  // the type just stored from a preset, until it shows

    // Bottom row under its separator line
    KObject* bottom = nullptr;
    KObject* separator = nullptr;
    WdgButton* dcas[4] = {};
    WdgButton* mute_groups[4] = {};
    KObject* manage = nullptr;
    KObject* manage_parts[6] = {};  // LINK, COPY, PASTE labels and buttons
    KObject* select_parts[2] = {};  // SELECT label and its PARAM / FADER column
    WdgButton* link = nullptr;
    WdgButton* copy = nullptr;
    WdgButton* paste = nullptr;
    WdgButton* param = nullptr;
    WdgButton* fader_select = nullptr;

    // Focus and the shared slider
    wdg_select_group* focus = nullptr;
    std::vector<std::pair<KObject*, int>> focus_codes;  // member, bound code
    uint16_t bound = EI_UNBOUND;
    bool own_write = false;

    QTimer* meter_timer = nullptr;
    QTimer* group_timer = nullptr;
    QTimer* routing_timer = nullptr;
};

bool ei_is_digi(const ScrEditInputState* st);
// Asks for the DCA and mute group slots that the group buttons show.
void ei_announce_groups();
// This channel's slot of an input code (the left half for DIGI).
uint16_t ei_slot(const ScrEditInputState* st, int code);

// The state of an editor page of kind with its codes: the row frame, the left
// and centre columns and the group refresh timer. The right column follows.
ScrEditInputState* ei_create_state(KObject* page, int kind, const EiCodes* codes);

// Builders, called by create in this order.
void ei_build_left(ScrEditInputState* st, KObject* page);
void ei_build_centre(ScrEditInputState* st, KObject* page);
void ei_build_right(ScrEditInputState* st, KObject* page);
void ei_build_focus(ScrEditInputState* st);
// The VOL box and the fader strip, in column.
void ei_build_vol(ScrEditInputState* st, KObject* column);
// The focus group of a bus editor: every value box and cell its codes have.
void ei_build_bus_focus(ScrEditInputState* st);

// Updates of this channel's widgets by code; false when the code shows nowhere.
bool ei_left_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value);
bool ei_right_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value);
bool ei_detail_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value);
void ei_set_names(ScrEditInputState* st);
void ei_set_send_titles(ScrEditInputState* st);
// DIGI: each AUX box tagged with its source halves; mono inputs: no tags.
void ei_set_send_tags(ScrEditInputState* st);
void ei_show_send(ScrEditInputState* st, int send, uint16_t slot, uint16_t value);

// Focus, slider and encoder.
// No box focused: the slider is the channel's fader again.
void ei_clear_focus(ScrEditInputState* st);
void ei_slider_follow(ScrEditInputState* st, uint16_t slot, uint16_t value);
// Ranges the slider for the bound slot again (PARAM1 and PARAM2 after a new effect type).
void ei_rebind(ScrEditInputState* st);
void ei_encoder(ScrEditInputState* st, int index, int delta);
// For DIGI: the right half's slot when the bound send comes from the right half.
uint16_t ei_right_source(const ScrEditInputState* st, int code);

// Detail pages.
void ei_show_detail(ScrEditInputState* st, int page);
// The page is this editor's and shown; the stack holds only an editor's own pages.
bool ei_detail_shown(const ScrEditInputState* st, int page);
// The page PARAM shows: an input's source, DIGI's and a bus's EQ, an FX bus's effect.
int ei_param_page(const ScrEditInputState* st);
// SELECT: checks PARAM (true) or FADER and unchecks the other.
void ei_check_select(ScrEditInputState* st, bool param);
void ei_layout_faders(ScrEditInputState* st);
// Names the fader view's strips after their channels.
void ei_name_faders(ScrEditInputState* st);
bool ei_fader_param(ScrEditInputState* st, uint16_t slot, uint16_t value);
void ei_refresh_routing(ScrEditInputState* st);
void ei_routing_param(ScrEditInputState* st, uint16_t slot, uint16_t value);
void ei_refresh_groups(ScrEditInputState* st);
void ei_links_changed(ScrEditInputState* st);
void ei_configure_bottom(ScrEditInputState* st);
void ei_rename(ScrEditInputState* st);
void ei_copy_command(ScrEditInputState* st);
void ei_paste_command(ScrEditInputState* st);

// Meters, from set_param until on_leave.
void ei_meters_start(ScrEditInputState* st);
void ei_meters_stop(ScrEditInputState* st);

// Page builders of the flip container and the bottom row.
KObject* ei_build_source(ScrEditInputState* st, KObject* stack);
KObject* ei_build_eq(ScrEditInputState* st, KObject* stack);
KObject* ei_build_gate(ScrEditInputState* st, KObject* stack);
KObject* ei_build_comp(ScrEditInputState* st, KObject* stack);
KObject* ei_build_faders(ScrEditInputState* st, KObject* stack);
KObject* ei_build_effect(ScrEditInputState* st, KObject* stack);
// FX bus: the effect buttons' names, and the effect codes 211-213 shown.
void ei_set_effect_names(ScrEditInputState* st);
bool ei_effect_param(ScrEditInputState* st, int code, uint16_t value);
void ei_build_bottom(ScrEditInputState* st, KObject* column);
bool ei_eq_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value);
bool ei_dyn_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value);
