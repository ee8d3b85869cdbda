#pragma once
#include <cstdint>

// The device's media player: status, commands and the USB library scanner.
// Main thread only; the callbacks run on it too.

constexpr uint32_t MEDIA_HOLD_OFF = 2000;  // ms after a command before listings are read again
constexpr uint32_t MEDIA_IDLE_MS = 4000;   // without status: no source is active
constexpr uint32_t MEDIA_RETRY_MS = 2000;  // scanner request without answer: ask again
constexpr int MEDIA_MAX_RETRIES = 9;       // more than this many: the scan gives up
constexpr int MEDIA_NAME_MAX = 126;        // bytes kept of a listed name
constexpr int MEDIA_MAX_NODES = 4096;      // folder nodes alive at once, the root included

// Why a scan finished.
enum MediaScanReason : int {
    MEDIA_SCAN_COMPLETE = 0,
    MEDIA_SCAN_STOPPED = 1,
    MEDIA_SCAN_NO_ANSWER = 2,  // too many retries
    MEDIA_SCAN_NO_MEMORY = 3,  // allocation failed or MEDIA_MAX_NODES reached
};

// A folder of the USB disk while its subtree is walked. The root is "ROOT", id 0.
struct media_node {
    media_node* parent;
    media_node* first_child;
    media_node* next_sibling;
    uint8_t id[4];  // as received
    uint16_t index;
    const char* name;
};

// Any entry may be null. Pointers handed to a callback are valid during the call only.
struct media_callbacks {
    void (*disk_attached)();
    void (*disk_removed)();
    void (*usb_audio_attached)();
    void (*usb_audio_removed)();
    void (*mode_changed)(int mode);
    void (*state_changed)(int state);
    void (*bt_changed)(bool connected, bool playing);
    void (*play_info)(int total_files, int current_file, int minutes, int seconds, int format, bool repeat_one);
    void (*time_info)(int seconds, int total_minutes, int total_seconds, uint32_t file_id, uint32_t extra);
    void (*status)(const uint8_t* payload, int len);  // every regular status, 12 bytes
    void (*file_found)(const media_node* folder, const char* name, uint32_t file_id, int index, bool first_in_folder);
    void (*scan_finished)(int file_count, int reason);
    void (*playing_file)(const char* name, uint32_t file_id, int index);
};

// Console lines: "[INFO]" print above 2, "[WARNING]" above 1, "[ERROR]" above 0.
extern int media_log_level;

// Clears the status, the callbacks, the listing stream and any scan (without
// reporting it). Call before media_register.
void media_init();
void media_register(const media_callbacks& callbacks);
void media_on_status(const uint8_t* frame, int len);  // every received type-113 frame
void media_service();                                 // once per service round
// A command hold-off, a scan or listing bytes wait: the service rounds must go on.
bool media_busy();

const char* media_mode_name(int mode);

// Status read access.
int media_storage();  // 2 = USB disk, 4 = USB audio
int media_mode();
int media_state();
bool media_bt_connected();
bool media_bt_playing();

// Sends payload as a type-114 frame and starts the hold-off.
void media_command(const uint8_t* payload, int len);

// The commands; each goes through media_command.
void media_select_player();
void media_select_recorder();
void media_select_bluetooth();
void media_select_usb_audio();
void media_select_spdif(int input);  // 0, 1 or 2
void media_play();
void media_pause();
void media_previous();
void media_next();
void media_bt_play_pause();
void media_repeat();
void media_record();  // start or stop
void media_play_file(uint32_t file_id);

// The library scanner. Files are reported through file_found, the end through scan_finished.
void media_scan_start();
void media_scan_stop();
bool media_scanning();
int media_node_count();  // folder nodes alive now
