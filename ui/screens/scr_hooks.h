#pragma once
#include <cstddef>
#include <string>

// What the screens ask of the host. Null hooks skip their action.
struct ScrHooks {
    void (*open_device_list)() = nullptr;
    // The native text field of the text entry, in the window's coordinates:
    // show it over (x, y, width, height) with the UTF-8 text selected and
    // focused; hide it; read its text in UTF-8, cut to size - 1 bytes at a
    // character boundary and terminated. The host calls scr_text_entry_commit
    // on Enter and scr_text_entry_cancel on Escape.
    void (*native_edit_show)(int x, int y, int width, int height, const char* text) = nullptr;
    void (*native_edit_hide)() = nullptr;
    void (*native_edit_text)(char* buffer, size_t size) = nullptr;
    // Before each show: the field masks every character typed, or shows the text.
    void (*native_edit_mask)(bool masked) = nullptr;
    // LANG of nativecfg.ini as the file holds it now ("en" when missing or
    // empty), cut to size - 1 bytes; and storing a new choice there.
    void (*lang_read)(char* buffer, size_t size) = nullptr;
    void (*lang_store)(const char* lang) = nullptr;
    // Scene files through the desktop's dialogs, read and written off the UI
    // thread: save the text (scrambled), open one, and take the text an open
    // dialog left pending (false when none).
    void (*scene_file_save)(std::string text) = nullptr;
    void (*scene_file_open)() = nullptr;
    bool (*scene_file_take)(std::string* text) = nullptr;
    // Show files through the host's file dialogs, returning at once: the save
    // asks for a name and writes the text, then calls scr_show_file_written;
    // the open asks for a file and hands its text to scr_show_file_opened.
    void (*show_file_save)(const std::string& text) = nullptr;
    void (*show_file_open)() = nullptr;
};
extern ScrHooks scr_hooks;

void scr_open_device_list();
