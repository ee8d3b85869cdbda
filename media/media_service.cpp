/*
 * Runs one service round. The tick is read once and handed down, so the steps of a round agree on
 * the time; after the idle check, a hold-off may end the round early, and otherwise at most one
 * listing frame is taken from the stream and goes either to the scan or to the playing-file
 * callback.
 */
#include "link/app_clock.h"
#include "media/listing_frame.h"
#include "media/media.h"
#include "media/media_command.h"
#include "media/media_log.h"
#include "media/media_registry.h"
#include "media/media_scan.h"
#include "media/media_status.h"
#include "media/media_stream.h"

namespace {

// At most one listing frame per round.
void listing_round(uint32_t now) {
    uint8_t frame[LISTING_FRAME_MAX];
    const size_t len = media_stream_take(frame);
    if (len == 0) {
        media_scan_quiet_round(now);
        return;
    }
    ListingItem item;
    if (!listing_item_parse(frame, len, &item)) return;
    if (item.kind != LISTING_PLAYING_FILE) {
        media_scan_on_item(item, now);
        return;
    }
    media_log(MEDIA_INFO, "got playing file: %s", item.name);
    if (auto fn = media_registered().playing_file) fn(item.name, listing_file_id(item), item.index);
}

}  // namespace

void media_init() {
    media_scan_reset();
    media_status_reset();
    media_registry_clear();
    media_stream_clear();
    media_hold_off_clear();
}

bool media_busy() { return media_hold_off_active() || media_scanning() || !media_stream_empty(); }

void media_service() {
    const uint32_t now = app_tick_ms();
    // Runs ahead of the hold-off switch, so a source gone silent is noticed even in rounds that
    // return early.
    media_status_idle_check(now);
    switch (media_hold_off_check(now)) {
        case MEDIA_HOLDING:
            return;
        // The round that ends a hold-off skips the retry check but still takes a frame.
        case MEDIA_HOLD_ENDED:
            break;
        case MEDIA_HOLD_NONE:
            media_scan_retry_check(now);
            break;
    }
    listing_round(now);
}
