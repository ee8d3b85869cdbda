/*
 * Carries the transfer of a mix on the screen: a dialog that counts the unsent changes, a progress
 * box while the send runs, and at the end a toast or a list of what failed. scr_mix_install puts
 * ask and finished into the core's hooks; scr_mix_send, also the dialog's second button, starts
 * the send and leaves follow to describe it. Progress and result are read from the core when
 * needed, so no state is kept here.
 */
#include "scr_mix_question.h"

#include <cstdio>

#include "core/channel_names.h"
#include "core/mix_send.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "core/ui_hooks.h"
#include "scr_show.h"
#include "scr_show_dialog.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

// Applies to each of the report's three lists separately, so the box can name up to 72 entries.
constexpr int REPORT_LISTED = 24;
constexpr int RESULT_MS = 2000;

// The looked-up text becomes the format string, so a translation must keep the key's single %d.
// The result is cut at 159 bytes.
std::string printf_text(const char* key, int n) {
    char text[160];
    std::snprintf(text, sizeof text, i18n_text(key), n);
    return text;
}

// A slot by number, with its channel where it has one: "76 (CH1)".
std::string slot_text(uint16_t slot) {
    const int kind = slot_kind(slot);
    const char* channel = kind == KIND_SYSTEM ? "" : channel_display_name(kind, slot_channel(slot));
    return std::to_string(slot) + (*channel ? std::string(" (") + channel + ")" : "");
}

// A uint16_t element picks this overload by exact match and gets its channel; an int gets the
// plain number below.
std::string item_text(uint16_t slot) { return slot_text(slot); }
std::string item_text(int number) { return std::to_string(number); }

template <typename T>
void list_items(std::string& text, const char* key, const std::vector<T>& items, int max_listed) {
    if (items.empty()) return;
    text += "\n" + printf_text(key, int(items.size()));
    // With the numbers 4, 5, 6 and max_listed 2 the line ends in " 4, 5, ...", while its heading
    // still counts 3.
    for (size_t i = 0; i < items.size() && int(i) < max_listed; ++i) text += (i ? ", " : " ") + item_text(items[i]);
    if (int(items.size()) > max_listed) text += ", ...";
}

void ask(int changes) {
    scr_show_dialog_open(printf_text("%d local settings were not sent to the mixer.", changes),
                         {{"Take the mixer's state",
                           [] {
                               mix_take_mixer_state();
                               scr_show_after_mix(false);
                           }},
                          {"Send this mix to the mixer", scr_mix_send}});
}

// Phases other than writing and verifying read as waiting. The return value says whether the send
// is still running.
bool follow(std::string& text, int& done, int& total) {
    const MixProgress p = mix_send_progress();
    const char* key = p.phase == MixPhase::writing     ? "SENDING MIX..."
                      : p.phase == MixPhase::verifying ? "VERIFYING MIX..."
                                                       : "WAITING FOR THE MIXER...";
    text = i18n_text(key);
    done = p.done;
    total = p.total;
    return mix_send_running();
}

// The whole list goes to the console; the box names the first of them.
void finished() {
    scr_show_progress_hide();
    const MixReport& report = mix_send_report();
    if (report.complete) {
        wdg_toast_show(i18n_text("MIX SENT!"), TOAST_GREEN, RESULT_MS, 0, false);
    } else {
        std::printf("mix send: %s\n", scr_mix_report_text(1 << 30).c_str());
        scr_show_dialog_open(scr_mix_report_text(REPORT_LISTED), {{"OK", nullptr}});
    }
    scr_show_after_mix(true);
}

}  // namespace

void scr_mix_install() {
    core_ui_hooks.mix_question = ask;
    core_ui_hooks.mix_send_finished = finished;
}

void scr_mix_send() {
    // The send starts first, because follow answers with mix_send_running().
    mix_send_start();
    scr_show_progress_follow(follow);
}

std::string scr_mix_report_text(int max_listed) {
    const MixReport& report = mix_send_report();
    std::string text = printf_text("%d changes did not arrive:",
                                   int(report.slot_numbers.size() + report.scene_names.size() + report.channel_names.size()));
    list_items(text, "Slots (%d):", report.slot_numbers, max_listed);
    list_items(text, "Scene names (%d):", report.scene_names, max_listed);
    list_items(text, "Channel names (%d):", report.channel_names, max_listed);
    return text;
}
