#pragma once
#include <cstdint>

#include "dc_store.h"

// Scene call and save requests with their retries, the scene key lock, and the
// scene transfer requests and replies that export and import a scene.

void dc_call_scene(int n);
void dc_save_scene(int n);    // refused while a save is pending
int dc_scene_call_pending();  // scene number, 0 when none
int dc_scene_save_pending();
extern bool scene_call_done;
extern bool scene_save_done;
extern bool scene_key_lock;
void scene_store_reset();  // no call or save pending, flags and transfer state cleared
// The device is left: its pending call and save, an awaited call reply and the
// transfer in progress are dropped, so nothing reaches or comes from the next one.
void scene_store_forget();

// Senders of the 20 ms tick.
void scene_send_call();
void scene_send_save();
// A call or save is being tried or a call's last reply awaited: the ticks must go on.
bool scene_requests_waiting();
// Replies (type 1, 17, and the transfer types 90..94, 106, 107).
void scene_on_call_reply(const uint8_t* frame, int len);
void scene_on_save_reply(const uint8_t* frame, int len);
void scene_on_transfer_reply(const uint8_t* frame, int len);
// Called after each transfer reply was handled, so a running transfer can send
// its next request at once; null when nobody waits.
extern void (*scene_xfer_replied)();

// Text lines a scene carries beside its values and name.
constexpr int SCENE_LINE_COUNT = 60;

struct SceneTransfer {
    uint16_t values[DC_SLOT_COUNT];
    char lines[SCENE_LINE_COUNT][DC_NAME_SIZE];
    char name[DC_NAME_SIZE];
    int scene = 0;
    int expected_start = 0;
    int expected_line = 0;
    bool block_received = false, block_written = false;
    bool line_received = false, line_written = false;
    bool name_received = false, name_written = false;
    bool commit_done = false;
};
extern SceneTransfer set_scene_xfer;

void xfer_read_block(int n, int start, int count);
void xfer_write_block(int n, int start, int count);
void xfer_read_line(int n, int line);
void xfer_write_line(int n, int line);
void xfer_read_name(int n);
void xfer_write_name(int n);
void xfer_commit(int n);
