#pragma once
#include <cstdint>

struct ScrPlayerState;
struct media_node;
class KObject;

// The pieces of the player page, shared between its files. UI thread only.

constexpr uint32_t MEDIA_FOLLOW_PAUSE = 3000;  // ms after a source choice the device's mode is not followed

// Layout; the handlers below are connected here.
void player_build(ScrPlayerState* st, KObject* page);
void player_translate(ScrPlayerState* st);  // button texts and drop-down options

// Sources.
void player_choose_option(ScrPlayerState* st, int option);  // from the drop-down
void player_set_source(ScrPlayerState* st, int mode_type);  // from set_param
void player_follow(ScrPlayerState* st);                     // on every status
void player_show_device_source(ScrPlayerState* st);         // on_show: mode 10, or a source for mode 0

// Owning the player.
void player_claim(ScrPlayerState* st);  // on_show
void player_claim_tick(ScrPlayerState* st);
void player_in_use_changed(ScrPlayerState* st);

// The library and its lists.
void player_refresh(ScrPlayerState* st);  // clears lists, stores and counters
void player_file_found(ScrPlayerState* st, const char* folder, const char* name, uint32_t id, bool first);
void player_show_found(ScrPlayerState* st);  // the scan counter and folder counts
void player_open_folder(ScrPlayerState* st, int folder);
void player_show_playing(ScrPlayerState* st);
void player_back(ScrPlayerState* st);
void player_page_list(ScrPlayerState* st, bool down);
void player_touched(ScrPlayerState* st);
void player_file_tapped(ScrPlayerState* st, int row);
void player_touch_over(ScrPlayerState* st);
void player_tap_over(ScrPlayerState* st);

// Scanning.
void player_scan_begin(ScrPlayerState* st);
void player_scan_spin(ScrPlayerState* st);
void player_scan_ended(ScrPlayerState* st, int count);

// The transport and the playing state.
void player_sync_status(ScrPlayerState* st);  // recorder and Bluetooth pages from the media status
void player_show_playing_state(ScrPlayerState* st, bool playing);
void player_play_clicked(ScrPlayerState* st);
void player_refresh_clicked(ScrPlayerState* st);
