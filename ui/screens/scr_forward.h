#pragma once
#include <cstdint>

class KObject;

// The frame pages' entries that hand a call on to the page their pager 0
// shows, so that only the branch on screen hears it.
void scr_forward_set_param(KObject* page, int param);
void scr_forward_command(KObject* page, int code);
void scr_forward_encoder(KObject* page, int index, int delta);
void scr_forward_param_changed(KObject* page, uint16_t slot, uint16_t value, uint8_t flag);
void scr_forward_channel_name(KObject* page, uint8_t position, const char* text);
void scr_forward_scene_name(KObject* page, uint8_t scene, const char* text);
