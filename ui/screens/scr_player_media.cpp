/*
 * Turns media service callbacks into changes of the page record and its widgets. The callbacks
 * carry no page pointer, so they fetch the current record and leave the page alone when there is
 * none. Play information supplies the totals and may start a scan, time information advances the
 * clock and progress bar, and status updates the play state and the shown source. Scan control
 * shares scan_blocked, total and scanned with these callbacks, which together decide when the next
 * scan is due.
 */
#include <QString>
#include <cstdio>

#include "media/media.h"
#include "scr_player.h"
#include "scr_player_parts.h"
#include "scr_player_state.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_disc.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_turn_image.h"
#include "values/i18n.h"

// The media service's callbacks: what the device reports reaches the page here.

namespace {

constexpr int MODE_DISK = 2;
constexpr int MODE_RECORDER = 5;
constexpr int STATE_STOPPED = 1;
constexpr int STATE_PLAYING = 2;
constexpr int STATE_PAUSED = 3;
constexpr int STATE_RECORDING = 5;
constexpr int SPIN_MS = 80;
constexpr int SPIN_STEP = 15;  // degrees a spin step
constexpr uint16_t GREEN = 0x07E0;
constexpr uint16_t WHITE = 0xFFFF;

const char* const FORMATS[] = {"", "MP3", "WAV", "WMA", "APE", "FLAC"};

QString clock_text(int minutes, int seconds) {
    return QString::asprintf("%02d:%02d", minutes, seconds);
}

void disk_attached() {
    std::printf("==== usb disk plug in ====\n");
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    st->scan_blocked = false;
    st->disk_attached = true;
}

void disk_removed() {
    std::printf("==== usb disk pull out ====\n");
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    // Both flags change before the scan is stopped, so an end of scan reported afterwards finds no
    // disk attached and leaves scanning blocked.
    st->scan_blocked = true;
    st->disk_attached = false;
    if (media_scanning()) media_scan_stop();
    player_refresh(st);
}

void mode_changed(int mode) {
    if (!scr_player_current()) return;
    if (mode != MODE_DISK && media_scanning()) media_scan_stop();
    std::printf("play device: %s\n", media_mode_name(mode));
}

void state_changed(int state) {
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    if (state == STATE_RECORDING) {
        st->recording = true;
        wdg_button_set_text(st->rec_button, i18n_text("stop"));
    } else if (state == STATE_STOPPED && st->recording) {
        st->recording = false;
        wdg_button_set_text(st->rec_button, i18n_text("start"));
        st->rec_time->set_text(clock_text(0, 0));
    }
}

void bt_changed(bool connected, bool playing) {
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    st->bt_play->set_picture(playing ? QStringLiteral("0:res/media/png_icon_pause.png")
                                     : QStringLiteral("0:res/media/png_icon_play.png"));
    st->bt_status->set_text(QString::fromUtf8(i18n_text(connected ? "Connected" : "Disconnected")));
    st->bt_status->style().set_text_color(connected ? GREEN : WHITE);
}

void show_format(ScrPlayerState* st, int format) {
    // format_index starts at -1, so the first report is drawn even when it is 0. Formats outside 1
    // to 5 show no text and a transparent background, and the range check keeps the index inside
    // FORMATS.
    if (format == st->format_index) return;
    st->format_index = format;
    const bool known = format >= 1 && format <= 5;
    st->format->set_text(QString::fromUtf8(known ? FORMATS[format] : ""));
    st->format->style().set_bg_opa(known ? 255 : 0);
}

void show_repeat(ScrPlayerState* st, bool one) {
    if (one == st->repeat_one) return;
    st->repeat_one = one;
    st->repeat->set_picture(one ? QStringLiteral("0:res/media/png_icon_repeat_one.png")
                                : QStringLiteral("0:res/media/png_icon_repeat_all.png"));
}

// Compares the device's total with the last finished scan: after 120 files were scanned, a total
// of 120 starts nothing, but 121 starts a new scan. Only the client that holds the player scans.
bool scan_due(const ScrPlayerState* st) {
    return st->ours && !st->scan_blocked && st->total != 0 && st->total != st->scanned && !media_scanning();
}

void play_info(int total, int current, int minutes, int seconds, int format, bool repeat_one) {
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    // In recorder mode the minutes and seconds are the recording time, so the library totals and
    // the player's clock must not take them over.
    if (media_mode() == MODE_RECORDER) {
        if (st->recording) st->rec_time->set_text(clock_text(minutes, seconds));
        return;
    }
    st->total = total;
    const int state = media_state();
    // Compared before current is overwritten below, otherwise a change could never be seen.
    if ((state == STATE_PLAYING || state == STATE_PAUSED) && current != st->current)
        std::printf("song change: %d\n", current);
    st->current = current;
    st->current_label->set_text(QString::number(current));
    st->total_label->set_text(QString::number(total));
    st->scan_total_label->set_text(QString::number(total));
    // Tells time_info that the minute has already moved on, so it does not add another.
    if (minutes != st->minutes) st->minute_from_info = true;
    st->minutes = minutes;
    st->seconds = seconds;
    st->time_now->set_text(clock_text(minutes, seconds));
    show_format(st, format);
    show_repeat(st, repeat_one);
    // Comes last because scan_due and player_scan_begin both read the total stored above.
    if (scan_due(st)) player_scan_begin(st);
}

void time_info(int seconds, int total_minutes, int total_seconds, uint32_t file_id, uint32_t) {
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    // The new id is stored first, since player_show_playing searches the library for playing_id.
    if (file_id != st->playing_id) {
        st->playing_id = file_id;
        player_show_playing(st);
    }
    // This callback brings no current minute, so it is derived: with 3:59 stored, a report of 0
    // seconds gives 4:00. The step is skipped if play information changed the minute since the
    // last report.
    if (seconds == 0 && st->seconds == 59 && !st->minute_from_info) ++st->minutes;
    st->minute_from_info = false;
    st->seconds = seconds;
    st->total_minutes = total_minutes;
    st->total_seconds = total_seconds;
    const int length = total_seconds + total_minutes * 60;
    // Whole percent, rounded down: 1:30 of 4:00 is 90 * 100 / 240 = 37. A zero length would divide
    // by zero, so the bar then keeps its value.
    if (length != 0) st->progress->set_value((seconds + st->minutes * 60) * 100 / length);
    st->time_now->set_text(clock_text(st->minutes, st->seconds));
    st->time_total->set_text(clock_text(total_minutes, total_seconds));
}

// Ignores the payload and asks the service for its state instead.
void status(const uint8_t*, int) {
    ScrPlayerState* st = scr_player_current();
    if (!st) return;
    player_show_playing_state(st, media_state() == STATE_PLAYING);
    player_follow(st);
}

void file_found(const media_node* folder, const char* name, uint32_t file_id, int, bool first) {
    if (ScrPlayerState* st = scr_player_current()) player_file_found(st, folder ? folder->name : "", name, file_id, first);
}

void scan_finished(int count, int reason) {
    std::printf("scan finished! count: %d    err: %d\n", count, reason);
    if (ScrPlayerState* st = scr_player_current()) player_scan_ended(st, count);
}

}  // namespace

