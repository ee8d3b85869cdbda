// The real kelvora-sim over real sockets: a loopback address of this test's
// own, ephemeral ports, and bounded waits everywhere.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "link/frame_bytes.h"
#include "link/frame_parser.h"
#include "sim_process.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string own_address() { return "127.0.0." + std::to_string(20 + getpid() % 200); }

// One end of a link to the simulator, with its own receive stream.
class Link {
public:
    explicit Link(int fd) : fd_(fd) {}
    ~Link() {
        if (fd_ >= 0) close(fd_);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    static int udp(const std::string& address, unsigned port) { return connected(SOCK_DGRAM, address, port); }
    static int tcp(unsigned port) { return connected(SOCK_STREAM, "127.0.0.1", port); }

    bool open() const { return fd_ >= 0; }
    // A failed ASSERT leaves only this method; the calling test goes on.
    void send(const Bytes& frame) { ASSERT_EQ(write(fd_, frame.data(), frame.size()), ssize_t(frame.size())); }
    // The next frame of the type, skipping others (media status comes on its own); empty after timeout_ms.
    Bytes next(uint8_t type, int timeout_ms = 2000) {
        // One deadline covers the whole call, so a steady flow of other frames can't prolong the
        // wait.
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        uint8_t frame[FRAME_BUFFER_SIZE];
        for (;;) {
            // Frames already received are used up before waiting, because one read may bring
            // several. Zero means no further frame is ready, and negative results are passed over.
            // Frames behind the returned one stay in rx_ for the next call.
            for (int n; (n = link_frame_next(rx_, frame, sizeof frame, false)) != 0;)
                if (n > 0 && frame[2] == type) return Bytes(frame, frame + n);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd p{fd_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, int(left)) <= 0) return {};
            uint8_t buf[RX_QUEUE_SIZE];
            // Reading no more than the free room keeps the push below from overfilling the queue.
            ssize_t got = read(fd_, buf, rx_.capacity() - rx_.count());
            if (got <= 0) return {};
            rx_.push(buf, size_t(got));
        }
    }

private:
    static int connected(int kind, const std::string& address, unsigned port) {
        int fd = socket(AF_INET, kind, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, address.c_str(), &a.sin_addr);
        // Connecting a datagram socket sends nothing but fixes the peer, so write() and read()
        // serve UDP and TCP alike.
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
        if (fd >= 0) close(fd);
        return -1;
    }

    int fd_;
    RxQueue rx_;
};

