// Receive-side throughput: the frame parser over a long mixed stream pushed through
// the 1024-byte receive queue, beside a plain memcpy of the same bytes, and the CRC.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "link/frame.h"
#include "link/frame_parser.h"
#include "link/rx_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t STREAM_SIZE = 1 << 20;

// The random payload is written into the frame buffer from byte 3 on, and link_frame_build gets
// that same place as its source, so no second buffer is needed.
void append_frame(Bytes& stream, std::mt19937& rng, bool break_crc) {
    static const uint8_t types[] = {3, 6, 37, 96, 99, 57, 113};
    // sizeof counts the entries here only because each is one byte wide.
    const uint8_t type = types[rng() % sizeof types];
    // Mostly entry lists of 1..60 entries, some texts of any length.
    const int len = (type == 57 || type == 113) ? int(rng() % (FRAME_MAX_PAYLOAD + 1)) : 4 * int(1 + rng() % 60);
    uint8_t frame[FRAME_BUFFER_SIZE];
    for (int i = 0; i < len; ++i) frame[3 + i] = uint8_t(rng());
    const int n = link_frame_build(frame, sizeof frame, type, frame + 3, len);
    // XOR with a non-zero constant changes the last byte whatever it was, so the built frame never
    // survives by chance.
    if (break_crc) frame[n - 1] ^= 0x5A;
    stream.insert(stream.end(), frame, frame + n);
}

// About 1 MB: 85 % valid frames, 8 % frames with a wrong CRC, 7 % runs of random bytes.
const Bytes& mixed_stream() {
    static const Bytes stream = [] {
        // The fixed seed gives every run and every benchmark here the same bytes, which keeps
        // their figures comparable.
        std::mt19937 rng(7);
        Bytes s;
        while (s.size() < STREAM_SIZE) {
            // 0..6 draws noise, 7..14 a broken frame, 15..99 a valid one; the last piece goes in
            // whole, so the stream may end a little past STREAM_SIZE.
            const unsigned kind = rng() % 100;
            if (kind < 7) {
                for (unsigned i = 0, n = 1 + rng() % 64; i < n; ++i) s.push_back(uint8_t(rng()));
            } else {
                append_frame(s, rng, kind < 15);
            }
        }
        return s;
    }();
    return stream;
}

// Block lengths of 1..max bytes covering the stream, drawn once.
std::vector<size_t> blocks_of(size_t total, size_t max) {
    // max must not be 0, as it is the divisor below. The last block is cut to what is left, so the
    // lengths add up to total exactly.
    std::mt19937 rng(11);
    std::vector<size_t> blocks;
    for (size_t at = 0; at < total;) {
        const size_t n = std::min<size_t>(total - at, 1 + rng() % max);
        blocks.push_back(n);
        at += n;
    }
    return blocks;
}

void BM_FrameNext(benchmark::State& state) {
    const Bytes& stream = mixed_stream();
    const std::vector<size_t> blocks = blocks_of(stream.size(), size_t(state.range(0)));
    uint8_t out[FRAME_BUFFER_SIZE];
    int64_t frames = 0;
    for (auto _ : state) {
        // A new queue each pass keeps an unfinished tail of the stream from running into its
        // start.
        RxQueue queue;
        const uint8_t* at = stream.data();
        for (size_t n : blocks) {
            queue.push(at, n);
            at += n;
            // Taking frames after each push makes room for the next block.
            link_frames_take(queue, out, sizeof out, [&](int len, const uint8_t*) { frames += len > 0; });
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
    // frames adds up over all iterations; kIsRate turns it into frames per second.
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
// Serial-like small reads and datagram-like blocks.
BENCHMARK(BM_FrameNext)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state) {
    const Bytes& stream = mixed_stream();
    Bytes copy(stream.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_Crc16(benchmark::State& state) {
    const Bytes& stream = mixed_stream();
    const size_t block = size_t(state.range(0));
    // Rounded down to whole blocks so the last call stays inside the stream: 1048580 bytes in
    // blocks of 9 give 1048572, leaving 8 out.
    const size_t whole = stream.size() / block * block;
    for (auto _ : state) {
        // Folding each CRC into one used value keeps the calls from being optimized away.
        uint16_t sum = 0;
        for (size_t at = 0; at < whole; at += block) sum ^= link_crc16(stream.data() + at, block);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(whole));
}
BENCHMARK(BM_Crc16)->Arg(9)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
