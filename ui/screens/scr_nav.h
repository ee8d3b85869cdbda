#pragma once

class KObject;

// The root host and the navigation the rest of the program uses. Each
// operation walks root -> home -> frame -> page and stops at the first level
// that is missing.
void scr_set_root(KObject* root);
KObject* scr_root();  // null before scr_init
void scr_set_home(KObject* home);
KObject* scr_home();  // the home page, once built

KObject* scr_show_root_page(int id, int param);
void scr_open_channel_page(int position);         // negative or in no bank: the current bank
KObject* scr_open_editor(int kind, int channel);  // returns the editor page shown
void scr_open_editor_at(int position);
void scr_open_player(int arg);
void scr_open_settings();
