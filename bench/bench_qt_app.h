#pragma once
#include <QApplication>

// The offscreen QApplication of a widget benchmark, made on first use. It is
// never destroyed: tearing it down among the exit-time statics crashes Qt.
inline void bench_qt_app() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}
