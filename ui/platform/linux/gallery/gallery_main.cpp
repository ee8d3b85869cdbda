// Renders every custom widget and kit primitive in its states, the splash
// and the port chooser into PNG files, for a look at the UI without a device:
//   kelvora-gallery OUT_DIR
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

#include "gallery_sheet.h"
#include "ui/kit/kobject.h"
#include "ui/kit/lv_color.h"
#include "ui/platform/linux/host_resources.h"
#include "ui/platform/linux/port_chooser.h"
#include "ui/platform/linux/splash.h"

namespace {

// Saves the splash and port chooser, then builds, settles and grabs the sheets one by one into PNG
// files. The fill functions call back into the pointer helpers here, which send mouse events
// straight to a widget. The exit code is 0 only if all pictures were saved.
constexpr uint16_t SCREEN_COLOR = 0x0000;

// Lets deferred layouts, recomputations and animations run for a moment.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString(name) + ".png");
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The panel is local, so a sheet's widgets and held presses end with it.
bool render_sheet(const Sheet& sheet, const QDir& dir) {
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, lv_color(SCREEN_COLOR));
    panel.setPalette(palette);
    panel.resize(sheet.size);
    panel.show();
    sheet.fill(&panel);
    kobject_update_layout(&panel);
    // The wait lets running transitions go on before the grab.
    settle(600);
    return save(panel.grab().toImage(), dir, sheet.name);
}

bool render_chooser(const QDir& dir) {
    PortChooser chooser({"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"});
    chooser.show();
    return save(chooser.grab().toImage(), dir, "port_chooser");
}

}  // namespace

static void send_pointer(QWidget* w, QEvent::Type type, QPoint local) {
    // A move changes no button, but the left one stays reported as held, which makes it a drag.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void gallery_press(QWidget* w, QPoint local) { send_pointer(w, QEvent::MouseButtonPress, local); }
void gallery_move(QWidget* w, QPoint local) { send_pointer(w, QEvent::MouseMove, local); }

void gallery_press(QWidget* w) {
    // The centre is right only once the layout has set the size.
    kobject_update_layout(w->window());
    gallery_press(w, w->rect().center());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    host_resources_init();
    const QDir dir(argc > 1 ? argv[1] : "gallery");
    if (!QDir().mkpath(dir.path())) return 1;
    bool ok = save(splash_picture(), dir, "splash") && render_chooser(dir);
    for (const auto& sheets : {gallery_widget_sheets(), gallery_kit_sheets()}) {
        // Rendering stands before the && so that one failed sheet doesn't skip the rest.
        for (const Sheet& sheet : sheets) ok = render_sheet(sheet, dir) && ok;
    }
    return ok ? 0 : 1;
}
