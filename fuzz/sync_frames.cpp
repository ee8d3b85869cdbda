// Hands received frames to the synchronisation service's dispatch, with a
// store, the surface, the media service, the 20 ms service rounds and the 1 s
// tick behind it, and checks what the screens are told and that the names in
// the store stay sound. No transport is open: what the service sends goes nowhere.
//
// Input: byte 0 sets the start: bit 0 the surface is taken over, bit 1 the link
// is serial, bit 2 the device is local, bit 3 no page is shown. Then records
// (fuzz_records.h): op bits 0-5 move the clock by that many 20 ms steps before
// the frame, bits 6-7 pick the view the surface sees. The bytes are the frame's
// type and payload; the harness adds the start byte, the length and the CRC, so
// every mutation passes the checksum as the parser's frames do.

#include <cstring>
#include <vector>

#include "core/app_flags.h"
#include "core/dc_hooks.h"
#include "core/dc_store.h"
#include "core/panel_lock.h"
#include "core/scene_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/sync.h"
#include "core/ui_hooks.h"
#include "fuzz_check.h"
#include "fuzz_frame.h"
#include "fuzz_records.h"
#include "link/app_clock.h"
#include "link/frame.h"
#include "link/link_config.h"
#include "media/media.h"
#include "values/val_step.h"

namespace {

constexpr uint32_t STEP_MS = 20;
constexpr uint32_t SECOND_MS = 1000;

uint32_t now = 0;
SurfaceShown shown{};
bool page_shown = true;

void check_name(const char* name) { fuzz_require(name && strnlen(name, DC_NAME_SIZE) <= DC_NAME_MAX, "name unsound"); }

// Every name of the store is terminated within its size.
void check_names() {
    for (int n = 1; n <= DC_SCENE_COUNT; ++n) check_name(dc_scene_name(n));
    for (int q = 0; q < DC_NAME_COUNT; ++q) check_name(dc_channel_name(q));
    fuzz_require(dc_get(DC_SLOT_COUNT) == 0, "a slot past the store holds a value");
}

void install_core_hooks() {
    dc_hooks = DcHooks{};
    dc_hooks.page_param_changed = [](uint16_t slot, uint16_t, int flag) {
        fuzz_require(slot < DC_SLOT_COUNT && (flag == 0 || flag == 1), "page told of a slot that does not exist");
    };
    core_ui_hooks = CoreUiHooks{};
    core_ui_hooks.page_exists = [] { return page_shown; };
    core_ui_hooks.on_scene_name = [](int n, const char* name) {
        fuzz_require(n >= 1 && n <= DC_SCENE_COUNT && name == dc_scene_name(n), "scene name hook out of range");
    };
    core_ui_hooks.on_channel_name = [](int q, const char* name) {
        fuzz_require(q >= 0 && q < DC_NAME_COUNT && name == dc_channel_name(q), "channel name hook out of range");
    };
    // The texts must all lie inside the frame: reading them finds any that does not.
    core_ui_hooks.network_list = [](const char* names, int count) {
        fuzz_require(count >= 0 && count <= FRAME_MAX_PAYLOAD, "network list count out of range");
        for (int i = 0; i < count; ++i) names += std::strlen(names) + 1;
    };
    core_ui_hooks.network_value = [](const char* key, const char* value) {
        fuzz_require(key && value, "network value without text");
    };
    core_ui_hooks.toast = [](const char* text, uint16_t, int) { fuzz_require(text, "toast without text"); };
}

void install_surface_hooks() {
    surface_hooks = SurfaceHooks{};
    surface_hooks.shown = [] { return shown; };
    surface_hooks.open_editor = [](int kind, int) { fuzz_require(kind >= 1 && kind <= 4, "editor of no kind"); };
    surface_hooks.open_channel_page = [](int position) {
        fuzz_require(position >= -1 && position < POSITION_COUNT, "channel page of no position");
    };
    surface_hooks.phones_step = [](int delta) { val_step_and_store(SLOT_PHONES_LEVEL, delta, 0); };
    surface_hooks.scene_call = [](int index) {
        dc_call_scene(index + 1);
        return dc_scene_call_pending() != 0;
    };
    surface_hooks.scene_store = [](int index) {
        dc_save_scene(index + 1);
        return dc_scene_save_pending() != 0;
    };
    surface_hooks.force_lock = [] { panel_locked = true; };
}

// The store as dc_load_defaults leaves it, taken once: building the defaults
// again for every input would cost more than the input itself.
class StoreSnapshot {
public:
    StoreSnapshot() {
        dc_load_defaults();
        for (uint16_t slot = 0; slot < DC_SLOT_COUNT; ++slot) values_[slot] = dc_get(slot);
        for (int n = 1; n <= DC_SCENE_COUNT; ++n) std::memcpy(scenes_[n - 1], dc_scene_name(n), DC_NAME_SIZE);
        for (int q = 0; q < DC_NAME_COUNT; ++q) std::memcpy(channels_[q], dc_channel_name(q), DC_NAME_SIZE);
    }
    // Call with no store hooks installed.
    void restore() const {
        for (uint16_t slot = 0; slot < DC_SLOT_COUNT; ++slot) dc_store_raw(slot, values_[slot]);
        for (int n = 1; n <= DC_SCENE_COUNT; ++n) dc_store_scene_name(n, scenes_[n - 1], DC_NAME_SIZE);
        for (int q = 0; q < DC_NAME_COUNT; ++q) dc_store_channel_name(q, channels_[q], DC_NAME_SIZE);
    }

private:
    uint16_t values_[DC_SLOT_COUNT];
    char scenes_[DC_SCENE_COUNT][DC_NAME_SIZE];
    char channels_[DC_NAME_COUNT][DC_NAME_SIZE];
};

// The program as started, the link configured but not open, nothing pending.
void start(uint8_t setting) {
    app_flags = AppFlags{};
    app_flags.surface_takeover = setting & 1;
    app_flags.local_device = setting & 4;
    link_config.type = setting & 2 ? LINK_SERIAL : LINK_UDP;
    page_shown = !(setting & 8);
    link_config.peer_address = 0;
    now = 100000;
    shown = SurfaceShown{};
    scr_current_bank = 0;
    static const StoreSnapshot defaults;
    dc_hooks = DcHooks{};
    defaults.restore();
    dc_pending_writes() = SlotPending{};
    dc_pending_reads() = SlotPending{};
    dc_scene_name_reads() = ScenePending{};
    dc_scene_name_writes() = ScenePending{};
    dc_channel_name_reads() = NamePending{};
    dc_channel_name_writes() = NamePending{};
    dc_read_marks() = DcReadMarks{};
    install_core_hooks();
    install_surface_hooks();
    sync_init();
    surface_init();
    media_init();
}

// Moves the clock, running the 1 s tick at every second passed.
void advance(uint32_t ms) {
    const uint32_t before = now / SECOND_MS;
    now += ms;
    for (uint32_t s = before; s < now / SECOND_MS; ++s) app_tick_1s();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool clock = (app_clock_install([] { return now; }), true);
    (void)clock;
    if (size < 1) return 0;
    start(data[0]);
    FuzzRecords records(data + 1, size - 1);
    FuzzRecord record;
    while (records.next(record)) {
        advance((record.op & 0x3F) * STEP_MS);
        shown.view = SurfaceView(record.op >> 6);
        const std::vector<uint8_t> frame = fuzz_frame(record.bytes);
        if (!frame.empty()) sync_handle_frame(frame.data(), int(frame.size()));
        dc_service();
        check_names();
    }
    return 0;
}
