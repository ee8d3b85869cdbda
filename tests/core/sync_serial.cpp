#include <fcntl.h>
#include <stdlib.h>

#include <algorithm>

#include "sync_fixture.h"

// Over serial the device asks for slot 0; the program answers at once and
// takes the question for nothing else.
class SyncSerialTest : public SyncTest {
protected:
    int pty = -1;

    void SetUp() override {
        SyncTest::SetUp();
        link_close();
        pty = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(pty, 0);
        ASSERT_EQ(grantpt(pty), 0);
        ASSERT_EQ(unlockpt(pty), 0);
        link_config.type = LINK_SERIAL;
        link_config.serial_port = ptsname(pty);
        testing::internal::CaptureStdout();  // the port's open message
        link_open();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        SyncTest::TearDown();
        if (pty >= 0) close(pty);
    }
    // Bytes the program wrote to the port, waiting up to polls x 10 ms for at least n.
    Bytes written(size_t n, int polls = 200) {
        Bytes got;
        for (int i = 0; i < polls && got.size() < n; ++i) {
            pollfd p{pty, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            uint8_t buf[256];
            ssize_t r = read(pty, buf, sizeof buf);
            if (r > 0) got.insert(got.end(), buf, buf + r);
        }
        return got;
    }
    void from_device(const Bytes& bytes) {
        woken = false;
        ASSERT_EQ(write(pty, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        for (int i = 0; i < 2000 && !woken; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(woken);
        dc_service();
    }
};

TEST_F(SyncSerialTest, SlotZeroQuestionIsAnsweredAndNotTakenAsValues) {
    dc_store_raw(0, 7);
    from_device({0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5});
    EXPECT_EQ(written(9), (Bytes{0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13}));
    EXPECT_TRUE(sync_online());
    EXPECT_EQ(dc_get(0), 7);
    EXPECT_TRUE(announced.empty());

    from_device(frame_of(6, entries_payload({{0, 9}})));  // a real reply for slot 0
    EXPECT_EQ(dc_get(0), 9);
    EXPECT_TRUE(written(1, 20).empty());
}

// The device at the port's wire rate, on the driven clock: a request is taken
// once its bytes have crossed the wire, and the replies leave one after
// another on the line back (10 bits a byte).
TEST_F(SyncSerialTest, FullReadAtTheWireRateAsksEverySlotOnceAndKeepsTheLineBusy) {
    ASSERT_EQ(fcntl(pty, F_SETFL, fcntl(pty, F_GETFL) | O_NONBLOCK), 0);
    for (int speed : {128000, 19200}) {
        SCOPED_TRACE(speed);
        link_config.serial_speed = speed;
        auto wire_ms = [speed](size_t bytes) {
            return uint32_t((bytes * 10 * 1000 + size_t(speed) - 1) / size_t(speed));
        };
        dc_resync();
        dc_scene_name_reads().clear();
        dc_channel_name_reads().clear();
        const uint32_t start = now;
        uint32_t line_free = now, reply_ms = 0;
        int requests = 0;
        Bytes rx;
        std::vector<std::pair<uint32_t, Bytes>> replies;  // when fully sent, frame
        while (!(dc_read_marks().slot_3412_seen && !dc_pending_reads().any()) && now - start < 120000) {
            round(2);
            for (uint8_t buf[512];;) {
                ssize_t r = read(pty, buf, sizeof buf);
                if (r <= 0) break;
                rx.insert(rx.end(), buf, buf + r);
            }
            while (rx.size() >= 2 && rx.size() >= size_t(rx[1]) + 2) {
                Bytes f(rx.begin(), rx.begin() + rx[1] + 2);
                rx.erase(rx.begin(), rx.begin() + rx[1] + 2);
                if (f[2] != 6) continue;
                ++requests;
                Entries values;
                for (uint16_t s : read_slots_of(f)) values.emplace_back(s, s == SLOT_PANEL_LOCK ? 0 : 7);
                Bytes reply = frame_of(6, entries_payload(values));
                line_free = std::max(now + wire_ms(f.size()), line_free) + wire_ms(reply.size());
                reply_ms += wire_ms(reply.size());
                replies.emplace_back(line_free, reply);
            }
            while (!replies.empty() && int32_t(now - replies.front().first) >= 0) {
                from_device(replies.front().second);
                replies.erase(replies.begin());
            }
        }
        EXPECT_EQ(requests, 57);
        EXPECT_LE(now - start, reply_ms * 3 / 2) << "wire minimum " << reply_ms << " ms";
    }
}
