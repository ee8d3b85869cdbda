/*
 * Gives a button a label and a progress bar that are created only when needed. set_text creates,
 * fills, shows or hides the label, and ensure_progress builds the bar once and then hands back the
 * same one. The free functions add a printf form and a getter that copes with a missing label.
 */
#include "wdg_label_button.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "wdg_bar.h"
#include "wdg_name_label.h"

WdgLabelButton::WdgLabelButton(QWidget* parent) : KObject(parent) {}

void WdgLabelButton::set_text(const char* text) {
    const bool empty = text[0] == '\0';
    if (!label_) {
        if (empty) return;
        // names_ is read only here, so show_names has no effect on a label that already exists.
        label_ = names_ ? new WdgNameLabel(this) : new KLabel(this);
        label_->style().set_text_color(0xFFFF).set_text_align(KTextAlign::Center);
        label_->center();
    }
    if (empty) {
        label_->hide();
        return;
    }
    label_->set_text(QString::fromUtf8(text));
    label_->show();
}

void WdgLabelButton::show_names() {
    names_ = true;
    set_scrollable(false);
}

WdgBar* WdgLabelButton::ensure_progress(int height, uint16_t track, uint8_t track_opa, uint16_t indicator) {
    // An existing bar keeps its height and colours; the arguments of later calls are ignored.
    if (bar_) return bar_;
    bar_ = new WdgBar(this);
    bar_->style().set_radius(0).set_bg_color(track).set_bg_opa(track_opa);
    bar_->indicator().set_radius(0).set_bg_color(indicator).set_bg_opa(255);
    bar_->set_ignore_layout(true);
    bar_->set_align(KAlign::BottomMid);
    bar_->set_size(LV_PCT(100), height);
    bar_->show();
    return bar_;
}

void wdg_button_set_text(WdgLabelButton* button, const char* text) { button->set_text(text); }

void wdg_button_set_text_fmt(WdgLabelButton* button, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up a va_list, so it gets a copy and args stays fresh for the second pass.
    // "CH%d" with 12 gives n = 4 and a buffer of 5.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // An empty result or a format error leaves the label as it was, whereas set_text with an empty
    // text hides it.
    if (n > 0) {
        std::vector<char> text(size_t(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        button->set_text(text.data());
    }
    va_end(args);
}

QString wdg_button_get_text(const WdgLabelButton* button) {
    return button->label() ? button->label()->text() : QString();
}
