/*
 * Runs the two command-line passes with made-up arguments and checks exit result, printed text and
 * the global flags they set. The first pass acts on a few options of its own and ignores the rest;
 * the second handles the ordinary switches and rejects unknown ones. Both passes have side effects
 * on globals, files or ports, which the tests prepare beforehand.
 */
#include "core/cmdline.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/app_flags.h"
#include "link/link_config.h"

namespace {

struct PassRun {
    CmdlineExit result;
    std::string out;
};

// Puts a program name in front, as the pass expects in argument 0, and catches what it prints.
PassRun second_pass(std::vector<const char*> args) {
    args.insert(args.begin(), "kelvora");
    testing::internal::CaptureStdout();
    CmdlineExit r = app_cmdline_second_pass(int(args.size()), args.data());
    return {r, testing::internal::GetCapturedStdout()};
}

}  // namespace

TEST(CmdlineSecondPass, OptionsAndValues) {
    struct Case {
        std::vector<const char*> args;
        bool trace_tx, trace_rx, global_bar;
        int log_level;
    } cases[] = {
        {{"-ps", "1", "-pr", "0"}, true, false, false, 0},
        {{"-ps"}, false, false, false, 0},              // a missing value counts as 0
        {{"-log6951", "-3"}, false, false, false, -3},  // the value is consumed, not an option
        {{"-gbar", "7", "file.scn", "-wdc"}, false, false, true, 0},
        {{"-pr", "x"}, false, false, false, 0},  // not a number: 0
        {{"-log6951", "12abc"}, false, false, false, 12},
    };
    for (const Case& c : cases) {
        // The flags are globals, so values left by the previous case would hide a missing write.
        app_flags = AppFlags{};
        link_config.trace_tx = link_config.trace_rx = false;
        PassRun r = second_pass(c.args);
        EXPECT_FALSE(r.result.exit);
        EXPECT_EQ(link_config.trace_tx, c.trace_tx);
        EXPECT_EQ(link_config.trace_rx, c.trace_rx);
        EXPECT_EQ(app_flags.global_bar, c.global_bar);
        EXPECT_EQ(app_flags.log_level, c.log_level);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CmdlineSecondPass, UnknownOptionEndsWithStatusOne) {
    // The rejected option stands last in each list, because the expected message is built from the
    // last argument. After "-gbar 1" the value is used up, so "-3" counts as an option.
    for (auto args : {std::vector<const char*>{"-x"}, {"-gbar", "1", "-3"}, {"-mkdef"}, {"-"}}) {
        PassRun r = second_pass(args);
        EXPECT_TRUE(r.result.exit);
        EXPECT_EQ(r.result.status, 1);
        EXPECT_EQ(r.out, "unknow parameter '" + std::string(args.back()) + "'!\n");
    }
}

TEST(CmdlineFirstPass, SkipsEverythingButItsOwnOptions) {
    const char* args[] = {"kelvora", "-ps", "1", "-x", "name"};
    testing::internal::CaptureStdout();
    CmdlineExit r = app_cmdline_first_pass(5, args);
    // Even "-x", which the second pass rejects, is passed over silently here.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(r.exit);
}

TEST(CmdlineFirstPass, MkdefWritesThePresetFileAndExitsZero) {
    std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/preset.bin";
    // An old file would let the access check succeed without anything being written.
    std::remove(path.c_str());
    // The pass skips "-x" and ends at "-mkdef" with status 0, although "-wdc" follows.
    const char* args[] = {"kelvora", "-x", "-mkdef", "-wdc"};
    CmdlineExit r = app_cmdline_first_pass(4, args);
    EXPECT_TRUE(r.exit);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(access(path.c_str(), R_OK), 0);
}

TEST(CmdlineFirstPass, WdcReportsErrorWhenTheLocalPortIsTaken) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Occupies the local port that "-wdc" needs, which forces its error path; the socket must stay
    // open until the pass has returned.
    a.sin_port = htons(1080);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        // Another program may hold the port already, and then the test cannot set up its own
        // conflict.
        GTEST_SKIP() << "loopback port 1080 is busy";
    }
    const char* args[] = {"kelvora", "-wdc"};
    testing::internal::CaptureStdout();
    CmdlineExit r = app_cmdline_first_pass(2, args);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "waiting datacenter...\nerror!\n");
    // The failure is printed but does not end the program.
    EXPECT_FALSE(r.exit);
    close(fd);
}
