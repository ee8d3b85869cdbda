// Lamp words of the surface, their changed marks and the two 50 ms timers:
// one sends changed words, one recomputes the lamps after store changes.
#include "app_flags.h"
#include "core_timer.h"
#include "surface.h"
#include "surface_internal.h"

namespace {

constexpr uint32_t LAMP_DELAY_MS = 50;
constexpr uint16_t LAMP_WORD_ID = 157;  // id of lamp word 0
static_assert(LAMP_WORDS * 16 >= LAMP_COUNT && LAMP_WORDS <= SURFACE_FRAME_MAX_ENTRIES);

void send_changed_words();
void recompute();

uint16_t words[LAMP_WORDS];
// One byte of marks has room for eight lamp words.
uint8_t changed;  // bit k: word k changed since the last send
CoreTimer send_timer{.fire = send_changed_words};
CoreTimer recompute_timer{.fire = recompute};

bool lamps_driven() { return app_flags.local_device || app_flags.surface_takeover; }

// A running timer is left alone, so steady changes cannot keep pushing the send back, and changes
// within 50 ms share one frame.
void mark_changed(int word) {
    changed = uint8_t(changed | 1u << word);
    if (!send_timer.running) core_timer_start(send_timer, LAMP_DELAY_MS, false);
}

void send_changed_words() {
    SurfaceFrame f;
    for (int k = 0; k < LAMP_WORDS; ++k) {
        if (!(changed & (1u << k))) continue;
        surface_frame_add(f, uint16_t(LAMP_WORD_ID + k), words[k]);
    }
    // The marks go even when the lamps are not driven and nothing is sent, so such changes are not
    // made up for later.
    changed = 0;
    if (f.entries > 0 && lamps_driven()) surface_frame_send(f);
}

void recompute() { lamps_compute(LAMPS_UPDATE); }

}  // namespace

void lamp_set(int bit, bool on) {
    if (bit < 0 || bit >= LAMP_COUNT) return;
    // Lamp 35 is bit 3 of word 2, mask 0x0008.
    uint16_t mask = uint16_t(1u << (bit % 16));
    uint16_t& w = words[bit / 16];
    w = on ? uint16_t(w | mask) : uint16_t(w & ~mask);
    mark_changed(bit / 16);
}

void lamp_update(int bit, bool on) {
    if (lamp_is_on(bit) != on) lamp_set(bit, on);
}

bool lamp_is_on(int bit) { return bit >= 0 && bit < LAMP_COUNT && (words[bit / 16] >> (bit % 16)) & 1u; }

void lamps_refresh_all() {
    // Marking each word sends dark ones too, so the surface also learns which lamps went out.
    for (int k = 0; k < LAMP_WORDS; ++k) {
        words[k] = 0;
        mark_changed(k);
    }
    lamps_compute(LAMPS_FULL);
}

// Many calls within the delay lead to a single recompute.
void lamps_recompute_soon() {
    if (!recompute_timer.running) core_timer_start(recompute_timer, LAMP_DELAY_MS, false);
}

// Zeroes the words without marking them and stops both timers, so clearing sends no frame by
// itself.
void lamps_clear() {
    for (uint16_t& w : words) w = 0;
    changed = 0;
    core_timer_stop(send_timer);
    core_timer_stop(recompute_timer);
}
