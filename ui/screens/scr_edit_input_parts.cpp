/*
 * Creates the small widgets that the editor's columns are assembled from, each as a child of the
 * parent it is given. Labels, tile titles and button texts are keys that go through i18n_text,
 * while the values of tiles and cells are shown as passed. Callers set size and layout afterwards,
 * except for a box, which takes its size here.
 */
#include "scr_edit_input_parts.h"

#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_param_tile.h"
#include "values/i18n.h"

namespace {
// The same scheme number as SCHEME_YELLOW in the left column, so the pan button and the cells
// match.
constexpr int SCHEME_YELLOW = 7;
}

KLabel* ei_label(QWidget* parent, const char* key, int font_px) {
    auto* label = new KLabel(parent, QString::fromUtf8(i18n_text(key)));
    label->style().set_text_color(0xFFFF).set_text_font(font_px);
    return label;
}

WdgParamTile* ei_tile(QWidget* parent, const char* title_key, const char* value) {
    WdgParamTile* tile = wdg_param_tile_create(parent);
    wdg_param_tile_set_title(tile, i18n_text(title_key));
    wdg_param_tile_set_value(tile, value);
    return tile;
}

WdgButton* ei_button(QWidget* parent, const char* key, int scheme, bool checkable) {
    WdgButton* b = wdg_button_create(parent);
    wdg_button_set_scheme(b, scheme);
    b->set_checkable(checkable);
    wdg_button_set_text(b, i18n_text(key));
    return b;
}

WdgFlatButton* ei_cell(QWidget* parent, const char* value, int bar) {
    WdgFlatButton* b = wdg_flat_button_create(parent);
    wdg_flat_button_set_scheme(b, SCHEME_YELLOW);
    b->set_checkable(true);
    wdg_button_set_text(b, value);
    wdg_flat_button_set_progress(b, bar);
    return b;
}

KObject* ei_box(QWidget* parent, int width, int height) {
    KObject* box = wdg_obj_create(parent);
    wdg_style_box(box, width, height, 0, 0, 0, 0, 0);
    return box;
}
