/*
 * Turns SIGTERM and SIGINT into a normal quit of the Qt event loop by way of a pipe. The catch
 * call makes the pipe and must come first: without a pipe the watch call returns and sets up
 * nothing.
 */
#include "quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

int quit_pipe[2] = {-1, -1};

void on_signal(int) {
    // write may change errno, which the interrupted code may be about to test.
    const int saved = errno;
    const char byte = 1;
    ssize_t ignored = write(quit_pipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

void on_quit_byte() {
    char bytes[16];
    // Empties the pipe, so several waiting signals make one quit; the non-blocking read end stops
    // the loop.
    while (read(quit_pipe[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
}

}  // namespace

void quit_signals_catch() {
    if (quit_pipe[0] < 0 && pipe2(quit_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void quit_signals_watch(QObject* parent) {
    if (quit_pipe[0] < 0) return;
    auto* notifier = new QSocketNotifier(quit_pipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &on_quit_byte);
}
