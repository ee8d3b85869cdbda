/*
 * Polls the level slots every 100 ms and draws them on the assigned, visible strips. Starting
 * twice or stopping twice does no harm, because the timer pointer is null exactly when no poll
 * exists.
 */
#include "core/channel_links.h"
#include "core/dc_store.h"
#include "core/meters.h"
#include "core/slots.h"
#include "core/sync.h"
#include "scr_brief_channel_state.h"
#include "scr_meter_fall.h"
#include "scr_meter_poll.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_meter.h"

namespace {

constexpr int METER_PERIOD_MS = 100;

// One word carries two levels: 0x12F4 gives 0xF4 for byte 0 and 0x12 for byte 1. Read as int8_t,
// 0xF4 is -12.
uint8_t meter_byte(uint16_t word, int byte) { return uint8_t(byte ? word >> 8 : word & 0xFF); }

bool update_strip(ScrBriefChannelState* st, int s, bool online) {
    const BcAssign& a = st->assign[s];
    const MeterRef ref = meter_slot(a.kind, a.channel);
    if (ref.slot < 0) return false;
    const uint16_t word = dc_get(uint16_t(ref.slot));
    const uint8_t byte = meter_byte(word, ref.byte);
    const int db =
        a.kind == KIND_AUX ? meter_level_db(byte, dc_get(slot_of(a.kind, a.channel, CODE_FADER))) : int8_t(byte);
    bool lit = scr_meter_show(st->strips[s]->meter(0), db, online);
    if (is_digi_pair(a.kind, a.channel))
        lit = scr_meter_show(st->strips[s]->meter(1), int8_t(meter_byte(word, 1 - ref.byte)), online) || lit;
    return lit;
}

}  // namespace

bool bc_meters_tick(ScrBriefChannelState* st, bool online) {
    bool lit = false;
    for (int s = 0; s < BC_STRIPS; ++s)
        if (st->assign[s].assigned && st->strips[s]->isVisible()) lit = update_strip(st, s, online) || lit;
    // Offline, the result stays true until no drawn meter is lit.
    return online || lit;
}

void bc_meters_start(ScrBriefChannelState* st) {
    if (st->meter_timer) return;
    st->meter_timer = new ScrMeterPoll(st->page, METER_PERIOD_MS, [st] { return bc_meters_tick(st, sync_online()); });
}

void bc_meters_stop(ScrBriefChannelState* st) {
    delete st->meter_timer;
    st->meter_timer = nullptr;
}
