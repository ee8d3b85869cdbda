#include "lv_color.h"

// 5/6-bit channels scaled to 8 bits with the toolkit's integer rounding.
QColor lv_color(uint16_t c) {
    const int r5 = (c >> 11) & 0x1F, g6 = (c >> 5) & 0x3F, b5 = c & 0x1F;
    return QColor((r5 * 263 + 7) >> 5, (g6 * 259 + 3) >> 6, (b5 * 263 + 7) >> 5);
}

QColor lv_color_opa(uint16_t c, uint8_t opa) {
    QColor q = lv_color(c);
    q.setAlpha(opa);
    return q;
}
