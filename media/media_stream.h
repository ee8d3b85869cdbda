#pragma once
#include <cstddef>
#include <cstdint>

#include "media/listing_frame.h"

// The 512-byte stream that listing frames arrive in, in pieces of stream
// status frames.

constexpr size_t MEDIA_STREAM_SIZE = 512;

void media_stream_clear();
bool media_stream_empty();
// Bytes that do not fit are dropped (all of the piece).
void media_stream_push(const uint8_t* bytes, size_t n);
// Takes the next listing frame with a good checksum into out and returns its
// length; 0 while none is complete. A frame still arriving is waited for and
// never searched for inner frames. Bytes before a start byte are dropped on
// the way, and so is a start byte that proves false (a length over
// LISTING_FRAME_MAX, a bad checksum), so the search goes on at the next byte
// and no good frame behind it is lost.
size_t media_stream_take(uint8_t out[LISTING_FRAME_MAX]);
