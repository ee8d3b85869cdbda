/*
 * Decodes 17-byte status frames into one shared record and tells registered callbacks what
 * changed. The kind byte at offset 3 picks the path: listing pieces go to the stream, time
 * information is passed straight on, and a regular status is compared with the record field by
 * field. Values are stored before their callback runs, so a callback that calls the getters
 * already sees the new one. A frame of the right length also refreshes the time against which the
 * idle check measures.
 */
#include "media/media_status.h"

#include <algorithm>

#include "link/app_clock.h"
#include "media/media.h"
#include "media/media_log.h"
#include "media/media_registry.h"
#include "media/media_stream.h"

namespace {

constexpr int STATUS_FRAME_LEN = 17;
constexpr int PAYLOAD_OFFSET = 3;
constexpr int PAYLOAD_LEN = 12;
constexpr uint8_t KIND_SPECIAL = 0x80;  // bit 7: not a regular status
constexpr uint8_t KIND_TIME = 0x80;
constexpr uint8_t KIND_STREAM = 0x82;
constexpr int STREAM_OFFSET = 5;
// 3 + 12 - 5 = 10 listing bytes at most in one status frame.
constexpr int STREAM_MAX = PAYLOAD_OFFSET + PAYLOAD_LEN - STREAM_OFFSET;

constexpr int STORAGE_NONE = 0;
constexpr int STORAGE_DISK = 2;
constexpr int STORAGE_USB_AUDIO = 4;
constexpr int MODE_NONE = 0;
constexpr int MODE_PLAYER = 2;
constexpr int MODE_RECORDER = 5;
constexpr int MODE_BLUETOOTH = 6;
constexpr int STATE_STOPPED = 1;
constexpr int REPEAT_ONE = 8;

struct Status {
    int storage;
    int mode;
    int state;
    bool bt_connected;
    bool bt_playing;
    bool usb_disk;
    bool usb_audio;
    uint32_t last_status_time;
};

Status status{};

// One kind of attached storage, announced when the storage value becomes or
// stops being its value.
struct Attachment {
    // Member pointers let one function serve both rows: the flag in Status and the two callbacks
    // are looked up through them.
    bool Status::*attached;
    int storage;
    const char* plugged;
    const char* pulled;
    void (*media_callbacks::*on_attach)();
    void (*media_callbacks::*on_remove)();
};

const Attachment attachments[] = {
    {&Status::usb_disk, STORAGE_DISK, "u-disk plugged!", "u-disk pulled!", &media_callbacks::disk_attached,
     &media_callbacks::disk_removed},
    {&Status::usb_audio, STORAGE_USB_AUDIO, "usb audio plugged!", "usb audio pulled!",
     &media_callbacks::usb_audio_attached, &media_callbacks::usb_audio_removed},
};

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// The casts come before the shifts because a byte of 0x80 or more, promoted to int, would run into
// the sign bit when shifted by 24.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

void call(void (*fn)()) {
    if (fn) fn();
}

// Acts on the edge only, by comparing the kept flag with the storage value just stored. When
// storage goes from 2 to 4, the disk row runs first, so disk_removed is called before
// usb_audio_attached.
void follow_attachment(const Attachment& a) {
    bool& attached = status.*a.attached;
    if (!attached && status.storage == a.storage) {
        attached = true;
        media_log(MEDIA_INFO, "%s", a.plugged);
        call(media_registered().*a.on_attach);
    } else if (attached && status.storage != a.storage) {
        attached = false;
        media_log(MEDIA_INFO, "%s", a.pulled);
        call(media_registered().*a.on_remove);
    }
}

void set_mode(int mode) {
    if (mode == status.mode) return;
    status.mode = mode;
    if (auto fn = media_registered().mode_changed) fn(mode);
}

void set_state(int state) {
    if (state == status.state) return;
    status.state = state;
    if (auto fn = media_registered().state_changed) fn(state);
}

void set_bluetooth(bool connected, bool playing) {
    if (connected == status.bt_connected && playing == status.bt_playing) return;
    status.bt_connected = connected;
    status.bt_playing = playing;
    if (auto fn = media_registered().bt_changed) fn(connected, playing);
}

void take_time_info(const uint8_t* f) {
    if (auto fn = media_registered().time_info) fn(f[4], f[5], f[6], be32(f + 7), be32(f + 11));
}

void take_regular(const uint8_t* f) {
    if (f[3] != status.storage) {
        status.storage = f[3];
        for (const Attachment& a : attachments) follow_attachment(a);
    }
    // The mode must be stored before the Bluetooth test below, which reads status.mode.
    set_mode(f[4]);
    // Zero is the positive value in bytes 13 and 14, and they count for Bluetooth only in that
    // mode; play_info below reads the same bytes differently. Playing is reported only together
    // with connected.
    const bool connected = status.mode == MODE_BLUETOOTH && f[13] == 0;
    set_bluetooth(connected, connected && f[14] == 0);
    set_state(f[5]);
    if (status.mode == MODE_PLAYER || status.mode == MODE_RECORDER) {
        // Byte 14 carries two values: 0x38 gives 3 from the high half and true for repeat-one from
        // the low half.
        if (auto fn = media_registered().play_info)
            fn(le16(f + 8), le16(f + 10), f[12], f[13], f[14] >> 4, (f[14] & 0x0F) == REPEAT_ONE);
    }
    if (auto fn = media_registered().status) fn(f + PAYLOAD_OFFSET, PAYLOAD_LEN);
}

}  // namespace

void media_on_status(const uint8_t* frame, int len) {
    if (!frame || len != STATUS_FRAME_LEN) return;
    status.last_status_time = app_tick_ms();
    const uint8_t kind = frame[3];
    // The count in byte 4 is capped at 10, so a larger one cannot pull bytes 15 and 16 into the
    // listing stream.
    if (kind == KIND_STREAM)
        media_stream_push(frame + STREAM_OFFSET, std::min<size_t>(frame[4], STREAM_MAX));
    else if (kind == KIND_TIME)
        take_time_info(frame);
    else if (!(kind & KIND_SPECIAL))
        take_regular(frame);
}

void media_status_reset() { status = Status{}; }
void media_status_seen(uint32_t now) { status.last_status_time = now; }

void media_status_idle_check(uint32_t now) {
    // Unsigned subtraction stays right when the tick wraps: a status at 0xFFFFFFF0 and now at 0x10
    // are 32 ms apart.
    if (now - status.last_status_time <= MEDIA_IDLE_MS) return;
    set_state(STATE_STOPPED);
    set_mode(MODE_NONE);
    set_bluetooth(false, false);
    for (const Attachment& a : attachments) {
        bool& attached = status.*a.attached;
        if (!attached || status.storage == STORAGE_NONE) continue;
        attached = false;
        // Clearing the storage makes a later status with the same storage value count as a change,
        // so the attachment is announced again.
        status.storage = STORAGE_NONE;
        call(media_registered().*a.on_remove);
    }
}

int media_storage() { return status.storage; }
int media_mode() { return status.mode; }
int media_state() { return status.state; }
bool media_bt_connected() { return status.bt_connected; }
bool media_bt_playing() { return status.bt_playing; }
