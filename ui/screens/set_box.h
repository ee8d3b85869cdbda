#pragma once

class KObject;
class QWidget;

// The plain containers of the settings pages: transparent, no border, not
// scrollable, with the given padding and a flex flow (track alignment centred).
KObject* set_box(QWidget* parent, int width, int height, int pad, int flow, int main_align, int cross_align, int gap);
