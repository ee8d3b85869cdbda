// Type-99 frames to the surface: (id, value) entries, big-endian.
#include "link/transport.h"
#include "surface_internal.h"

namespace {
constexpr uint8_t TYPE_SURFACE_OUT = 99;
}

void surface_frame_add(SurfaceFrame& f, uint16_t id, uint16_t value) {
    // Entries beyond the 62nd are dropped without notice, so callers must send a full frame and
    // begin another.
    if (f.entries >= SURFACE_FRAME_MAX_ENTRIES) return;
    // The third entry starts at byte 8.
    uint8_t* e = f.payload + 4 * f.entries++;
    e[0] = uint8_t(id >> 8);
    e[1] = uint8_t(id);
    e[2] = uint8_t(value >> 8);
    e[3] = uint8_t(value);
}

void surface_frame_send(const SurfaceFrame& f) { link_send_frame(TYPE_SURFACE_OUT, f.payload, 4 * f.entries); }
