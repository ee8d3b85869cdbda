#pragma once

// The editors' copy and paste: COPY holds a channel as the source, PASTE in
// another editor of the same kind copies it there. While a source is held a
// badge blinks at the top of the screen and surface lamp 122 blinks.
// UI thread only.

struct CopyModeSource {
    int kind;    // 1 input, 2 effect bus, 3 AUX/main; 0 = none held
    int source;  // channel index, -1 = none
};

void copy_mode_start(int kind, int channel);
CopyModeSource copy_mode_get();
// Copies the held source onto target when kind matches and target is another
// channel; a matching kind always ends the mode and shows "COPY DONE!".
void copy_mode_paste(int kind, int target);
void copy_mode_cancel();
void copy_stereo_refused();
