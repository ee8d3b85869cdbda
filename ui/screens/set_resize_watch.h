#pragma once
#include <functional>

class QTimer;
class QWidget;

// A one-shot timer that runs fn ms after the last size change of any watched
// widget: a burst of resizes lays out once. Owned by owner; UI thread only.
QTimer* set_resize_timer(QWidget* owner, int ms, std::function<void()> fn);
// Restarts timer whenever w changes size.
void set_resize_watch(QWidget* w, QTimer* timer);
