/*
 * Connects the media player page to the pager through its descriptor: create makes the record and
 * widgets, show refreshes texts and source and claims the player, and later parameters and in-use
 * changes are passed on. The page host owns the record; live_state is a plain pointer to it for
 * callers that have no page at hand.
 */
#include "scr_player.h"

#include <QObject>

#include "media/media.h"
#include "scr_player_parts.h"
#include "scr_player_state.h"
#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_toast.h"

namespace {

ScrPlayerState* live_state = nullptr;

ScrPlayerState* state_of(KObject* page) { return scr_page_state<ScrPlayerState>(page); }

// Needs st->page set, as it is the context of the connections. Three timers fire once per start;
// the spin and claim timers keep Qt's repeating default.
void start_timers(ScrPlayerState* st) {
    st->touch_timer.setSingleShot(true);
    st->tap_timer.setSingleShot(true);
    st->found_frame.setSingleShot(true);
    QObject::connect(&st->found_frame, &QTimer::timeout, st->page, [st] { player_show_found(st); });
    QObject::connect(&st->touch_timer, &QTimer::timeout, st->page, [st] { player_touch_over(st); });
    QObject::connect(&st->tap_timer, &QTimer::timeout, st->page, [st] { player_tap_over(st); });
    QObject::connect(&st->spin_timer, &QTimer::timeout, st->page, [st] { player_scan_spin(st); });
    QObject::connect(&st->claim_timer, &QTimer::timeout, st->page, [st] { player_claim_tick(st); });
}

void player_create(KObject* page, int) {
    // Valid because the pager makes its pages as ScrPageHost.
    auto* host = static_cast<ScrPageHost*>(page);
    auto* st = new ScrPlayerState;
    host->state.reset(st);
    st->page = page;
    player_build(st, page);
    start_timers(st);
    st->scan_counter->hide();
    st->disk_attached = media_storage() == 2;
    // Set after the build, so scr_player_current() does not give out a page whose widgets are
    // still missing.
    live_state = st;
    player_sync_status(st);
}

void player_show(KObject* page) {
    ScrPlayerState* st = state_of(page);
    player_translate(st);
    wdg_toast_hide();
    player_show_device_source(st);
    player_claim(st);
}

void player_param(KObject* page, int type) { player_set_source(state_of(page), type); }

void player_param_changed(KObject* page, uint16_t slot, uint16_t, uint8_t) {
    if (slot == SLOT_MEDIA_IN_USE) player_in_use_changed(state_of(page));
}

}  // namespace

// The comparison keeps an older record from clearing the pointer to a newer one.
ScrPlayerState::~ScrPlayerState() {
    if (live_state == this) live_state = nullptr;
}

ScrPlayerState* scr_player_current() { return live_state; }

const scr_page_desc scr_player_desc = {
    SCR_PAGE_PLAYER, "player", player_create,        nullptr, player_show, player_param,
    nullptr,         nullptr,  player_param_changed, nullptr, nullptr,
};
