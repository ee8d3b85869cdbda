/*
 * Lets the user pick the serial port, speed and diagnostic options before going on.
 * port_chooser_run lists the device-backed terminals, centres the dialog and blocks in exec. The
 * constructor fills the port and speed boxes from link_config, and apply writes the choices back
 * to link_config and app_flags once the dialog is accepted, before exec returns.
 */
#include "port_chooser.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/app_flags.h"
#include "link/link_config.h"

namespace {

constexpr int MAX_SERIAL_SPEED = 4000000;

// The order is shared with apply, which reads the boxes by index: moving a text without its index
// would make it switch another option.
const char* const OPTION_TEXTS[PortChooser::OPTION_COUNT] = {
    "禁用频谱",          // no_spectrum
    "禁用联机锁屏",      // no_lock_poll
    "禁用心跳包",        // heartbeat off
    "禁用重连",          // no_resync
    "打印蓝牙模块数据",  // trace_bt
    "打印串口发送数据",  // trace_tx
    "打印串口接收数据",  // trace_rx
    "接管面板",          // surface_takeover
};

// Terminals backed by a device (UART, USB serial); virtual consoles have none.
QStringList serial_devices() {
    QStringList ports;
    const QDir ttys("/sys/class/tty");
    for (const QString& name : ttys.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(ttys.filePath(name + "/device"))) ports << "/dev/" + name;
    }
    QCollator natural;
    // Numeric mode sorts ttyS2 before ttyS10, which plain text order would reverse.
    natural.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), natural);
    return ports;
}

QLabel* label(const char* text, QRect place, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(place);
    return l;
}

// The box is made editable before the current text is set, because a fixed list would ignore a
// value that is not among its items. NoInsert keeps typed text from being added to the list.
QComboBox* combo(const QStringList& items, const QString& current, QRect place, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentText(current);
    box->setGeometry(place);
    return box;
}

}  // namespace

PortChooser::PortChooser(const QStringList& ports, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("启动"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(560, 320);
    QFont font = this->font();
    font.setPixelSize(16);
    setFont(font);

    const QString configured = QString::fromStdString(link_config.serial_port);
    QStringList port_items = ports;
    // A configured port that was not detected is still offered, at the top; an empty one adds no
    // item and leaves the field blank.
    if (!configured.isEmpty() && !port_items.contains(configured)) port_items.prepend(configured);

    label("通信端口：", {80, 30, 90, 30}, this);
    port_ = combo(port_items, configured, {190, 30, 150, 30}, this);
    label("波特率：", {80, 80, 80, 30}, this);
    speed_ = combo({"19200", "115200", "128000"}, QString::number(link_config.serial_speed), {190, 80, 150, 30}, this);
    // The validator is a child of the box, which deletes it, since the line edit does not take
    // ownership.
    speed_->lineEdit()->setValidator(new QIntValidator(1, MAX_SERIAL_SPEED, speed_));

    auto* ok = new QPushButton(QString::fromUtf8("确认"), this);
    ok->setGeometry(90, 140, 90, 40);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("取消"), this);
    cancel->setGeometry(220, 140, 90, 40);
    for (int i = 0; i < OPTION_COUNT; ++i) {
        options_[i] = new QCheckBox(QString::fromUtf8(OPTION_TEXTS[i]), this);
        // Rows are 30 pixels apart: box 0 sits at y = 30 and box 7 at y = 240, inside the fixed
        // height of 320.
        options_[i]->setGeometry(360, 30 + 30 * i, 200, 20);
    }

    connect(ok, &QPushButton::clicked, this, &PortChooser::accept);
    connect(cancel, &QPushButton::clicked, this, &PortChooser::reject);
    // Tied to accepted rather than to the button, so every way of accepting applies the settings,
    // while Cancel, Escape and the close button do not.
    connect(this, &PortChooser::accepted, this, &PortChooser::apply);
}

void PortChooser::apply() const {
    const QString port = port_->currentText().trimmed();
    // A blank port keeps the configured one. Likewise the speed below: toInt gives 0 for text that
    // is not a number, and 0 is not stored.
    if (!port.isEmpty()) link_config.serial_port = port.toStdString();
    const int speed = speed_->currentText().toInt();
    if (speed > 0) link_config.serial_speed = speed;

    // The boxes start unchecked, not from the current flags, so accepting overwrites all eight
    // settings.
    auto checked = [this](int i) { return options_[i]->isChecked(); };
    app_flags.no_spectrum = checked(0);
    app_flags.no_lock_poll = checked(1);
    // Inverted because the box disables what the flag enables: ticked means heartbeat is false.
    app_flags.heartbeat = !checked(2);
    app_flags.no_resync = checked(3);
    app_flags.trace_bt = checked(4);
    link_config.trace_tx = checked(5);
    link_config.trace_rx = checked(6);
    app_flags.surface_takeover = checked(7);
}

int port_chooser_run() {
    PortChooser chooser(serial_devices());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Subtracting the dialog's own centre gives its top-left corner: on a free area of 1920 ×
        // 1080 at the origin, (959, 539) − (279, 159) = (680, 380).
        chooser.move(screen->availableGeometry().center() - chooser.rect().center());
    }
    return chooser.exec() == QDialog::Accepted ? 1 : 0;
}
