#pragma once

// The headphone level popup: a centred box on the root host with the level
// text and a fader of the headphone level slot. Shown while the device's
// level encoder turns and hidden 2 s after the last show unless pinned by the
// device's headphone key. Made on the first show. UI thread only.

// Refreshes the text and the fader; restarts the 2 s auto-hide unless pinned.
void scr_phones_popup_show();
// Pinning stops a running auto-hide; unpinning starts none.
void scr_phones_popup_set_pinned(bool pinned);
bool scr_phones_popup_is_pinned();
// Hides, stops the auto-hide and unpins; nothing before the first show.
void scr_phones_popup_hide();
bool scr_phones_popup_shown();
