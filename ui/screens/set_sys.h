#pragma once
#include "scr_page.h"

class KObject;

// The SYSTEM page (`set_sys`): a grid of buttons, each opening a sub-page or
// a dialog; the sub-pages NETWORK, RECORD and PHONES host a page each.
extern const scr_page_desc set_sys_desc;

// A grid button: its place (column = position % 3, row = position / 3), its
// translation key and what a short click does with the SYSTEM page.
struct SetSysButton {
    int position;
    const char* text;
    void (*action)(KObject* page);
};
extern const SetSysButton set_sys_buttons[];
extern const int set_sys_button_count;

// The grid's actions.
void set_sys_open_network(KObject* page);
void set_sys_open_reset(KObject* page);
void set_sys_open_lock(KObject* page);
void set_sys_open_record(KObject* page);
void set_sys_open_phones(KObject* page);
void set_sys_open_language(KObject* page);
void set_sys_open_version(KObject* page);

// Text replies; each does nothing while the page does not exist.
void set_sys_show_device_name(const char* name);
void set_sys_show_firmware(const char* version);
