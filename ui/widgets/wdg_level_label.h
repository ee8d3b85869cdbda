#pragma once
class KLabel;
class QWidget;

// The dB readout under a strip's fader: 90 % wide, a grey gradient pill with
// white centred text. UI thread only.
KLabel* wdg_level_label_create(QWidget* parent);
// The text of a fader value (dB) as a stored fader level: "-∞" at the bottom.
void wdg_level_label_show(KLabel* label, float db);
