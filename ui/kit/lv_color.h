#pragma once
#include <QColor>
#include <cstdint>

// 16-bit RGB565 colours (5 red, 6 green, 5 blue, no byte swap) expanded to
// 32 bits exactly as the original toolkit does, so every constant of the UI
// shows the same 8-bit channel values.

QColor lv_color(uint16_t rgb565);
QColor lv_color_opa(uint16_t rgb565, uint8_t opa);  // alpha = opa (255 opaque)
