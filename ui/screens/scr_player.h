#pragma once
#include "scr_page.h"

// The media player page: a source drop-down over the USB disk player (folder
// and file lists, disc, transport, times), the recorder, Bluetooth and the
// coaxial input; it follows the device's source and covers itself with a
// notice while another client owns the player.
extern const scr_page_desc scr_player_desc;

// Registers the page's media callbacks with the media service; at start-up,
// after media_init. They do nothing while the page does not exist.
void scr_player_register_media();

// Slot 3084 is the player's in-use flag; 3076-3079 name the client that owns
// the player, 3080-3083 this client.
constexpr uint16_t SLOT_MEDIA_OWNER = 3076;
constexpr uint16_t SLOT_MEDIA_CLIENT = 3080;
constexpr uint16_t SLOT_MEDIA_IN_USE = 3084;
// The player is free for this client: nobody owns it, the flag is clear, or
// this client is the owner.
bool media_player_free();
