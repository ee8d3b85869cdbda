#pragma once
#include <functional>

class QTimer;
class QWidget;

// A one-shot timer that runs fn ms after its last start: a burst of changes
// or resizes is handled once. Owned by owner; UI thread only.
QTimer* set_debounce_timer(QWidget* owner, int ms, std::function<void()> fn);
// Restarts timer whenever w changes size.
void set_debounce_on_resize(QWidget* w, QTimer* timer);
