#include <fcntl.h>
#include <stdlib.h>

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
