#pragma once
#include <cstdint>

#include "media/listing_frame.h"

// The scanner's side of the service round.

// Forgets a scan without reporting it.
void media_scan_reset();
// Gives up after too many retries; asks again when a request went unanswered.
void media_scan_retry_check(uint32_t now);
// A good listing frame other than a playing-file notice.
void media_scan_on_item(const ListingItem& item, uint32_t now);
// A round without a good listing frame: ends the settling after an empty folder.
void media_scan_quiet_round(uint32_t now);
