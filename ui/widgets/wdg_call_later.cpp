/*
 * Hands a function and two raw pointers to a single-shot Qt timer, which no widget's destruction
 * cancels.
 */
#include "ui/widgets/wdg_call_later.h"

#include <QTimer>

void wdg_call_later(wdg_later_fn fn, void* first, void* second, uint32_t delay_ms) {
    if (!fn) return;
    QTimer::singleShot(static_cast<int>(delay_ms), [fn, first, second] { fn(first, second); });
}
