#pragma once
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "scr_pager.h"

class KDropdown;
class KLabel;
class WdgBar;
class WdgButton;
class WdgDisc;
class WdgImage;
class WdgList;
class WdgPageStack;
class WdgTurnImage;

constexpr int PLAYER_FILE_NAME_MAX = 99;  // bytes of a stored file name
constexpr int PLAYER_SOURCES = 4;         // player, recorder, Bluetooth, coaxial

struct PlayerFile {
    uint32_t id;
    std::string name;
};

// A folder of the USB disk with the files the scan found in it.
struct PlayerFolder {
    std::string name;
    std::vector<PlayerFile> files;
};

// The player page's record. The media callbacks reach it through
// scr_player_current(), null while the page does not exist.
struct ScrPlayerState : ScrPageState {
    ~ScrPlayerState() override;

    KObject* page = nullptr;
    KDropdown* source = nullptr;
    WdgPageStack* stack = nullptr;
    KObject* pages[PLAYER_SOURCES] = {};
    KObject* notice = nullptr;

    // The player page.
    KLabel* button_texts[3] = {};  // "Back", "Pg Up", "Pg Dn"
    KObject* back = nullptr;
    KObject* page_up = nullptr;
    KObject* page_down = nullptr;
    KObject* repeat_button = nullptr;
    WdgImage* repeat = nullptr;
    KLabel* path = nullptr;
    KObject* scan_counter = nullptr;
    KLabel* scanned_label = nullptr;
    KLabel* scan_total_label = nullptr;
    KObject* refresh = nullptr;
    WdgTurnImage* refresh_icon = nullptr;
    WdgList* folders = nullptr;
    WdgList* files = nullptr;
    WdgDisc* disc = nullptr;
    KLabel* current_label = nullptr;
    KLabel* total_label = nullptr;
    KLabel* format = nullptr;
    KLabel* time_now = nullptr;
    KLabel* time_total = nullptr;
    WdgBar* progress = nullptr;
    WdgImage* prev = nullptr;
    WdgImage* play = nullptr;
    WdgImage* next = nullptr;

    // The recorder and Bluetooth pages.
    KLabel* rec_time = nullptr;
    WdgButton* rec_button = nullptr;
    KLabel* bt_status = nullptr;
    WdgImage* bt_prev = nullptr;
    WdgImage* bt_play = nullptr;
    WdgImage* bt_next = nullptr;

    // The USB disk as scanned: folders in the order found, one opened in the file list.
    std::vector<PlayerFolder> library;
    int opened = -1;
    int found = 0;    // files of the running scan
    int scanned = 0;  // files of the last finished scan

    // What the device reports.
    int total = 0;
    int current = 0;
    uint32_t playing_id = 0;
    int minutes = 0, seconds = 0;
    int total_minutes = 0, total_seconds = 0;
    bool minute_from_info = false;  // a play information set the minute since the last time information
    int format_index = -1;
    bool repeat_one = false;
    bool playing = false;
    bool recording = false;

    bool touching = false;  // the user is touching the lists
    QTimer touch_timer;
    uint32_t tapped_id = 0;
    QTimer tap_timer;
    int refresh_angle = 0;
    QTimer spin_timer;
    QTimer found_frame;  // shows the files found since the last display frame

    bool ours = false;  // the media player is ours
    QTimer claim_timer;
    bool source_chosen = false;
    uint32_t source_chosen_at = 0;
    bool scan_blocked = false;
    bool disk_attached = false;
};

ScrPlayerState* scr_player_current();
