#pragma once
#include <QFont>
#include <QString>

// The UI font at a pixel size (1..64), cached; other sizes give the default
// font. The family is Qt's default until the host registers the one it loaded
// from the resource disk.
QFont ui_font(int px);
void ui_font_set_family(const QString& family);
// Moves on at every family change: with the pixel size it names a ui_font.
int ui_font_generation();
QString ui_font_family();
