/*
 * Creates the dB readout and writes its text. The other functions end in wdg_level_label_show,
 * which converts dB to a stored fader level and formats that level, so the text shows what can be
 * stored and not the raw float.
 */
#include "wdg_level_label.h"

#include <algorithm>

#include "core/level_bits.h"
#include "ui/kit/kobject.h"
#include "values/val_format.h"
#include "values/val_types.h"
#include "wdg_fader.h"

KLabel* wdg_level_label_create(QWidget* parent) {
    auto* label = new KLabel(parent);
    label->set_size(LV_PCT(90), LV_SIZE_CONTENT);
    label->style()
        .set_pad_ver(8)
        .set_pad_hor(0)
        .set_bg_color(0x5AEB)
        .set_bg_grad_color(0x3186)
        .set_bg_grad(true)
        .set_bg_opa(255)
        .set_radius(4)
        .set_border_width(0)
        .set_text_color(0xFFFF)
        .set_text_align(KTextAlign::Center);
    return label;
}

void wdg_level_label_show(KLabel* label, float db) {
    // Out-of-range values show as the nearest end instead of wrapping the level bits.
    const int stored = std::clamp(val_from_display(VAL_TYPE_FADER, db), 0, int(LEVEL_MASK));
    label->set_text(QString::fromUtf8(val_format(VAL_TYPE_FADER, uint16_t(stored))));
}

void wdg_level_label_show_fader(KLabel* label, const WdgFader* fader) {
    wdg_level_label_show(label, wdg_fader_get_value(fader));
}

void wdg_level_label_follow(KLabel* label, WdgFader* fader) {
    // The label is the connection's context and the fader its sender. Qt drops the connection when
    // either is destroyed, so the lambda does not run with a dead pointer.
    QObject::connect(fader, &WdgFader::settled, label, [label, fader] { wdg_level_label_show_fader(label, fader); });
}
