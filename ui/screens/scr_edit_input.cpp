/*
 * Runs the input channel editor and holds setup, group and meter functions that go by st->kind
 * rather than a fixed kind. ei_set_param fits the widgets to the channel and then announces its
 * slots; values come in through ei_param_changed, which hands them to the fader, left, right and
 * detail parts. Group and routing changes are gathered by one-shot timers before their refresh.
 * The meters run on their own timer from ei_set_param until ei_leave.
 */
#include "scr_edit_input.h"

#include <QTimer>

#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/meters.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "core/sync.h"
#include "scr_edit_input_state.h"
#include "scr_meter_fall.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_page_stack.h"

namespace {

constexpr int METER_PERIOD_MS = 100;
constexpr int REFRESH_MS = 50;
constexpr uint16_t SLOT_ROUTING_FIRST = 2783;
// Slots 2783..2814 just start the routing timer; from 2815 on a change is also passed to
// ei_routing_param at once.
constexpr uint16_t SLOT_ROUTING_LEVELS = 2815;
constexpr uint16_t SLOT_ROUTING_LAST = 2862;
constexpr uint16_t SLOT_GROUP_MEMBERS_FIRST = 3021;
constexpr uint16_t SLOT_GROUP_MEMBERS_LAST = 3040;
constexpr uint16_t SLOT_DIGI_MODES_LAST = 3060;

ScrEditInputState* state_of(KObject* page) { return scr_page_state<ScrEditInputState>(page); }

// The page is both parent and context, so timer and connection go with it.
QTimer* one_shot(KObject* page, void (*fn)(ScrEditInputState*), ScrEditInputState* st) {
    auto* t = new QTimer(page);
    t->setSingleShot(true);
    t->setInterval(REFRESH_MS);
    QObject::connect(t, &QTimer::timeout, page, [fn, st] { fn(st); });
    return t;
}

void ei_create(KObject* page, int) {
    ScrEditInputState* st = ei_create_state(page, KIND_INPUT, &EI_INPUT_CODES);
    ei_build_right(st, page);
    ei_build_focus(st);
    st->routing_timer = one_shot(page, &ei_refresh_routing, st);
}

void announce_channel(const ScrEditInputState* st) {
    for (int code = 0; code <= 61; ++code) dc_announce(ei_slot(st, code));
    if (ei_is_digi(st)) dc_announce(slot_of(KIND_INPUT, DIGI_RIGHT, 22));
    ei_announce_groups();
    for (uint16_t s = SLOT_DIGI_SEND_MODES; s <= SLOT_DIGI_MODES_LAST; ++s) dc_announce(s);
    dc_announce(SLOT_INPUT_LINKS);
    for (uint16_t s = SLOT_ROUTING_FIRST; s <= SLOT_ROUTING_LAST; ++s) dc_announce(s);
}

void ei_set_param(KObject* page, int c) {
    ScrEditInputState* st = state_of(page);
    if (c < 0 || c >= INPUT_COUNT) return;
    // Either half of DIGI opens the pair, which is kept under its left channel.
    st->channel = c >= DIGI_LEFT ? DIGI_LEFT : c;
    st->lr_box->hide();
    // A remembered page is restored once and then forgotten.
    if (st->remembered >= 0) {
        wdg_page_stack_show_index(st->stack, st->remembered);
        st->remembered = -1;
    }
    ei_set_names(st);
    ei_configure_bottom(st);
    ei_clear_focus(st);
    ei_layout_faders(st);
    // The widgets are set up for the new channel first, because announced values are matched
    // against st->channel.
    announce_channel(st);
    ei_refresh_routing(st);
    ei_meters_start(st);
}

void ei_leave(KObject* page) { ei_meters_stop(state_of(page)); }

void ei_command(KObject* page, int code) {
    if (code == 62) ei_copy_command(state_of(page));
    if (code == 65) ei_paste_command(state_of(page));
}

void ei_on_encoder(KObject* page, int index, int delta) { ei_encoder(state_of(page), index, delta); }

bool group_slot(uint16_t slot) {
    const SlotInfo info = slot_info(slot);
    if (info.kind == KIND_DCA && info.code >= CODE_DCA_MEMBERS && info.code <= 224) return true;
    return (slot >= SLOT_GROUP_MEMBERS_FIRST && slot <= SLOT_GROUP_MEMBERS_LAST) ||
           (slot >= SLOT_DIGI_SEND_MODES && slot <= SLOT_DIGI_MODES_LAST);
}

// The right half's sends of DIGI that its own source feeds: shown on the boxes.
bool digi_right_param(ScrEditInputState* st, uint16_t slot, uint16_t value) {
    const SlotInfo info = slot_info(slot);
    if (!ei_is_digi(st) || info.kind != KIND_INPUT || info.channel != DIGI_RIGHT) return false;
    const int code = info.code;
    // A slot that isn't the source for its code is left to the rest of ei_param_changed.
    if (ei_right_source(st, code) != slot) return false;
    // Code 22 has index 11; the others follow from code - 13, so code 14 gives 1.
    ei_show_send(st, code == 22 ? 11 : code - 13, slot, value);
    // st->channel is DIGI_LEFT here, so bound is compared with the left half's slot although the
    // value came from the right.
    if (st->bound == ei_slot(st, code)) ei_slider_follow(st, slot, value);
    return true;
}

void ei_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t) {
    ScrEditInputState* st = state_of(page);
    if (digi_right_param(st, slot, value)) return;
    // Gets slots of other channels too, as it stands before the filter on the edited channel.
    ei_fader_param(st, slot, value);
    const SlotInfo info = slot_info(slot);
    if (info.kind == KIND_INPUT && info.channel == st->channel && slot == ei_slot(st, info.code)) {
        ei_left_param(st, info.code, slot, value);
        ei_right_param(st, info.code, slot, value);
        ei_detail_param(st, info.code, slot, value);
    }
    // start() restarts a running timer, so the refresh waits until 50 ms have passed without a
    // further change.
    if (group_slot(slot)) st->group_timer->start();
    // A new track assignment moves the rows as a level or source change does.
    if (slot >= SLOT_ROUTING_FIRST && slot <= SLOT_ROUTING_LAST) {
        if (slot >= SLOT_ROUTING_LEVELS) ei_routing_param(st, slot, value);
        st->routing_timer->start();
    }
    if (slot == SLOT_INPUT_LINKS) ei_links_changed(st);
    // While own_write is set, the slider doesn't follow its bound slot.
    if (slot == st->bound && !st->own_write) ei_slider_follow(st, slot, value);
}

