#pragma once
class QWidget;
class KObject;

// The top layer (pop-ups, toasts) and the system layer (above everything) of
// the main window: full-size transparent objects over the window content,
// kept in front of its other children, sys above top. They take no touches
// themselves; a press on an empty spot reaches what lies underneath.
void layers_attach(QWidget* main_window_content);
KObject* top_layer();  // null before layers_attach
KObject* sys_layer();
