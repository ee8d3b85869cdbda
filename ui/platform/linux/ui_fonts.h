#pragma once

// The UI font from the resource disk. UI thread only.

// The pixel sizes of the named UI fonts, made ready at start-up.
constexpr int UI_FONT_SIZES[] = {10, 12, 14, 16, 20, 22, 24, 32};

// Reads the font file that font_path names, registers it with Qt and makes its
// family the family of ui_font, then makes the named sizes ready. False when
// there is no disk, no font file or no usable font in it; ui_font keeps the
// family it had (Qt's default at start-up).
bool ui_fonts_load();
