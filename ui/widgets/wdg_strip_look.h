#pragma once
class KObject;

// The dark panel of the fader strips: padding, radius 4 with clipped corners,
// 0x1988 with a border of the same colour; lifted to blue when checked.
void wdg_strip_look(KObject* strip, int pad);
