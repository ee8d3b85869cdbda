#pragma once
class KObject;
class QWidget;

// A plain object made a bare box: transparent, no padding, radius or border.
// Sizes in the toolkit's coordinates (a negative value is a flex grow weight).
KObject* wdg_box_create(QWidget* parent, int width, int height);
