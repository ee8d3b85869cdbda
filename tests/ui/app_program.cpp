// The program binary itself: command-line exits and CONNECT from nativecfg.ini.
// Every run asks only loopback addresses for devices.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "app_loopback.h"
#include "sim_process.h"

namespace {

constexpr int RUN_MS = 20000;

// The program in a working directory of its own, with its temporary directory there too.
class Program {
public:
    explicit Program(const QByteArray& ini = {}) {
        if (!ini.isEmpty()) {
            QFile f(dir_.filePath("nativecfg.ini"));
            if (f.open(QIODevice::WriteOnly)) f.write(ini);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KELVORA_DISCOVER", "127.0.0.9");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", dir_.path());
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(dir_.path());
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(RUN_MS);
        }
    }

    void start(const QStringList& args) { process_.start(KELVORA_APP_PATH, args); }
    // Runs to the end; -1000 when it did not end in time.
    int run(const QStringList& args) {
        start(args);
        if (!process_.waitForFinished(RUN_MS)) return -1000;
        out_ += process_.readAllStandardOutput().toStdString();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1001;
    }
    // Waits until the output holds text.
    bool wait_output(const std::string& text) {
        while (out_.find(text) == std::string::npos) {
            if (!process_.waitForReadyRead(RUN_MS)) return false;
            out_ += process_.readAllStandardOutput().toStdString();
        }
        return true;
    }
    const std::string& output() const { return out_; }
    QString file(const char* name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QProcess process_;
    std::string out_;
};

struct ExitCase {
    const char* name;
    QStringList args;
    int status;
    const char* printed;  // in the output, or null
    bool window;          // the start-up got past the window ("local device:" is printed after it)
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, StatusAndOutput) {
    const ExitCase& c = GetParam();
    Program program;
    EXPECT_EQ(program.run(c.args), c.status);
    if (c.printed) EXPECT_NE(program.output().find(c.printed), std::string::npos) << program.output();
    EXPECT_EQ(program.output().find("local device: ") != std::string::npos, c.window) << program.output();
}

INSTANTIATE_TEST_SUITE_P(
    Cmdline, ProgramExit,
    ::testing::Values(
        ExitCase{"unknown_option", {"-x"}, 1, "unknow parameter '-x'!\n", true},
        ExitCase{
            "value_taken_then_unknown", {"-log6951", "-3", "-gbar", "1", "-3"}, 1, "unknow parameter '-3'!\n", true},
        ExitCase{"mkdef_before_any_window", {"-ps", "1", "-mkdef", "-x"}, 0, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Program, MkdefWritesThePresetFile) {
    Program program;
    ASSERT_EQ(program.run({"-mkdef"}), 0);
    EXPECT_EQ(QFile(program.file("preset.bin")).size(), 16 * 12288);
}

TEST(Program, ConnectSettingReadsTheDeviceAtStartUp) {
    const std::string address = app_loopback(0);
    SimProcess sim({"--address", address, "--no-tcp", "--stdin-eof-quit"});
    ASSERT_TRUE(sim.ready());
    Program program(QByteArray::fromStdString("[app]\nCONNECT=" + address + "\n"));
    program.start({});
    EXPECT_TRUE(program.wait_output("read finished!\n")) << program.output();
    // The list closed before its first search.
    EXPECT_EQ(program.output().find("discover "), std::string::npos) << program.output();
}

}  // namespace
