#pragma once
#include <cstdint>

class KLabel;
class KObject;
class QWidget;
class WdgButton;
class WdgFlatButton;
class WdgParamTile;

// The small pieces the editor's columns are made of; texts are translated here.
KLabel* ei_label(QWidget* parent, const char* key, int font_px);
WdgParamTile* ei_tile(QWidget* parent, const char* title_key, const char* value);
WdgButton* ei_button(QWidget* parent, const char* key, int scheme, bool checkable);
// A checkable yellow value cell with its bar.
WdgFlatButton* ei_cell(QWidget* parent, const char* value, int bar);
// A plain object under parent, transparent, without padding or border.
KObject* ei_box(QWidget* parent, int width, int height);
