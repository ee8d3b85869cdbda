#include <random>

#include "device_fixture.h"

namespace {

// Random payloads of every type the device knows, under the sanitizers: no
// read outside a buffer, and every answer a whole frame that fits the link.
TEST(Robustness, RandomPayloadsOfEveryTypeGiveOnlyWholeFrames) {
    const uint8_t types[] = {0, 1, 3, 4, 6, 16, 17, 46, 47, 56, 57, 58, 90, 91, 92, 93, 94, 99, 106, 107};
    const char text_alphabet[] = "=\n\r CMDPWLOKNE";
    std::mt19937 rng(2024);
    SimDevice device{SimIdentity{}};
    for (int round = 0; round < 20000; ++round) {
        const uint8_t type = types[rng() % std::size(types)];
        Bytes payload(rng() % (FRAME_MAX_PAYLOAD + 1));
        const bool text = type == 57 || type == 58;
        for (uint8_t& b : payload)
            b = text ? uint8_t(text_alphabet[rng() % (sizeof text_alphabet - 1)])
                     : uint8_t(rng() % 4 ? rng() % 20 : rng());
        SimOutput out;
        Bytes frame = frame_of(type, payload);
        device.handle(frame.data(), int(frame.size()), out);
        for (const SimFrame& f : out.frames) {
            ASSERT_LE(f.bytes.size(), size_t(FRAME_BUFFER_SIZE));
            ASSERT_TRUE(link_frame_exact(f.bytes.data(), f.bytes.size())) << "type " << int(type);
        }
    }
}

}  // namespace
