#pragma once

class QObject;

// SIGTERM and SIGINT end the event loop as closing the window does. The
// handler only writes a byte to a pipe, so a signal that comes during the
// start-up waits there until the loop runs.
void quit_signals_catch();  // as early as possible
// A socket notifier (a child of parent, on the UI thread) reads the pipe and
// quits the loop; set up right before the loop starts.
void quit_signals_watch(QObject* parent);
