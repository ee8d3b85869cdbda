/*
 * Builds a flex row and fills it with equally growing toggle buttons, one for each entry of the
 * list.
 */
#include "wdg_button_row.h"

#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "wdg_box.h"
#include "wdg_button.h"

KObject* wdg_button_row_create(KObject* parent, int height, std::initializer_list<WdgRowButton> buttons,
                               WdgButton** out) {
    KObject* row = wdg_box_create(parent, LV_PCT(100), height);
    row->style().set_text_font(12);
    wdg_style_flex(row, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 2);
    // out is written without a check, so it needs room for one pointer per entry: three entries
    // fill out[0] to out[2].
    for (const WdgRowButton& spec : buttons) {
        WdgButton* b = wdg_button_create(row);
        b->set_height(LV_PCT(100));
        b->set_flex_grow(1);
        b->set_checkable(true);
        wdg_button_set_scheme(b, spec.scheme);
        wdg_button_set_text(b, spec.text);
        *out++ = b;
    }
    return row;
}
