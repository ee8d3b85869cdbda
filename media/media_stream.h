#pragma once
#include <cstddef>
#include <cstdint>

#include "media/listing_frame.h"

// The 512-byte stream that listing frames arrive in, in pieces of stream
// status frames.

constexpr size_t MEDIA_STREAM_SIZE = 512;

void media_stream_clear();
// Bytes that do not fit are dropped (all of the piece).
void media_stream_push(const uint8_t* bytes, size_t n);
// Takes the next listing frame with a good checksum into out and returns its
// length; 0 while none is complete. Bytes before a start byte, frames longer
// than LISTING_FRAME_MAX and the start byte of a frame with a bad checksum are
// dropped on the way.
size_t media_stream_take(uint8_t out[LISTING_FRAME_MAX]);
