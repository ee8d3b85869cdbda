#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;

// The debug dialog shown before the splash when nativecfg.ini asks for it: the
// serial port, its speed and eight diagnostic options. OK applies them to the
// link settings and the application flags; closing it otherwise changes nothing.
class PortChooser : public QDialog {
    Q_OBJECT
public:
    static constexpr int OPTION_COUNT = 8;

    // ports: the serial devices offered; the configured port is added when missing.
    explicit PortChooser(const QStringList& ports, QWidget* parent = nullptr);

    QComboBox* port_box() const { return port_; }
    QComboBox* speed_box() const { return speed_; }
    QCheckBox* option_box(int index) const { return options_[index]; }

private:
    void apply() const;

    QComboBox* port_;
    QComboBox* speed_;
    std::array<QCheckBox*, OPTION_COUNT> options_{};
};

// Shows the chooser with the machine's serial devices and waits for it:
// 1 when OK was pressed, 0 when it was closed otherwise.
int port_chooser_run();