void scr_player_register_media() {
    media_callbacks cb{};
    cb.disk_attached = disk_attached;
    cb.disk_removed = disk_removed;
    cb.mode_changed = mode_changed;
    cb.state_changed = state_changed;
    cb.bt_changed = bt_changed;
    cb.play_info = play_info;
    cb.time_info = time_info;
    cb.status = status;
    cb.file_found = file_found;
    cb.scan_finished = scan_finished;
    media_register(cb);
}

void player_scan_begin(ScrPlayerState* st) {
    // Blocks scan_due until player_scan_ended, which lifts the block only while a disk is
    // attached.
    st->scan_blocked = true;
    player_refresh(st);
    // player_refresh has just set these labels to 0, but st->total still holds the device's
    // number.
    for (KLabel* l : {st->total_label, st->scan_total_label}) l->set_text(QString::number(st->total));
    media_scan_start();
    st->scan_counter->show();
    st->spin_timer.start(SPIN_MS);
}

void player_scan_spin(ScrPlayerState* st) {
    // The angle wraps from 345 to 0, so a full turn takes 24 steps.
    st->refresh_angle = (st->refresh_angle + SPIN_STEP) % 360;
    st->refresh_icon->set_angle(st->refresh_angle);
}

void player_scan_ended(ScrPlayerState* st, int count) {
    // Storing the count is what keeps scan_due quiet until the device reports a different total.
    st->scanned = count;
    st->scan_counter->hide();
    st->spin_timer.stop();
    st->refresh_angle = 0;
    st->refresh_icon->set_angle(0);
    if (st->disk_attached) st->scan_blocked = false;
}

// Feeds the present status through the callbacks' own handlers, which look up the current page
// themselves.
void player_sync_status(ScrPlayerState*) {
    state_changed(media_state());
    bt_changed(media_bt_connected(), media_bt_playing());
}

void player_show_playing_state(ScrPlayerState* st, bool playing) {
    // Status reports repeat, and without this test each would set the picture and start or stop
    // the disc again.
    if (playing == st->playing) return;
    st->playing = playing;
    st->play->set_picture(playing ? QStringLiteral("0:res/media/png_icon_pause.png")
                                  : QStringLiteral("0:res/media/png_icon_play.png"));
    playing ? wdg_disc_play(st->disc) : wdg_disc_stop(st->disc);
}

// Acts on the last reported state. The icon does not change here but when a later status reports
// the new state.
void player_play_clicked(ScrPlayerState* st) { st->playing ? media_pause() : media_play(); }

void player_refresh_clicked(ScrPlayerState* st) {
    // Clearing resets scanned to 0, so a later play information can find a scan due; the click
    // itself starts none.
    if (!media_scanning()) player_refresh(st);
}
