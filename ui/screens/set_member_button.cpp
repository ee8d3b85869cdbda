/*
 * Makes the parts of a member row: the row, its checkable channel buttons and the fillers that
 * hold empty places. Buttons and fillers both grow by 1, which keeps the columns of successive
 * rows aligned.
 */
#include "set_member_button.h"

#include "set_box.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_flat_button.h"

namespace {
constexpr uint16_t GREY = 0x52CB;
}

void set_member_button_text(WdgFlatButton* button, const char* text) {
    wdg_button_set_text(button, text);
    // The label is styled after the text is set, and skipped if the button has none.
    if (KLabel* label = button->label()) {
        label->set_width(LV_PCT(100));
        label->set_long_mode(KLongMode::Wrap);
        label->style().set_pad_all(0).set_text_line_space(-4);
    }
}

WdgFlatButton* set_member_button(QWidget* parent, const char* text) {
    WdgFlatButton* b = wdg_flat_button_create(parent);
    b->style().set_bg_color(GREY).set_border_color(GREY).set_border_opa(255);
    b->set_flex_grow(1);
    b->set_checkable(true);
    b->set_scrollable(false);
    set_member_button_text(b, text);
    return b;
}

KObject* set_member_filler(QWidget* parent) {
    KObject* filler = wdg_obj_create(parent);
    // Width 0 plus grow 1 takes an equal share of the row, and height 1 keeps the filler from
    // making the row taller.
    wdg_style_box(filler, 0, 1, 0, 0, 0, 0, 0);
    filler->set_flex_grow(1);
    return filler;
}

KObject* set_member_row(QWidget* parent) {
    return set_box(parent, LV_PCT(100), LV_SIZE_CONTENT, 0, KFLEX_ROW, KFLEX_START, KFLEX_START, 4);
}
