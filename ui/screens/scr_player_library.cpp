/*
 * Keeps the scanned folders and files in step with two list widgets, of which one is shown at a
 * time. Found files are appended to the library and, if their folder is opened, to the file list
 * as well. Row numbers serve as library indexes, so lists and library are filled in the same order
 * and cleared together. The playing file is looked up by id and brought into view, except that a
 * running scan does not scroll or switch lists while the user touches them.
 */
#include <QString>
#include <cstdio>

#include "link/utf8_prefix.h"
#include "media/media.h"
#include "scr_param_frame.h"
#include "scr_player_parts.h"
#include "scr_player_state.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_text_list.h"

namespace {

constexpr int TOUCH_MS = 10000;  // the lists follow the playing file again this long after the last touch
constexpr int TAP_MS = 1000;     // a tapped file plays this long after the last tap

std::string cut_name(const char* name) { return std::string(name, size_t(utf8_prefix(name, PLAYER_FILE_NAME_MAX))); }

// Position counts from 1, giving rows such as "3.name". A text too long for the buffer is cut in
// the row only; the library keeps its stored name.
void add_file_row(WdgList* list, int position, const PlayerFile& file) {
    char text[WDG_LIST_TEXT_MAX + 1];
    std::snprintf(text, sizeof text, "%d.%s", position, file.name.c_str());
    wdg_list_insert(list, -1, text, nullptr);
}

// Writes straight into the list item, so the new count needs the repaint that player_show_found
// requests.
void set_folder_count(ScrPlayerState* st, int folder) {
    WdgListItem* item = wdg_list_item(st->folders, folder);
    if (item) std::snprintf(item->suffix, sizeof item->suffix, "(%zu)", st->library[size_t(folder)].files.size());
}

// The playing file in the library: folder and position, or false.
bool find_playing(const ScrPlayerState* st, int* folder, int* position) {
    for (size_t f = 0; f < st->library.size(); ++f) {
        const std::vector<PlayerFile>& files = st->library[f].files;
        for (size_t j = 0; j < files.size(); ++j) {
            if (files[j].id != st->playing_id) continue;
            *folder = int(f);
            *position = int(j);
            return true;
        }
    }
    // Both outputs keep the caller's values when nothing matches.
    return false;
}

void show_file_list(ScrPlayerState* st) {
    st->folders->hide();
    st->files->show();
    const WdgListItem* item = wdg_list_item(st->folders, st->opened);
    st->path->set_text(item ? QString::fromUtf8(item->text) : QStringLiteral("/"));
}

}  // namespace

// Leaves playing_id and total alone, so a following scan can recognise the playing file again and
// player_scan_begin can restore the total labels.
void player_refresh(ScrPlayerState* st) {
    wdg_list_clear(st->folders);
    wdg_list_clear(st->files);
    st->library.clear();
    st->opened = -1;
    st->found = 0;
    st->scanned = 0;
    st->path->set_text(QStringLiteral("/"));
    for (KLabel* l : {st->current_label, st->total_label, st->scanned_label, st->scan_total_label})
        l->set_text(QStringLiteral("0"));
    st->time_now->set_text(QStringLiteral("00:00"));
    st->time_total->set_text(QStringLiteral("00:00"));
    st->progress->set_value(0);
}

void player_file_found(ScrPlayerState* st, const char* folder, const char* name, uint32_t id, bool first) {
    // The test for an empty library guarantees that back() below has a folder, even if the first
    // file arrives without the first flag.
    if (first || st->library.empty()) {
        st->library.push_back({folder ? folder : "", {}});
        wdg_list_insert(st->folders, -1, st->library.back().name.c_str(), nullptr);
    }
    const int last = int(st->library.size()) - 1;
    PlayerFolder& f = st->library.back();
    f.files.push_back({id, cut_name(name ? name : "")});
    set_folder_count(st, last);
    const bool playing = id == st->playing_id;
    // The opened folder gains a row at once. For another folder only the playing file matters: it
    // opens that folder, and player_open_folder then builds the rows from the library, including
    // this file.
    if (last == st->opened) {
        add_file_row(st->files, int(f.files.size()), f.files.back());
        if (playing) {
            wdg_list_select(st->files, int(f.files.size()) - 1);
            if (!st->touching) wdg_list_show_row(st->files, int(f.files.size()) - 1);
        }
    } else if (playing && !st->touching) {
        wdg_list_select(st->folders, last);
        player_open_folder(st, last);
    }
    ++st->found;
    // Starting an active QTimer again would restart its interval, so a steady stream of files
    // would keep putting the display off.
    if (!st->found_frame.isActive()) st->found_frame.start(SCR_FRAME_MS);
    // With a total of 20, the 21st file stops the scan. A total of 0 sets no limit.
    if (st->total > 0 && st->found > st->total && media_scanning()) media_scan_stop();
}

// Once a display frame: a scan finds files faster than the screen shows them.
void player_show_found(ScrPlayerState* st) {
    st->scanned_label->set_text(QString::number(st->found));
    st->folders->update();
}

void player_open_folder(ScrPlayerState* st, int folder) {
    if (folder < 0 || folder >= int(st->library.size())) return;
    st->opened = folder;
    wdg_list_clear(st->files);
    const std::vector<PlayerFile>& files = st->library[size_t(folder)].files;
    int playing_row = -1;
    for (size_t j = 0; j < files.size(); ++j) {
        add_file_row(st->files, int(j) + 1, files[j]);
        if (files[j].id == st->playing_id) playing_row = int(j);
    }
    // Selection waits until the rows exist; without a playing file here the list is left
    // unselected.
    if (playing_row >= 0) {
        wdg_list_select(st->files, playing_row);
        wdg_list_show_row(st->files, playing_row);
    }
    show_file_list(st);
}

void player_show_playing(ScrPlayerState* st) {
    int folder = 0, position = 0;
    if (!find_playing(st, &folder, &position)) return;
    if (folder == st->opened) {
        wdg_list_select(st->files, position);
    } else {
        wdg_list_select(st->folders, folder);
        player_open_folder(st, folder);
    }
    // The folder can be the opened one while its list is hidden, because player_back does not
    // reset opened.
    if (st->files->isHidden()) show_file_list(st);
    wdg_list_show_row(st->files, position);
}

void player_back(ScrPlayerState* st) {
    st->files->hide();
    st->folders->show();
    st->path->set_text(QStringLiteral("/"));
    wdg_list_show_row(st->folders, wdg_list_selected(st->folders));
}

void player_page_list(ScrPlayerState* st, bool down) {
    player_touched(st);
    WdgList* list = st->files->isHidden() ? st->folders : st->files;
    down ? wdg_list_page_down(list) : wdg_list_page_up(list);
}

// Each touch restarts the timer, so the wait counts from the last one.
void player_touched(ScrPlayerState* st) {
    st->touching = true;
    st->touch_timer.start(TOUCH_MS);
}

void player_touch_over(ScrPlayerState* st) {
    st->touching = false;
    player_show_playing(st);
}

void player_file_tapped(ScrPlayerState* st, int row) {
    if (st->opened < 0) return;
    const std::vector<PlayerFile>& files = st->library[size_t(st->opened)].files;
    if (row < 0 || row >= int(files.size())) return;
    // The id is kept rather than the row, since the list may be rebuilt before the timer ends. A
    // second tap within the second replaces the id and restarts the wait, so only the last tapped
    // file plays.
    st->tapped_id = files[size_t(row)].id;
    st->tap_timer.start(TAP_MS);
}

void player_tap_over(ScrPlayerState* st) { media_play_file(st->tapped_id); }
