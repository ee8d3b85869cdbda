/*
 * Turns a Qt key into the code the screens take: the switch settles navigation and editing keys
 * first, then two range tests cover letters and the other printable ASCII characters.
 */
#include "key_map.h"

#include <Qt>

uint32_t key_map_to_lv(int qt_key, bool shift) {
    switch (qt_key) {
        case Qt::Key_Backspace:
            return LV_KEY_BACKSPACE;
        case Qt::Key_Escape:
            return LV_KEY_ESC;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return LV_KEY_ENTER;
        case Qt::Key_Tab:
            return shift ? LV_KEY_PREV : LV_KEY_NEXT;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
            return LV_KEY_PREV;
        case Qt::Key_PageDown:
            return LV_KEY_NEXT;
        case Qt::Key_End:
            return LV_KEY_END;
        case Qt::Key_Home:
            return LV_KEY_HOME;
        case Qt::Key_Left:
            return LV_KEY_LEFT;
        case Qt::Key_Up:
            return LV_KEY_UP;
        case Qt::Key_Right:
            return LV_KEY_RIGHT;
        case Qt::Key_Down:
            return LV_KEY_DOWN;
        case Qt::Key_Delete:
            return LV_KEY_DEL;
        default:
            break;
    }
    // Must precede the wider range below, which also contains A..Z and would return capitals:
    // Key_A (65) gives 97, 'a', whether or not Shift is held.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<uint32_t>(qt_key - Qt::Key_A + 'a');
    if (qt_key >= Qt::Key_Space && qt_key <= Qt::Key_AsciiTilde) return static_cast<uint32_t>(qt_key);
    return LV_KEY_NONE;
}
