/*
 * Turns key=value texts from the device into calls on the UI hooks. Query answers are handled pair
 * by pair, with the key choosing the hook, while a command result is found by its CMD key and
 * mostly judged by RESULT. Both paths share the scene key lock update, and each hook is tested for
 * null before its call, so the handlers also run with no screen.
 */
#include "text_handlers.h"

#include <cstdio>
#include <cstring>

#include "link/text_message.h"
#include "scene_store.h"
#include "ui_hooks.h"

namespace {

constexpr size_t KV_SIZE = 64;  // keys and values up to 63 bytes

bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

void toast(const char* text, uint16_t colour, int ms = TOAST_MS) {
    if (core_ui_hooks.toast) core_ui_hooks.toast(text, colour, ms);
}

void call(void (*hook)()) {
    if (hook) hook();
}

void call(void (*hook)(const char*), const char* text) {
    if (hook) hook(text);
}

void show_device_name(const char* value) {
    // A device still called "unnamed" is given the default name by a DEVNAME command, and the
    // screen shows that name without waiting for an answer.
    if (same(value, "unnamed")) {
        char command[KV_SIZE];
        std::snprintf(command, sizeof command, "DEVNAME=%s", DEFAULT_DEVICE_NAME);
        text_command(command);
        value = DEFAULT_DEVICE_NAME;
    }
    call(core_ui_hooks.show_device_name, value);
}

void store_scene_key_lock(const char* value) {
    // Anything but exactly "ON" counts as off. The flag is set before the hook runs, so the hook
    // can read the new state.
    scene_key_lock = same(value, "ON");
    if (core_ui_hooks.scene_key_lock_shown) core_ui_hooks.scene_key_lock_shown(scene_key_lock);
}

void on_value(const char* key, const char* value) {
    if (same(key, "DEVNAME")) {
        show_device_name(value);
    } else if (same(key, "FW_VER")) {
        call(core_ui_hooks.show_firmware, value);
    } else if (same(key, "SCENEKEYLOCK")) {
        store_scene_key_lock(value);
    } else if (!same(key, "FW_BUILD") && !same(key, "LAYER")) {
        // A key with no branch of its own is passed on as a network setting; FW_BUILD and LAYER
        // are dropped.
        if (core_ui_hooks.network_value) core_ui_hooks.network_value(key, value);
    }
}

bool result_ok(const KvReader& reader) {
    char value[KV_SIZE];
    return reader.find("RESULT", value, sizeof value) && same(value, "OK");
}

void on_result(const KvReader& reader, const char* command) {
    if (same(command, "CHGPWD")) {
        if (result_ok(reader)) {
            toast("CHANGE PASSWORD SUCCESS!", TOAST_GREEN);
            call(core_ui_hooks.password_dialog_close);
        } else {
            toast("CHANGE PASSWORD FAIL!", TOAST_RED);
        }
    } else if (same(command, "CHGLOCK")) {
        if (!result_ok(reader)) toast("fail!", TOAST_RED);
    } else if (same(command, "RESET")) {
        if (!result_ok(reader)) return;
        toast("Factory settings restored successfully!\nThe device will restart automatically.", TOAST_GREEN, 5000);
        call(core_ui_hooks.factory_reset_done);
    } else if (same(command, "SCENEKEYLOCK")) {
        char value[KV_SIZE];
        // RESULT is not consulted here: the lock follows the value in the text and stays as it was
        // when there is none.
        if (reader.find("SCENEKEYLOCK", value, sizeof value)) store_scene_key_lock(value);
    }
}

bool begins_with(const char* text, size_t len, const char* prefix) {
    size_t n = std::strlen(prefix);
    // The length test comes first because the text may be shorter than the prefix and has no
    // terminator to stop at.
    return len >= n && std::memcmp(text, prefix, n) == 0;
}

}  // namespace

void text_values_handler(const char* text, size_t len) {
    KvReader reader(text, len);
    char key[KV_SIZE], value[KV_SIZE];
    while (reader.next(key, sizeof key, value, sizeof value)) on_value(key, value);
}

void text_results_handler(const char* text, size_t len) {
    KvReader reader(text, len);
    char command[KV_SIZE];
    // A text without CMD reports a stored network configuration, unless it starts with DEVNAME,
    // which is ignored.
    if (reader.find("CMD", command, sizeof command))
        on_result(reader, command);
    else if (!begins_with(text, len, "DEVNAME"))
        call(core_ui_hooks.network_config_stored);
}
