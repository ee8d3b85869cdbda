/*
 * Checks the text side of the simulator: single command lines, the splitting of incoming bytes
 * into lines, and the start options. Tables of good and bad input go through sim_command_parse()
 * and sim_options_parse(), which return success as a bool and give their reason in an error
 * string. SimLineReader stands before the command parser in that chain: it collects bytes until a
 * newline completes a line. Most bad rows lie just past a limit, so changing a range means
 * changing rows here too.
 */
#include "sim/sim_control.h"

#include <gtest/gtest.h>

#include "sim/sim_options.h"

namespace {

// Whole numbers arrive in a and b, fractions in p and q, and free text in text. Fields a command
// doesn't use must come out as 0 or empty, which is why a row spells out all of them. Numbers may
// be hexadecimal: 0x4C is 4 * 16 + 12 = 76. Surrounding blanks and a trailing carriage return are
// accepted, and the path after "usb plug" keeps its inner spaces.
TEST(Control, ParsesEveryCommand) {
    struct Case {
        const char* line;
        SimCommandKind kind;
        long a, b;
        double p, q;
        const char* text;
    } cases[] = {
        {"set 76 900", SimCommandKind::SET, 76, 900, 0, 0, ""},
        {"  set 0x4C 0xFFFF  ", SimCommandKind::SET, 76, 0xFFFF, 0, 0, ""},
        {"get 3412", SimCommandKind::GET, 3412, 0, 0, 0, ""},
        {"dump", SimCommandKind::DUMP, 0, 0, 0, 0, ""},
        {"key 32823", SimCommandKind::KEY, 32823, 0, 0, 0, ""},
        {"fader 15 1200", SimCommandKind::FADER, 15, 1200, 0, 0, ""},
        {"encoder 1 -3", SimCommandKind::ENCODER, 1, -3, 0, 0, ""},
        {"usb plug /some dir/with spaces", SimCommandKind::USB_PLUG, 0, 0, 0, 0, "/some dir/with spaces"},
        {"usb pull", SimCommandKind::USB_PULL, 0, 0, 0, 0, ""},
        {"lock on", SimCommandKind::LOCK, 1, 0, 0, 0, ""},
        {"lock off", SimCommandKind::LOCK, 0, 0, 0, 0, ""},
        {"silence 2500", SimCommandKind::SILENCE, 2500, 0, 0, 0, ""},
        {"loss 0.25 1", SimCommandKind::LOSS, 0, 0, 0.25, 1, ""},
        {"duplicate 0.5", SimCommandKind::DUPLICATE, 0, 0, 0.5, 0, ""},
        {"corrupt 0", SimCommandKind::CORRUPT, 0, 0, 0, 0, ""},
        {"delay 40", SimCommandKind::DELAY, 40, 0, 0, 0, ""},
        {"baud 19200", SimCommandKind::BAUD, 19200, 0, 0, 0, ""},
        {"question", SimCommandKind::QUESTION, 0, 0, 0, 0, ""},
        {"traffic", SimCommandKind::TRAFFIC, 0, 0, 0, 0, ""},
        {"lamps", SimCommandKind::LAMPS, 0, 0, 0, 0, ""},
        {"clients\r", SimCommandKind::CLIENTS, 0, 0, 0, 0, ""},
        {"signal 0 20", SimCommandKind::SIGNAL, 0, 20, 0, 0, ""},
        {"signal 25 -128", SimCommandKind::SIGNAL, 25, -128, 0, 0, ""},
        {"signal 3 off", SimCommandKind::SIGNAL, 3, SIM_SIGNAL_OFF, 0, 0, ""},
        {"setting ETH_IP", SimCommandKind::SETTING, 0, 0, 0, 0, "ETH_IP"},
        {"quit", SimCommandKind::QUIT, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // A new command for each row keeps values of the row before from satisfying the checks.
        SimCommand command;
        std::string error;
        // A refused line ends the test here, since comparing the fields would then mean nothing.
        ASSERT_TRUE(sim_command_parse(c.line, command, error)) << c.line << ": " << error;
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.a, c.a) << c.line;
        EXPECT_EQ(command.b, c.b) << c.line;
        // Exact comparison of doubles works because 0, 0.25, 0.5 and 1 have exact binary forms.
        EXPECT_EQ(command.p, c.p) << c.line;
        EXPECT_EQ(command.q, c.q) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
}

// Several rows are one step past a value accepted above: slot 3413 after 3412, value 65536 after
// 0xFFFF, signal 26 after 25, level 21 after 20 and -129 after -128. Others have too few or too
// many arguments, a word that merely starts like a command ("dumpster"), or a number with
// something behind it ("1x").
TEST(Control, RefusesBadLines) {
    for (const char* line : {"",
                             "sets 1 2",
                             "set 3413 1",
                             "set 1",
                             "set 1 65536",
                             "set 1 2 3",
                             "get -1",
                             "get x",
                             "fader 51 0",
                             "fader 0 16384",
                             "encoder 0 32768",
                             "lock yes",
                             "loss 1.5 0",
                             "loss 0.1",
                             "usb plug",
                             "usb",
                             "silence 600001",
                             "dumpster",
                             "key 1x",
                             "signal 26 0",
                             "signal 0 21",
                             "signal 0 -129",
                             "signal 0",
                             "signal 0 on",
                             "signal off 0"}) {
        SimCommand command;
        std::string error;
        EXPECT_FALSE(sim_command_parse(line, command, error)) << line;
        // A refusal must also give a reason, as the caller has nothing else to show.
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(Control, LineReaderKeepsPartialLinesForLater) {
    SimLineReader reader;
    std::vector<std::string> lines;
    // The count of 8 covers "get 1", the newline and "se"; the last two characters stay in the
    // reader because no newline has ended them.
    reader.feed("get 1\nse", 8, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"get 1"}));
    // The kept "se" and "t 2 3" join to "set 2 3". The second newline yields an empty line, and
    // feed() appends to lines without clearing it, so "get 1" is still there.
    reader.feed("t 2 3\n\n", 7, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"get 1", "set 2 3", ""}));
}

