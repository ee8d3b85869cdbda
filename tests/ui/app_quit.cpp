// The program on a real X display (Xvfb) ends with status 0 however it is asked
// to: the window manager's close (WM_DELETE_WINDOW), SIGTERM or SIGINT, while
// its link runs against a simulator on loopback.
#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <string>

#include "app_loopback.h"
#include "sim_process.h"

namespace {

// Starts the program on a virtual X display shared by the suite, with a simulator for each test,
// and asks it to end once its output shows that the device has been read. The settings file must
// be written before the start, because it selects the UDP or serial link. A case then sends either
// a window close message or a signal, and passes when the process exits by itself with code 0
// within the time limit.
constexpr int WAIT_MS = 20000;

// An X server of the test's own; the display number is the one it found free.
class Xvfb {
public:
    // With -displayfd 1 the server picks a free display and writes its number to standard output
    // once it accepts clients, so "99\n" becomes ":99". If it can't start or stays silent, the
    // loop ends with display_ empty, which SetUp checks.
    Xvfb() {
        process_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        while (display_.empty() && process_.waitForReadyRead(WAIT_MS)) {
            const QByteArray line = process_.readAllStandardOutput().trimmed();
            if (!line.isEmpty()) display_ = ":" + line.toStdString();
        }
    }
    // Asked to end rather than killed, so that the server can remove its lock and socket files.
    ~Xvfb() {
        process_.terminate();
        process_.waitForFinished(WAIT_MS);
    }
    const std::string& display() const { return display_; }

private:
    QProcess process_;
    std::string display_;
};

// The 0 (only_if_exists) makes the server create a missing atom. The reply belongs to the caller
// and is freed here; after an error it is null, which free accepts, and the result is
// XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return a;
}

// What a window manager sends when the close box is clicked.
bool send_wm_delete_window(const std::string& display, uint32_t window) {
    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    const bool ok = !xcb_connection_has_error(x);
    if (ok) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        // Format 32 makes the server read the data as 32-bit items: the protocol's atom first,
        // then a timestamp.
        event.format = 32;
        event.window = window;
        event.type = atom(x, "WM_PROTOCOLS");
        event.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the event goes to the client that created the window, whatever
        // events it selected.
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        // A round trip: the server has handled the message before we hang up.
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    }
    // xcb_connect returns an object even on failure, and that has to be released too, so this
    // stands outside the condition.
    xcb_disconnect(x);
    return ok;
}

// SIGTERM and SIGINT are macros from signal.h, hence the longer enumerator names.
enum class End { WM_DELETE_WINDOW, SIGTERM_SIGNAL, SIGINT_SIGNAL };

struct QuitCase {
    const char* name;
    bool serial;
    End end;
    friend void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramQuit : public ::testing::TestWithParam<QuitCase> {
protected:
    // One server serves all cases; it is started before the first and ended after the last.
    static void SetUpTestSuite() { xvfb = std::make_unique<Xvfb>(); }
    static void TearDownTestSuite() { xvfb.reset(); }

    void SetUp() override {
        ASSERT_FALSE(xvfb->display().empty()) << "Xvfb did not start";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited value such as offscreen would keep the window away from the Xvfb display.
        env.remove("QT_QPA_PLATFORM");
        env.insert("DISPLAY", QString::fromStdString(xvfb->display()));
        env.insert("KELVORA_DISCOVER", "127.0.0.9");
        env.insert("TMPDIR", dir.path());
        // Options are separated by colons, so inherited ones are kept and the suppressions file is
        // added behind them.
        env.insert("LSAN_OPTIONS", env.value("LSAN_OPTIONS") + ":suppressions=" + suppressions());
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // Ends a program left running when an assertion gave up early; after a normal exit there is
    // nothing to do.
    void TearDown() override {
        if (program.state() == QProcess::NotRunning) return;
        program.kill();
        program.waitForFinished(WAIT_MS);
    }

    // What the sanitizer is not to report of the system libraries, beside this file.
    static QString suppressions() {
        const std::string here = __FILE__;
        return QString::fromStdString(here.substr(0, here.rfind('/')) + "/lsan_system_libraries.supp");
    }
    // The file is closed, and so flushed, when f goes out of scope, before the program is started.
    void write_ini(const std::string& text) {
        QFile f(dir.filePath("nativecfg.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString("[app]\n" + text));
    }
    // Output is gathered in out, so text split over two reads is still found. The time limit
    // applies to each wait for more data, not to the whole call.
    bool wait_output(const std::string& text) {
        while (out.find(text) == std::string::npos) {
            if (!program.waitForReadyRead(WAIT_MS)) return false;
            out += program.readAllStandardOutput().toStdString();
        }
        return true;
    }
    // The id of the program's window, once it is mapped.
    static uint32_t window_id() {
        // xdotool needs the test's DISPLAY as well. With --sync it waits for a match, so a window
        // that never shows ends in the timeout and 0; output that isn't a number gives 0 too.
        QProcess search;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(xvfb->display()));
        search.setProcessEnvironment(env);
        search.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^KELVORA$"});
        if (!search.waitForFinished(WAIT_MS)) return 0;
        return search.readAllStandardOutput().split('\n').first().toUInt();
    }
    void ask_to_end(End end) {
        switch (end) {
            case End::WM_DELETE_WINDOW: {
                const uint32_t window = window_id();
                ASSERT_NE(window, 0u);
                ASSERT_TRUE(send_wm_delete_window(xvfb->display(), window));
                break;
            }
            case End::SIGTERM_SIGNAL:
                ::kill(pid_t(program.processId()), SIGTERM);
                break;
            case End::SIGINT_SIGNAL:
                ::kill(pid_t(program.processId()), SIGINT);
                break;
        }
    }

    static inline std::unique_ptr<Xvfb> xvfb;
    QTemporaryDir dir;
    QProcess program;
    std::string out;
};

TEST_P(ProgramQuit, EndsWithStatusZero) {
    const QuitCase& c = GetParam();
    const std::string address = app_loopback(0);
    std::vector<std::string> sim_args = {"--address", address, "--no-tcp", "--stdin-eof-quit"};
    if (c.serial) sim_args.push_back("--serial");
    SimProcess sim(sim_args);
    ASSERT_TRUE(sim.ready());
    // The serial path is asked of the simulator, so this comes after ready().
    write_ini(c.serial ? "LINK=serial\nSERIAL_PORT=" + sim.serial_path() + "\n" : "CONNECT=" + address + "\n");
    program.start(KELVORA_APP_PATH, {});
    // The loop runs and so do the link's threads.
    ASSERT_TRUE(wait_output("read finished!\n")) << out;
    ask_to_end(c.end);
    ASSERT_TRUE(program.waitForFinished(WAIT_MS)) << out;
    // A signal left to its default action would count as CrashExit, so this passes only if the
    // program handles it and returns.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// The lambda turns each name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, ProgramQuit,
                         ::testing::Values(QuitCase{"udp_window_closed", false, End::WM_DELETE_WINDOW},
                                           QuitCase{"udp_sigterm", false, End::SIGTERM_SIGNAL},
                                           QuitCase{"udp_sigint", false, End::SIGINT_SIGNAL},
                                           QuitCase{"serial_window_closed", true, End::WM_DELETE_WINDOW},
                                           QuitCase{"serial_sigterm", true, End::SIGTERM_SIGNAL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
