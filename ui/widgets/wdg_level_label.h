#pragma once
class KLabel;
class QWidget;
class WdgFader;

// The dB readout under a strip's fader: 90 % wide, a grey gradient pill with
// white centred text. UI thread only.
KLabel* wdg_level_label_create(QWidget* parent);
// The text of a fader value (dB) as a stored fader level: "-∞" at the bottom.
void wdg_level_label_show(KLabel* label, float db);
// Shows the fader's value whenever a drag of it ends, so that the text never
// changes to a value the held knob does not show.
void wdg_level_label_follow(KLabel* label, WdgFader* fader);
// The fader's value, held back like the knob while the finger is on it.
void wdg_level_label_show_fader(KLabel* label, const WdgFader* fader);
