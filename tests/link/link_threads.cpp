// The link's own threads sleep until there is something to do: no data, no
// wake-ups; closing the link ends them.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "link/frame_bytes.h"
#include "link_fixture.h"

namespace {

// Context switches of every thread of this process whose name starts with "link-",
// and how many there are.
struct LinkThreads {
    int count = 0;
    long switches = 0;
    // Comparing both fields catches a thread that ran as well as one that came or went.
    bool operator==(const LinkThreads&) const = default;
};

// Walks the kernel's list of this process's threads. If the list can't be opened the result is
// zero threads, which fails the count check in expect_idle_threads instead of passing unnoticed.
LinkThreads link_threads() {
    LinkThreads threads;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return threads;
    while (dirent* task = readdir(tasks)) {
        const std::string dir = std::string("/proc/self/task/") + task->d_name;
        std::string name;
        std::getline(std::ifstream(dir + "/comm"), name);
        if (name.rfind("link-", 0) != 0) continue;
        ++threads.count;
        std::ifstream status(dir + "/status");
        // The search text matches both the voluntary and the nonvoluntary line, and the two are
        // added up. stol skips the blank after the colon.
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                threads.switches += std::stol(line.substr(line.find(':') + 1));
    }
    closedir(tasks);
    return threads;
}

void idle_for_a_while() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

class LinkThreadTest : public UdpDeviceTest {
protected:
    // Once the threads have handled one frame, they stay still while nothing comes.
    void expect_idle_threads(int count) {
        // A delivered frame proves that the receiving side is up before anything is measured.
        ASSERT_TRUE(eventually([&] {
            link_poll();
            return rx_queue().count() > 0;
        }));
        // The first pause lets the work on that frame settle, the second is the measured one. A
        // thread that polled every 100 ms would switch about three times in it and fail the
        // comparison.
        idle_for_a_while();
        const LinkThreads before = link_threads();
        EXPECT_EQ(before.count, count);
        idle_for_a_while();
        EXPECT_EQ(link_threads(), before) << "a link thread woke without data";
        // The count is read straight after the call, so link_close has to wait for its threads to
        // end. TearDown closes the link a second time.
        link_close();
        EXPECT_EQ(link_threads().count, 0);
    }
    const Bytes frame = frame_of(6, {0, 1, 0, 1});
};

TEST_F(LinkThreadTest, UdpReceiveThreadSleepsUntilData) {
    // The hello tells the device where to answer: recvfrom takes the link's address from it.
    link_send_hello();
    sockaddr_in program{};
    socklen_t len = sizeof program;
    uint8_t hello[16];
    ASSERT_TRUE(readable(device, 1000));
    recvfrom(device, hello, sizeof hello, 0, reinterpret_cast<sockaddr*>(&program), &len);
    sendto(device, frame.data(), frame.size(), 0, reinterpret_cast<const sockaddr*>(&program), sizeof program);
    expect_idle_threads(1);
}

TEST_F(LinkThreadTest, SerialThreadsSleepUntilData) {
    const int pty = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(pty, 0);
    ASSERT_EQ(grantpt(pty), 0);
    ASSERT_EQ(unlockpt(pty), 0);
    // SetUp has already opened the link over UDP, and link_open switches it to serial. The count
    // of 2 covers every thread named "link-", so a UDP thread left running would show.
    link_config.type = LINK_SERIAL;
    link_config.serial_port = ptsname(pty);
    testing::internal::CaptureStdout();
    link_open();
    testing::internal::GetCapturedStdout();
    link_send(frame.data(), frame.size());
    ASSERT_EQ(write(pty, frame.data(), frame.size()), ssize_t(frame.size()));
    expect_idle_threads(2);
    close(pty);
}

}  // namespace
