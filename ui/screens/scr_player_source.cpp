/*
 * Keeps the drop-down, the page stack and the device's source in agreement. A choice from the
 * drop-down or set_param is sent to the device and its time noted. Status reports then make the
 * page follow the device's mode, except during the pause after a choice, when the device may still
 * report the old mode. One index addresses the mode table, the drop-down options and the stack
 * pages, so their order must stay the same.
 */
#include <QString>
#include <QStringList>

#include "link/app_clock.h"
#include "media/media.h"
#include "scr_player_parts.h"
#include "scr_player_state.h"
#include "ui/kit/kdropdown.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_page_stack.h"
#include "values/i18n.h"

// Which source the page shows: the drop-down, set_param and the device's mode.

namespace {

constexpr int MODE_NONE = 0;
constexpr int MODE_DISK = 2;
constexpr int MODE_RECORDER = 5;
constexpr int MODE_BLUETOOTH = 6;
constexpr int MODE_USB_AUDIO = 9;
constexpr int MODE_SPDIF = 10;
constexpr int COAX_INPUT = 2;
constexpr int STORAGE_DISK = 2;

// A mode type is the device mode in its low byte, the S/PDIF input above it.
constexpr int MODE_TYPES[PLAYER_SOURCES] = {MODE_DISK, MODE_RECORDER, MODE_BLUETOOTH, COAX_INPUT << 8 | MODE_SPDIF};

const char* type_name(int type) {
    switch (type) {
        case MODE_DISK:
            return "Player";
        case MODE_RECORDER:
            return "Recorder";
        case MODE_BLUETOOTH:
            return "Bluetooth";
        case MODE_USB_AUDIO:
            return "USB Audio";
        case MODE_SPDIF:
            return "Optical";
        case COAX_INPUT << 8 | MODE_SPDIF:
            return "Coax";
        default:
            return "undef";
    }
}

// Returns -1 for types without a page of their own, such as USB audio (9) or plain S/PDIF (10).
int entry_of(int type) {
    for (int i = 0; i < PLAYER_SOURCES; ++i)
        if (MODE_TYPES[i] == type) return i;
    return -1;
}

void show_entry(ScrPlayerState* st, int i) {
    st->source->set_selected(i);
    wdg_page_stack_show_index(st->stack, i);
}

void send_select(int type) {
    // S/PDIF is tested on the low byte because the input sits above it: coaxial is 2 << 8 | 10 =
    // 522, which splits back into mode 10 and input 2.
    if ((type & 0xFF) == MODE_SPDIF) return media_select_spdif(type >> 8);
    switch (type) {
        case MODE_DISK:
            return media_select_player();
        case MODE_RECORDER:
            return media_select_recorder();
        case MODE_BLUETOOTH:
            return media_select_bluetooth();
        case MODE_USB_AUDIO:
            return media_select_usb_audio();
        default:
            return;
    }
}

void remember_choice(ScrPlayerState* st) {
    st->source_chosen = true;
    st->source_chosen_at = app_tick_ms();
}

bool choice_recent(const ScrPlayerState* st) {
    // Without source_chosen, the initial time of 0 would count as a recent choice whenever the
    // tick is below 3000.
    return st->source_chosen && app_tick_ms() - st->source_chosen_at < MEDIA_FOLLOW_PAUSE;
}

}  // namespace

void player_translate(ScrPlayerState* st) {
    const char* const texts[] = {"Back", "Pg Up", "Pg Dn"};
    for (int i = 0; i < 3; ++i) st->button_texts[i]->set_text(QString::fromUtf8(i18n_text(texts[i])));
    QStringList options;
    // Built in table order, so an option's index can be used directly in MODE_TYPES.
    for (int type : MODE_TYPES) options << QString::fromUtf8(i18n_text(type_name(type)));
    st->source->set_options(options.join(QLatin1Char('\n')));
}

void player_choose_option(ScrPlayerState* st, int option) {
    if (option < 0 || option >= PLAYER_SOURCES) return;
    send_select(MODE_TYPES[option]);
    show_entry(st, option);
    remember_choice(st);
}

void player_set_source(ScrPlayerState* st, int type) {
    // -1 leaves the source and the time of the last choice untouched.
    if (type == -1) return;
    // While the device has no mode, any requested type is replaced by the disk player.
    if (media_mode() == MODE_NONE) type = MODE_DISK;
    if ((type & 0xFF) == MODE_SPDIF) {
        const int input = type >> 8;
        // Only inputs 0 and 2 are passed on, and the shown page is not changed in this branch.
        if (input == 0 || input == COAX_INPUT) media_select_spdif(input);
    } else {
        // A type without an entry, such as USB audio, is still sent to the device while the shown
        // page stays.
        if (const int i = entry_of(type); i >= 0) show_entry(st, i);
        send_select(type);
    }
    remember_choice(st);
}

void player_follow(ScrPlayerState* st) {
    if (choice_recent(st)) return;
    const int mode = media_mode();
    if (mode == MODE_SPDIF) {
        // In S/PDIF mode the media state is compared with the input number, and only the coaxial
        // input has a page; for other values the shown page stays.
        if (media_state() == COAX_INPUT) show_entry(st, entry_of(COAX_INPUT << 8 | MODE_SPDIF));
        return;
    }
    const int i = entry_of(mode);
    // Modes without an entry fall back to the first page, the disk player.
    show_entry(st, i >= 0 ? i : 0);
}

void player_show_device_source(ScrPlayerState* st) {
    const int mode = media_mode();
    if (mode == MODE_SPDIF) {
        // State 2 gives type 522 and so the last entry; state 0 gives 10, which has no entry and
        // changes nothing.
        if (const int i = entry_of(media_state() << 8 | MODE_SPDIF); i >= 0) show_entry(st, i);
    } else if (mode == MODE_NONE) {
        media_storage() == STORAGE_DISK ? media_select_player() : media_select_bluetooth();
        // Starts the follow pause, so that a status still reporting no mode does not switch the
        // page at once.
        remember_choice(st);
    }
}
