#pragma once
class KObject;
class QWidget;

// The meter bridge: 37 labelled meters (inputs 1-24, DIGI, FX 1-2, AUX 1-8,
// main L and R) on one 180-pixel panel, shared by the overview pages and the
// editor frame through scr_footer_panel. Built once; a 100 ms poll moves the
// meters while the panel lives, asleep while offline once they have fallen.
// UI thread only.

// Builds the panel under parent, stores it in scr_footer_panel and starts its
// timer; a second call returns the panel already made.
KObject* scr_footer_panel_create(QWidget* parent);

// One meter tick (the timer calls it): asks the device for the meter slots
// while the link is up and a mixing or editing page is shown, at most every
// 50 ms by app_tick_ms, and, while the link is up, moves every meter towards
// its reading with the meters' release. False once offline with every meter
// fallen to nothing.
bool scr_meter_bridge_poll();
