#pragma once
#include <cstdint>

// What the core service and the text handlers tell the screens. Every hook may
// be null (no screen yet, or a test); the UI fills them in. UI thread only.

constexpr uint16_t TOAST_GREEN = 0x07E0;
constexpr uint16_t TOAST_RED = 0xF800;
constexpr int TOAST_MS = 1500;

struct CoreUiHooks {
    // The root host has a current page; received values are announced only then.
    bool (*page_exists)() = nullptr;
    // Forwarded to the current page when its descriptor has them.
    void (*on_scene_name)(int n, const char* name) = nullptr;
    void (*on_channel_name)(int position, const char* name) = nullptr;
    // The link came online or went offline.
    void (*show_online)(bool online) = nullptr;
    bool (*dev_list_is_open)() = nullptr;
    // The panel lock state turned on or off.
    void (*lock_screen_open)() = nullptr;
    void (*lock_screen_close)() = nullptr;
    // Local changes the device never confirmed were dropped (another device, a
    // full read after an outage, a scene change): count slots and names.
    void (*changes_dropped)(int count) = nullptr;
    // The device came online while local changes it never saw are kept: ask
    // once whether to take the mixer's state or send this mix (mix_send.h).
    void (*mix_question)(int changes) = nullptr;
    // A send of the local mix ended; mix_send_report() tells what arrived.
    void (*mix_send_finished)() = nullptr;
    // Every pending write was confirmed or given up: a running channel copy is over.
    void (*copy_busy_clear)() = nullptr;
    // Network settings: the scanned SSIDs (count texts, each zero-terminated, one
    // after another), a received key and value, a stored configuration.
    void (*network_list)(const char* names, int count) = nullptr;
    void (*network_value)(const char* key, const char* value) = nullptr;
    void (*network_config_stored)() = nullptr;
    void (*show_device_name)(const char* name) = nullptr;
    void (*show_firmware)(const char* version) = nullptr;
    // The device told its scene key lock (after scene_key_lock was set).
    void (*scene_key_lock_shown)(bool on) = nullptr;
    // A modal message; text is the English key, translated by the UI.
    void (*toast)(const char* text, uint16_t colour, int ms) = nullptr;
    void (*password_dialog_close)() = nullptr;
    void (*factory_reset_done)() = nullptr;
    // A device of another product answered: show the connection message for good.
    void (*refused_device)() = nullptr;
};

extern CoreUiHooks core_ui_hooks;
