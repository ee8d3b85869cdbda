// The debug port chooser: its return value, the settings OK applies and the
// mapping of its eight option boxes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/app_flags.h"
#include "link/link_config.h"
#include "ui/platform/linux/port_chooser.h"

namespace {

class PortChooserTest : public testing::Test {
protected:
    // The chooser writes to the globals app_flags and link_config, so they are saved here and put
    // back in TearDown. The port and speed then get known values against which a test can see a
    // change.
    void SetUp() override {
        saved_flags_ = app_flags;
        saved_port_ = link_config.serial_port;
        saved_speed_ = link_config.serial_speed;
        link_config.serial_port = "/dev/ttyUSB0";
        link_config.serial_speed = 128000;
    }
    void TearDown() override {
        app_flags = saved_flags_;
        link_config.serial_port = saved_port_;
        link_config.serial_speed = saved_speed_;
        // The trace switches are not saved but simply turned off, so they are false after each of
        // these tests.
        link_config.trace_tx = link_config.trace_rx = false;
    }

    // Runs port_chooser_run() while `act` works the dialog once it is open.
    static int run_with(std::function<void(PortChooser&)> act) {
        // Has to be queued before port_chooser_run(), which does not return until the dialog
        // closes. The zero timer fires once the dialog's event loop runs, and by then the dialog
        // is the active modal widget.
        QTimer::singleShot(0, [act] {
            auto* chooser = qobject_cast<PortChooser*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            act(*chooser);
        });
        return port_chooser_run();
    }

    static QPushButton* button(PortChooser& chooser, const char* text) {
        // Finds a button by its visible label, which must match exactly; null if there is none.
        for (QPushButton* b : chooser.findChildren<QPushButton*>()) {
            if (b->text() == QString::fromUtf8(text)) return b;
        }
        return nullptr;
    }

private:
    AppFlags saved_flags_;
    std::string saved_port_;
    int saved_speed_ = 0;
};

TEST_F(PortChooserTest, OkAppliesPortAndSpeedAndReturnsOne) {
    const int result = run_with([](PortChooser& c) {
        EXPECT_EQ(c.windowTitle(), QString::fromUtf8("启动"));
        EXPECT_EQ(c.size(), QSize(560, 320));
        EXPECT_EQ(c.port_box()->currentText(), "/dev/ttyUSB0");
        EXPECT_EQ(c.speed_box()->currentText(), "128000");
        c.port_box()->setEditText("/dev/ttyS3");
        c.speed_box()->setCurrentText("115200");
        button(c, "确认")->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(link_config.serial_port, "/dev/ttyS3");
    EXPECT_EQ(link_config.serial_speed, 115200);
    // The box disables the heartbeat while the flag enables it, so an unchecked box gives true.
    EXPECT_TRUE(app_flags.heartbeat);  // no box checked
    EXPECT_FALSE(app_flags.no_spectrum || app_flags.surface_takeover);
}

TEST_F(PortChooserTest, CancelAndCloseReturnZeroAndChangeNothing) {
    // Each way out edits something first, so a chooser that applied edits at once, and not on OK,
    // would fail the checks below.
    const std::function<void(PortChooser&)> ways_out[] = {
        [](PortChooser& c) {
            c.option_box(0)->setChecked(true);
            button(c, "取消")->click();
        },
        [](PortChooser& c) {
            c.port_box()->setEditText("/dev/ttyS3");
            c.close();
        },
    };
    for (const auto& way_out : ways_out) {
        EXPECT_EQ(run_with(way_out), 0);
        EXPECT_EQ(link_config.serial_port, "/dev/ttyUSB0");
        EXPECT_FALSE(app_flags.no_spectrum);
    }
}

TEST_F(PortChooserTest, EachOptionBoxSetsItsOwnFlag) {
    struct Case {
        const char* text;
        std::function<bool()> flag;
    };
    // A row's position is its box index. Each flag() answers "is this option in force", which is
    // why the heartbeat row is negated.
    const Case cases[PortChooser::OPTION_COUNT] = {
        {"禁用频谱", [] { return app_flags.no_spectrum; }},
        {"禁用联机锁屏", [] { return app_flags.no_lock_poll; }},
        {"禁用心跳包", [] { return !app_flags.heartbeat; }},
        {"禁用重连", [] { return app_flags.no_resync; }},
        {"打印蓝牙模块数据", [] { return app_flags.trace_bt; }},
        {"打印串口发送数据", [] { return link_config.trace_tx; }},
        {"打印串口接收数据", [] { return link_config.trace_rx; }},
        {"接管面板", [] { return app_flags.surface_takeover; }},
    };
    // Every round opens a new chooser and ticks one box. The flags of the other boxes must be off,
    // including the one set a round earlier: in round 1 no_spectrum, set in round 0, must be false
    // again. So boxes start unticked whatever the flags hold, and OK writes the unticked ones too.
    for (int box = 0; box < PortChooser::OPTION_COUNT; ++box) {
        ASSERT_EQ(run_with([box, &cases](PortChooser& c) {
                      EXPECT_EQ(c.option_box(box)->text(), QString::fromUtf8(cases[box].text));
                      c.option_box(box)->setChecked(true);
                      button(c, "确认")->click();
                  }),
                  1);
        for (int other = 0; other < PortChooser::OPTION_COUNT; ++other) {
            EXPECT_EQ(cases[other].flag(), other == box) << "box " << box << ", flag " << other;
        }
    }
}

TEST(PortChooserPorts, OffersTheDevicesAndTheConfiguredPortAndOnlyDigitsAsSpeed) {
    // This test runs without the fixture, so it saves and restores the port itself. The configured
    // port is needed only while the chooser is built, since its list is filled then.
    const std::string saved = link_config.serial_port;
    link_config.serial_port = "/dev/pts/7";
    PortChooser chooser({"/dev/ttyS0", "/dev/ttyUSB0"});
    link_config.serial_port = saved;

    QComboBox* ports = chooser.port_box();
    // Two devices plus the configured port, which is not among them, make three; the configured
    // one comes first and is preselected.
    ASSERT_EQ(ports->count(), 3);
    EXPECT_EQ(ports->itemText(0), "/dev/pts/7");
    EXPECT_EQ(ports->currentText(), "/dev/pts/7");
    EXPECT_EQ(ports->itemText(2), "/dev/ttyUSB0");

    QComboBox* speeds = chooser.speed_box();
    ASSERT_EQ(speeds->count(), 3);
    EXPECT_EQ(speeds->itemText(0), "19200");
    int pos = 0;
    QString typed = "12x";
    // Invalid, as opposed to Intermediate, makes Qt refuse the keystroke, so the letter cannot be
    // typed at all.
    EXPECT_EQ(speeds->validator()->validate(typed, pos), QValidator::Invalid);
}

}  // namespace