TEST(Control, LineReaderCutsEndlessLines) {
    SimLineReader reader;
    std::vector<std::string> lines;
    const std::string junk(10000, 'x');
    // Of the 10000 characters 4096 are kept for the line. The remaining 5904 are dropped and must
    // not turn up as a second line.
    reader.feed(junk.data(), junk.size(), lines);
    reader.feed("\n", 1, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 4096u);
}

// The parser takes the argument count and array of main(), so a program name has to fill the first
// place. args is a copy, which leaves the caller's list as it was. The array has no null pointer
// at its end, so the parser must go by the count.
bool parse(std::vector<const char*> args, SimOptions& o, std::string& error) {
    args.insert(args.begin(), "kelvora-sim");
    return sim_options_parse(int(args.size()), args.data(), o, error);
}

TEST(Options, DefaultsServeTheSecondLoopbackAddress) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.address, "127.0.0.2");
    EXPECT_EQ(o.udp_port, 8086);
    EXPECT_EQ(o.tcp_port, 8087);
    EXPECT_TRUE(o.tcp);
    EXPECT_EQ(o.identity.name, "KELVORA-SIM");
    EXPECT_EQ(o.identity.model, 0x21);
    // As the device behaves: a paced serial line that asks for slot 0, change frames sent once.
    EXPECT_EQ(o.serial_rate, 128000u);
    EXPECT_EQ(o.serial_question_ms, 1000u);
    EXPECT_FALSE(o.resend_changes);
}

TEST(Options, EveryOptionIsTaken) {
    SimOptions o;
    std::string error;
    // The numbers here differ from the defaults, so an option that is read but not stored shows
    // up. The model is given in hexadecimal, and port 0 must be accepted as a port.
    ASSERT_TRUE(
        parse({"--address",       "127.1.2.3", "--udp-port", "0",    "--tcp-port", "9000",    "--no-tcp",    "--serial",
               "--name",          "unnamed",   "--model",    "0x22", "--password", "pw",      "--seed",      "77",
               "--usb",           "/tmp",      "--loss-in",  "0.1",  "--loss-out", "0.2",     "--duplicate", "0.3",
               "--corrupt",       "0.4",       "--latency-ms", "25", "--cmd",      "lock on", "--cmd",       "get 1",
               "--stdin-eof-quit", "--baud",   "19200",     "--serial-question", "500", "--resend-changes"},
              o, error))
        << error;
    EXPECT_EQ(o.address, "127.1.2.3");
    // The address is stored twice: once to serve on, once as part of the identity the device
    // reports.
    EXPECT_EQ(o.identity.address, "127.1.2.3");
    EXPECT_EQ(o.udp_port, 0);
    EXPECT_EQ(o.tcp_port, 9000);
    EXPECT_FALSE(o.tcp);
    EXPECT_TRUE(o.serial);
    EXPECT_EQ(o.identity.name, "unnamed");
    EXPECT_EQ(o.identity.model, 0x22);
    EXPECT_EQ(o.identity.password, "pw");
    EXPECT_EQ(o.seed, 77u);
    EXPECT_EQ(o.usb_dir, "/tmp");
    // Text and literal must round to the same double for this exact comparison to hold.
    EXPECT_EQ(o.faults.loss_in, 0.1);
    EXPECT_EQ(o.faults.loss_out, 0.2);
    EXPECT_EQ(o.faults.duplicate, 0.3);
    EXPECT_EQ(o.faults.corrupt, 0.4);
    EXPECT_EQ(o.faults.delay_ms, 25u);
    // Repeating --cmd adds to the list in the order given; it doesn't replace the earlier command.
    EXPECT_EQ(o.commands, (std::vector<std::string>{"lock on", "get 1"}));
    EXPECT_TRUE(o.stdin_eof_quit);
    EXPECT_EQ(o.serial_rate, 19200u);
    EXPECT_EQ(o.serial_question_ms, 500u);
    EXPECT_TRUE(o.resend_changes);
}

TEST(Options, RefusesAddressesOffLoopbackAndBadValues) {
    const std::vector<std::vector<const char*>> cases = {
        {"--address", "192.168.1.10"},
        {"--address", "0.0.0.0"},
        {"--address", "128.0.0.1"},
        {"--address", "localhost"},
        {"--udp-port", "65536"},
        {"--udp-port", "-1"},
        {"--model", "256"},
        {"--loss-in", "2"},
        {"--baud", "4000001"},
        {"--password", "123456789"},
        {"--password", "a b"},
        {"--name"},
        {"--bogus"},
    };
    for (const auto& args : cases) {
        SimOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
