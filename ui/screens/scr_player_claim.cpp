/*
 * Decides whether this client may hold the media player, by comparing the owner and client
 * identities kept in shared slots. A claim marks the player as ours, raises the in-use flag and
 * starts a one-second timer. The tick then renews the flag or drops it and stops the timer, while
 * a change of owner takes the claim away and raises the notice.
 */
#include "core/dc_store.h"
#include "media/media.h"
#include "scr_nav.h"
#include "scr_player.h"
#include "scr_player_parts.h"
#include "scr_player_state.h"
#include "ui/kit/kobject.h"

// Owning the device's media player: this client claims it through the in-use
// flag while its page is shown or a scan runs.

namespace {

constexpr int CLAIM_MS = 1000;
constexpr uint16_t OWNED = 0x8000;  // slot 3076: somebody owns the player
constexpr int IDENTITY_WORDS = 4;

// root -> home -> brief_cont -> player.
bool page_shown(const ScrPlayerState* st) {
    const ScrCurrentPage home = scr_current_page(scr_root(), 0);
    if (!home.page || home.page != scr_home()) return false;
    const ScrCurrentPage frame = scr_current_page(home.page, 0);
    if (!frame.desc || frame.desc->id != SCR_PAGE_BRIEF_CONT) return false;
    return scr_current_page(frame.page, 0).page == st->page;
}

void show_notice(ScrPlayerState* st) {
    st->notice->show();
    st->notice->raise();
}

}  // namespace

// Free also covers being owned by this client: all four identity words must match. The top bit is
// masked out of the first word, so owner 0x8012 matches client 0x0012.
bool media_player_free() {
    const uint16_t owner = dc_get(SLOT_MEDIA_OWNER);
    if (!(owner & OWNED) || dc_get(SLOT_MEDIA_IN_USE) == 0) return true;
    if ((owner & ~OWNED) != (dc_get(SLOT_MEDIA_CLIENT) & ~OWNED)) return false;
    for (int i = 1; i < IDENTITY_WORDS; ++i)
        if (dc_get(uint16_t(SLOT_MEDIA_OWNER + i)) != dc_get(uint16_t(SLOT_MEDIA_CLIENT + i))) return false;
    return true;
}

void player_claim(ScrPlayerState* st) {
    if (!media_player_free()) return show_notice(st);
    st->ours = true;
    st->notice->hide();
    dc_set_quiet(SLOT_MEDIA_IN_USE, 1);
    if (!st->claim_timer.isActive()) st->claim_timer.start(CLAIM_MS);
}

void player_claim_tick(ScrPlayerState* st) {
    if (page_shown(st) || media_scanning()) return dc_set_quiet(SLOT_MEDIA_IN_USE, 1);
    dc_set_quiet(SLOT_MEDIA_IN_USE, 0);
    st->claim_timer.stop();
}

void player_in_use_changed(ScrPlayerState* st) {
    // Requiring ours shows the notice only when a held player is lost.
    if (media_player_free() || !st->ours) return;
    st->ours = false;
    show_notice(st);
    st->claim_timer.stop();
}