void ei_channel_name(KObject* page, uint8_t, const char*) { ei_set_names(state_of(page)); }

void meter_tick(ScrEditInputState* st) {
    const MeterRef ref = meter_slot(st->kind, st->channel);
    if (ref.slot < 0) return;
    const bool online = sync_online();
    // The word carries two signed levels: 0xF6EC is -20 in the low byte and -10 in the high one.
    // ref.byte picks the half for the first meter; DIGI's second meter takes the high byte.
    const uint16_t word = dc_get(uint16_t(ref.slot));
    const uint8_t low = uint8_t(word & 0xFF), high = uint8_t(word >> 8);
    scr_meter_show(st->meters[0], int8_t(ref.byte ? high : low), online);
    if (ei_is_digi(st)) scr_meter_show(st->meters[1], int8_t(high), online);
}

}  // namespace

void ei_announce_groups() {
    // These DCA codes are the ones group_slot recognises, so a change reported for one starts the
    // group refresh.
    for (int d = 0; d < DCA_COUNT; ++d)
        for (int code = CODE_DCA_MEMBERS; code <= 224; ++code) dc_announce(slot_of(KIND_DCA, d, code));
    for (int g = 0; g < GROUP_COUNT; ++g)
        for (int code = CODE_MUTE_GROUP_ON; code <= 230; ++code) dc_announce(slot_of(KIND_MUTE_GROUP, g, code));
}

// kind and codes are stored before the parts are built, since the builders get nothing but st and
// the page.
ScrEditInputState* ei_create_state(KObject* page, int kind, const EiCodes* codes) {
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrEditInputState;
    host->state.reset(st);
    st->page = page;
    st->kind = kind;
    st->codes = codes;
    wdg_style_flex(page, 0, 0, 0, 0, 4);
    page->style().set_pad_all(0);
    ei_build_left(st, page);
    ei_build_centre(st, page);
    st->group_timer = one_shot(page, &ei_refresh_groups, st);
    return st;
}

bool ei_is_digi(const ScrEditInputState* st) { return st->kind == KIND_INPUT && st->channel >= DIGI_LEFT; }

uint16_t ei_slot(const ScrEditInputState* st, int code) { return slot_of(st->kind, st->channel, code); }

void ei_meters_start(ScrEditInputState* st) {
    // ei_set_param calls this on each valid channel change; a timer already running is kept.
    if (st->meter_timer) return;
    st->meter_timer = new QTimer(st->page);
    QObject::connect(st->meter_timer, &QTimer::timeout, st->page, [st] { meter_tick(st); });
    st->meter_timer->start(METER_PERIOD_MS);
}

void ei_meters_stop(ScrEditInputState* st) {
    delete st->meter_timer;
    // Without the reset ei_meters_start would take the deleted timer for a running one.
    st->meter_timer = nullptr;
}

const scr_page_desc scr_edit_input_desc = {
    SCR_PAGE_EDIT_INPUT, "edit_input",  ei_create,        ei_leave,        nullptr, ei_set_param,
    ei_command,          ei_on_encoder, ei_param_changed, ei_channel_name, nullptr,
};
