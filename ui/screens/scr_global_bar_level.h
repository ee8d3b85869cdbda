#pragma once

class ScrGlobalBar;

// Makes the core's mini-bar hook move the bar's level bars: a fader slot
// moves the bar of its channel to the stored value; a slot of a channel
// without a bar, or no fader slot, changes nothing. The hook does nothing
// once the bar is gone.
void scr_global_bar_follow_levels(ScrGlobalBar* bar);
