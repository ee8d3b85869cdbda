/*
 * Builds the program's core around a simulator process, tears it down again, and tells when the
 * full read is over. program_connect fills the link settings and initialises the store and
 * services before it opens the link and asks for the resync. The wait functions poll the sync
 * state while CoreLoop keeps the program running.
 */
#include "program_core.h"

#include <arpa/inet.h>

#include "core/app_flags.h"
#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/sync.h"
#include "core/sync_state.h"
#include "core/ui_hooks.h"
#include "link/app_clock.h"
#include "link/link_config.h"
#include "link/transport.h"
#include "media/media.h"
#include "values/val_step.h"

void program_connect(const SimProcess& sim, int link_type) {
    app_flags = AppFlags{};
    link_config.type = link_type;
    // inet_addr gives network byte order, while the setting holds the address in host order.
    link_config.peer_address = ntohl(inet_addr(SimProcess::ADDRESS));
    link_config.udp_port = uint16_t(sim.udp_port());
    link_config.tcp_port = uint16_t(sim.tcp_port());
    link_config.serial_port = sim.serial_path();
    dc_load_defaults();
    sync_init();
    surface_init();
    media_init();
    core_ui_hooks.page_exists = [] { return true; };
    surface_hooks.phones_step = [](int delta) { val_step_and_store(SLOT_PHONES_LEVEL, delta, 0); };
    link_open();
    dc_resync();
}

void program_disconnect() {
    link_close();
    // The hooks are global, so they go back to their defaults to keep this connection's functions
    // out of the next one.
    core_ui_hooks = CoreUiHooks{};
    surface_hooks = SurfaceHooks{};
    dc_hooks = DcHooks{};
}

namespace {

// Slot reads on their way, the meters left out: a visible page asks for them
// every 100 ms, so on a slow machine some are nearly always pending.
bool slot_reads_pending() {
    const SlotPending& reads = dc_pending_reads();
    for (int s = 0; s < DC_SLOT_COUNT; ++s)
        if (reads.pending(s) && !is_meter_slot(uint16_t(s))) return true;
    return false;
}

}  // namespace

bool program_read_done() {
    // Slots, channel names and scene names are tracked apart, so the finished mark alone is not
    // enough.
    return dc_read_marks().read_finished_announced && !slot_reads_pending() && !dc_channel_name_reads().any() &&
           !dc_scene_name_reads().any();
}

const char* program_connect_pending() {
    // The checks follow the order of the connection's stages, so the text names the earliest one
    // missing.
    if (!sync_online()) return "the program did not go online";
    if (!sync_state().full_read_started) return "the full read did not start";
    if (!program_read_done()) return "the full read did not finish";
    return nullptr;
}

bool program_wait_full_read(CoreLoop& loop, int timeout_ms) {
    uint32_t online_since = 0;
    return loop.run_until(
        [&] {
            if (!sync_online()) return false;
            // Zero stands for not yet online. The first time seen is kept, and the 2100 ms count
            // from there.
            if (!online_since) online_since = app_tick_ms();
            bool first_sync_done = app_tick_ms() - online_since > 2100;
            return first_sync_done && program_read_done();
        },
        timeout_ms);
}
