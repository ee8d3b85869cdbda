/*
 * Shows the device name and firmware version and lets the user rename the device. A click on the
 * name opens the text entry, which calls renamed with the new text; replies from the device arrive
 * through the two functions at the end.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/text_handlers.h"
#include "link/text_message.h"
#include "scr_text_entry.h"
#include "set_sys.h"
#include "set_sys_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"

// The version sub-page: the device name (renamed through the text entry) and
// the firmware version, both as the device tells them.

namespace {

constexpr size_t DEVNAME_MAX = 32;

void renamed(KObject*, int, uint8_t, void* user, const char* text) {
    // Counts UTF-8 bytes, not characters: ten Chinese characters of 3 bytes make 30 and pass,
    // eleven make 33 and are dropped.
    if (std::strlen(text) > DEVNAME_MAX) return;
    // The box changes at once, without waiting for a reply.
    static_cast<SetSysState*>(user)->device_name->set_text(QString::fromUtf8(text));
    char command[64];
    // At most 8 + 32 bytes and the terminating zero, 41 in all, so the 64 are enough.
    std::snprintf(command, sizeof command, "DEVNAME=%s", text);
    text_command(command);
}

KObject* line_of(KObject* body, const char* title) {
    KObject* row = set_row(body, 0);
    set_label(row, title, 20)->set_width(160);
    return row;
}

}  // namespace

void set_sys_build_version(SetSysState* st, KObject* centre) {
    KObject* body = set_box(centre, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(body, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 24);
    st->device_name = new SetField(line_of(body, "DEVICE NAME:"), LV_SIZE_CONTENT);
    st->device_name->set_min_width(240);
    st->device_name->set_text(QString::fromUtf8(DEFAULT_DEVICE_NAME));
    st->firmware = set_label(line_of(body, "FIRMWARE:"), "", 20);
    SetField* name = st->device_name;
    QObject::connect(name, &KObject::shortClicked, name, [st, name] {
        const std::string text = name->text().toStdString();
        scr_text_entry_open(&renamed, nullptr, name, 0, SCR_ENTRY_RENAME, st, text.c_str());
    });
}

void set_sys_show_device_name(const char* name) {
    if (SetSysState* st = set_sys_state()) st->device_name->set_text(QString::fromUtf8(name));
}

void set_sys_show_firmware(const char* version) {
    if (SetSysState* st = set_sys_state()) st->firmware->set_text(QString::fromUtf8(version));
}
