#pragma once
#include <QCoreApplication>
#include <QThreadPool>

#include "program_core.h"
#include "ui/platform/linux/app_main.h"
#include "ui/screens/dev_list.h"
#include "ui/screens/scr_hooks.h"

// Back to the state before the in-process start-up, so the next run builds
// everything again: file work done, device list closed, link closed, window gone.
inline void bench_program_close(AppWindow& app, int wait_ms) {
    QThreadPool::globalInstance()->waitForDone(wait_ms);
    QCoreApplication::processEvents();
    dev_list_close();
    program_disconnect();
    scr_hooks = ScrHooks{};
    app.window.reset();
    QCoreApplication::processEvents();
}
