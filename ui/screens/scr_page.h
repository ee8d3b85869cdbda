#pragma once
#include <cstdint>

class KObject;

// A page of the screen tree: one static descriptor per page, entries that a
// page does not need are null. Page objects are built once by create and then
// only hidden and shown again. UI thread only.
struct scr_page_desc {
    int id;
    const char* name;
    void (*create)(KObject* page, int id);
    void (*on_leave)(KObject* page);
    void (*on_show)(KObject* page);
    void (*set_param)(KObject* page, int param);
    void (*on_command)(KObject* page, int code);
    void (*on_encoder)(KObject* page, int index, int delta);
    void (*on_param_changed)(KObject* page, uint16_t slot, uint16_t value, uint8_t flag);
    void (*on_channel_name)(KObject* page, uint8_t position, const char* text);
    void (*on_scene_name)(KObject* page, uint8_t scene, const char* text);
};

// Show the page but hand it no parameter.
constexpr int SCR_NO_PARAM = int(0x80000000u);

enum ScrPageId : int {
    SCR_PAGE_HOME = 1,
    SCR_PAGE_BRIEF_CONT = 2,
    SCR_PAGE_BRIEF_CHANNEL = 3,
    SCR_PAGE_BRIEF_FADER = 4,
    SCR_PAGE_EDIT_CONT = 5,
    SCR_PAGE_EDIT_INPUT = 6,
    SCR_PAGE_EDIT_EFX = 7,
    SCR_PAGE_EDIT_OUTPUT = 8,
    SCR_PAGE_EDIT_DCA = 9,
    SCR_PAGE_PLAYER = 14,
    SCR_PAGE_SETTING = 15,
    SCR_PAGE_SET_SCENE = 16,
    SCR_PAGE_SET_COPY = 17,
    SCR_PAGE_SET_MUTE_GROUP = 19,
    SCR_PAGE_SET_PHANTOM_GROUP = 20,
    SCR_PAGE_SET_RECORD = 21,
    SCR_PAGE_SET_PHONES = 22,
    SCR_PAGE_SET_MONITOR = 23,
    SCR_PAGE_NETWORK = 24,
    SCR_PAGE_SIGNAL = 25,
    SCR_PAGE_SET_SYS = 28,
    SCR_PAGE_FACTORY_MODE = 30,
};
constexpr int SCR_PAGE_TABLE_SIZE = 31;

// Indexed by page id; filled at start-up, before the root is built.
extern const scr_page_desc* scr_page_table[SCR_PAGE_TABLE_SIZE];
// Stores the descriptor under its own id; ignored for an id outside the table.
void scr_register_page(const scr_page_desc* desc);
const scr_page_desc* scr_page_lookup(int id);  // null when unregistered
