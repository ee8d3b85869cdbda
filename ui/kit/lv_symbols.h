#pragma once
// The toolkit's symbols that the UI shows, as characters of the UI font. The
// font keeps every character of the UI sources, so these come from its Latin
// part; they are plain UTF-8 strings and join other texts by concatenation.
#define LV_SYMBOL_DOWN "▼"
#define LV_SYMBOL_OK "✓"