// Runs the simulator to its end through a shell with a time limit; its exit status and output.
int run_to_end(const std::string& args, std::string& output) {
    // The shell interprets args, so callers can use quotes and redirections. Error output is
    // merged in, as tests look for messages there. A run that exceeds ten seconds is ended by
    // timeout and doesn't return the expected status.
    const std::string line = "timeout 10 " KELVORA_SIM_PATH " " + args + " 2>&1";
    FILE* p = popen(line.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    const int status = pclose(p);
    // The exit status is meaningful only after a normal end; a run killed by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Process, UdpAndTcpClientsShareOneDataCenter) {
    const std::string address = own_address();
    SimProcess sim(
        {"--address", address, "--udp-port", "0", "--tcp-port", "0", "--name", "E2E-SIM", "--resend-changes"});
    ASSERT_TRUE(sim.ready());
    ASSERT_NE(sim.tcp_port(), 0u);
    Link udp(Link::udp(address, sim.udp_port()));
    Link tcp(Link::tcp(sim.tcp_port()));
    ASSERT_TRUE(udp.open() && tcp.open());

    udp.send(frame_of(0, {0}));
    EXPECT_EQ(udp.next(0), frame_of(0, {0, 0xE0, 0x01, 0x21, 0, 'E', '2', 'E', '-', 'S', 'I', 'M'}));
    tcp.send(frame_of(6, {0x00, 0x4C}));
    // A reply with one entry has 3 + 4 + 2 = 9 bytes.
    EXPECT_EQ(tcp.next(6).size(), 9u);
    EXPECT_EQ(sim.command("clients"), "clients 2");

    udp.send(frame_of(3, {0x00, 0x4C, 0x03, 0x84}));
    // Slot 0x004C is 76 and 0x0384 is 900. The writer gets its own type 3 back, while the other
    // client gets type 37.
    EXPECT_EQ(udp.next(3), frame_of(3, {0x00, 0x4C, 0x03, 0x84}));
    const Bytes change = frame_of(37, {0x00, 0x4C, 0x03, 0x84});
    EXPECT_EQ(tcp.next(37), change);
    // Without this echo the simulator would repeat the change, and the repeat could arrive in
    // place of the frame expected further down.
    tcp.send(change);  // echoed, as the program does
    EXPECT_EQ(sim.command("get 76"), "value 76 900");

    // A value set by command has no sender, so both clients must receive it.
    EXPECT_EQ(sim.command("set 77 5"), "ok");
    const Bytes set = frame_of(37, {0x00, 0x4D, 0x00, 0x05});
    EXPECT_EQ(udp.next(37), set);
    EXPECT_EQ(tcp.next(37), set);
    tcp.send(set);
    EXPECT_EQ(udp.next(37), set) << "not echoed, so sent again";
    // 400 ms is longer than two waits of 150 ms, so a repeat would have shown up.
    EXPECT_TRUE(tcp.next(37, 400).empty()) << "echoed, so not again";
    EXPECT_EQ(sim.dump().size(), 3413u);
    EXPECT_EQ(sim.command("bogus"), "error unknown command");
    EXPECT_EQ(sim.command("setting ETH_NETMASK"), "setting ETH_NETMASK 255.0.0.0");
    EXPECT_EQ(sim.command("setting NOPE"), "error unknown setting");
}

TEST(Process, ChangeFramesGoOutOnceByDefault) {
    const std::string address = own_address();
    SimProcess sim({"--address", address, "--udp-port", "0", "--no-tcp"});
    ASSERT_TRUE(sim.ready());
    Link udp(Link::udp(address, sim.udp_port()));
    // UDP has no connection to accept, so the simulator learns the client's address from this
    // first frame. Only then can the set command reach it.
    udp.send(frame_of(0, {0}));
    ASSERT_FALSE(udp.next(0).empty());
    EXPECT_EQ(sim.command("set 77 5"), "ok");
    EXPECT_EQ(udp.next(37), frame_of(37, {0x00, 0x4D, 0x00, 0x05}));
    // 600 ms spans four waits of 150 ms, the interval used when resending is on.
    EXPECT_TRUE(udp.next(37, 600).empty()) << "not echoed, yet not sent again";
}

TEST(Process, SerialLinkAnswersAndAsksForSlotZero) {
    SimProcess sim({"--address", own_address(), "--udp-port", "0", "--no-tcp", "--serial", "--serial-question", "100"});
    ASSERT_TRUE(sim.ready());
    ASSERT_FALSE(sim.serial_path().empty());
    // O_NOCTTY keeps the serial terminal from becoming the controlling terminal of the test.
    Link serial(::open(sim.serial_path().c_str(), O_RDWR | O_NOCTTY));
    ASSERT_TRUE(serial.open());
    serial.send(frame_of(46, {3}));
    EXPECT_EQ(serial.next(46), frame_of(46, {3}));

    // The question is an ordinary read of slot 0, seven bytes long.
    EXPECT_EQ(serial.next(6), Bytes({0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5}));
    // The answer carries slot 0 with value 0. Taken as a read of two slots it would bring a reply
    // of 3 + 8 + 2 = 13 bytes.
    serial.send({0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13});
    serial.send(frame_of(6, {0x00, 0x4C}));  // a real read after the answer
    Bytes reply;
    // Questions keep coming and have type 6 as well, so this loop passes over them until the
    // nine-byte reply arrives or a wait runs out with an empty result.
    while (!(reply = serial.next(6)).empty() && reply.size() != 9) {}
    EXPECT_EQ(reply.size(), 9u) << "the read is answered, the answer to the question is not";
    EXPECT_EQ(sim.command("question").rfind("question asked ", 0), 0u);
    EXPECT_NE(sim.command("question").find(" answered 1"), std::string::npos);
}

// 10 bits a byte: a 60-slot reply (245 bytes) needs 255 ms at 9600 bit/s.
TEST(Process, SerialRepliesLeaveAtTheLineRate) {
    SimProcess sim({"--address", own_address(), "--udp-port", "0", "--no-tcp", "--serial", "--serial-question", "0",
                    "--baud", "9600"});
    ASSERT_TRUE(sim.ready());
    Link serial(::open(sim.serial_path().c_str(), O_RDWR | O_NOCTTY));
    ASSERT_TRUE(serial.open());
    Bytes slots;
    // 60 slots of two bytes make a request of 3 + 120 + 2 = 125 bytes.
    for (uint8_t s = 100; s < 160; ++s) slots.insert(slots.end(), {0, s});
    const auto start = Clock::now();
    serial.send(frame_of(6, slots));  // 125 bytes in: 130 ms
    EXPECT_EQ(serial.next(6, 5000).size(), 245u);
    // 130 ms for the request and 255 ms for the reply add up to 385 ms; the limit leaves 15 ms for
    // rounding.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(370));
    const std::string traffic = sim.command("traffic");
    EXPECT_EQ(traffic.rfind("traffic 125 ", 0), 0u) << traffic;  // out: the reply and the media status
    // The last entry shows that one frame of type 6 was counted.
    EXPECT_EQ(traffic.substr(traffic.size() - 4), " 6:1") << traffic;
}

TEST(Process, MetersFlowToAClientThatAsksForThem) {
    const std::string address = own_address();
    SimProcess sim({"--address", address, "--udp-port", "0", "--no-tcp"});
    ASSERT_TRUE(sim.ready());
    Link udp(Link::udp(address, sim.udp_port()));
    // Slot 2 is read just once. The reply comes first, and type 37 frames must then follow without
    // another request.
    udp.send(frame_of(6, {0x00, 0x02}));
    EXPECT_FALSE(udp.next(6).empty());
    EXPECT_FALSE(udp.next(37, 1000).empty());
}

TEST(Process, TakenTcpPortLeavesTcpOff) {
    int taken = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, so the kernel picks a free one, which getsockname()
    // reports below.
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    socklen_t len = sizeof a;
    getsockname(taken, reinterpret_cast<sockaddr*>(&a), &len);
    {
        // The inner block ends the simulator while the port is still held, so it is taken during
        // the whole run.
        SimProcess sim(
            {"--address", own_address(), "--udp-port", "0", "--tcp-port", std::to_string(ntohs(a.sin_port))});
        EXPECT_TRUE(sim.ready());
        // Port 0 says that TCP is off; the simulator still becomes ready and serves UDP.
        EXPECT_EQ(sim.tcp_port(), 0u);
    }
    close(taken);
}

TEST(Process, RefusesAnAddressOutsideLoopback) {
    std::string output;
    EXPECT_EQ(run_to_end("--address 192.168.1.10 --udp-port 0 --no-tcp", output), 2);
    // The message must name the permitted range, and "ready" must not appear, as the refusal comes
    // before serving starts.
    EXPECT_NE(output.find("127.0.0.0/8"), std::string::npos) << output;
    EXPECT_EQ(output.find("ready"), std::string::npos);
}

TEST(Process, EndsWithStandardInputWhenAsked) {
    std::string output;
    // Reading /dev/null ends at once, so the simulator stops by itself with status 0. The output
    // also shows that --cmd runs before the ready line is printed.
    EXPECT_EQ(run_to_end(
                  "--address " + own_address() + " --udp-port 0 --no-tcp --cmd 'get 2767' --stdin-eof-quit < /dev/null",
                  output),
              0);
    EXPECT_NE(output.find("value 2767 1200\nready udp="), std::string::npos) << output;
}

}  // namespace
