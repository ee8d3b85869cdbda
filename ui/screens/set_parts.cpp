/*
 * Builds the common pieces of the settings pages from the widget kit, so that they share sizes,
 * colours and translation. The row, column and plain box helpers rest on set_box, which turns
 * scrolling off. A dialog is made in two steps, a hidden layer from set_layer and then
 * set_dialog_box on it, and the caller shows the layer. SetField keeps its real text apart from
 * what its label displays.
 */
#include "set_parts.h"

#include "scr_icon.h"
#include "scr_nav.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_box.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

constexpr uint16_t CLOSE_RED = 0xE002;
constexpr uint16_t CLOSE_BORDER = 0xF802;
constexpr uint16_t FIELD_DISABLED = 0x8410;
constexpr uint16_t FIELD_TEXT = 0x0000;

KObject* flex_box(QWidget* parent, int flow, int gap) {
    KObject* box = set_box(parent, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    wdg_style_flex(box, flow, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, gap);
    return box;
}

}  // namespace

QWidget* set_active_screen() {
    // Falls back to the root itself when it has no parent, and gives null only when there is no
    // root.
    KObject* root = scr_root();
    return root && root->parentWidget() ? root->parentWidget() : root;
}

KObject* set_box(QWidget* parent, int width, int height) {
    KObject* box = wdg_box_create(parent, width, height);
    box->set_scrollable(false);
    return box;
}

KObject* set_row(QWidget* parent, int gap) { return flex_box(parent, KFLEX_ROW, gap); }
KObject* set_column(QWidget* parent, int gap) { return flex_box(parent, KFLEX_COLUMN, gap); }

KLabel* set_label(QWidget* parent, const char* text, int font_px, uint16_t colour, bool translate) {
    // translate has to be false for text that must appear exactly as given, since it otherwise
    // goes through i18n_text.
    auto* label = new KLabel(parent, QString::fromUtf8(translate ? i18n_text(text) : text));
    label->style().set_text_font(font_px).set_text_color(colour);
    return label;
}

WdgButton* set_button(QWidget* parent, const char* text, int width, int height) {
    WdgButton* button = wdg_button_create(parent);
    button->set_size(width, height);
    wdg_button_set_text(button, i18n_text(text));
    return button;
}

KObject* set_close_button(QWidget* parent) {
    KObject* button = wdg_obj_create(parent);
    wdg_style_box(button, 64, 64, 0, 255, CLOSE_RED, -1, -1);
    button->style().set_border_color(CLOSE_BORDER);
    // The pressed state gets the same two colours as the normal one, so these do not change under
    // a press.
    button->style(KState::Pressed).set_bg_color(CLOSE_RED).set_border_color(CLOSE_BORDER);
    button->set_scrollable(false);
    auto* icon = new ScrIcon(button);
    icon->set_picture("0:res/common/img_close.png", SET_WHITE);
    icon->center();
    return button;
}

KObject* set_layer(QWidget* parent, uint16_t colour) {
    KObject* layer = wdg_box_create(parent, LV_PCT(100), LV_PCT(100));
    layer->style().set_bg_color(colour).set_bg_opa(255);
    layer->set_scrollable(false);
    // Keeps the layer out of the parent's flex or grid, where it would take up a place among the
    // other items.
    layer->set_ignore_layout(true);
    layer->hide();
    return layer;
}

KObject* set_dialog_box(KObject* layer, int gap) {
    KObject* box = wdg_obj_create(layer);
    wdg_style_box(box, LV_PCT(50), LV_PCT(50), 12, 255, SET_DIALOG_BG, 12, 0);
    wdg_style_flex(box, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, gap);
    box->set_scrollable(false);
    box->center();
    return box;
}

SetField::SetField(QWidget* parent, int width, QChar mask) : KObject(parent), mask_(mask) {
    wdg_style_box(this, width, LV_SIZE_CONTENT, 4, 255, SET_WHITE, 6, 0);
    style(KState::Disabled).set_bg_color(FIELD_DISABLED);
    set_scrollable(false);
    label_ = new KLabel(this);
    label_->style().set_text_color(FIELD_TEXT);
    label_->set_long_mode(KLongMode::Clip);
    // Has to come after label_ is created, because set_text writes to it.
    set_text({});
}

// With the mask '*' the text abc shows as *** while text() still returns abc. Without a mask the
// label shows the text itself.
void SetField::set_text(const QString& text) {
    text_ = text;
    // An empty line keeps the box one line high.
    const QString shown = mask_.isNull() ? text : QString(text.size(), mask_);
    label_->set_text(shown.isEmpty() ? QStringLiteral(" ") : shown);
}
