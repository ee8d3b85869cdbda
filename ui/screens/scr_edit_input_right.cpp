// Right column of the input editor: the VOL box, the fader strip and the
// send boxes, with the L/R selector of DIGI's AUX sends.
#include <cstdio>

#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slots.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_strip.h"
#include "values/i18n.h"
#include "values/val_format.h"

namespace {

// Where the groups of an input's send boxes begin: 0 to 7 are AUX, 8 and 9 FX, 10 and 11 main.
constexpr int SEND_FX = 8, SEND_LEFT = 10;

constexpr int FX_SEND_FIRST = 173;  // AUX 1-8, main L, main R

// The code of send box i: an input's sends, or an FX bus's in a row.
int send_code(const ScrEditInputState* st, int i) {
    if (st->kind == KIND_FX) return FX_SEND_FIRST + i;
    // An input's codes do not run in box order: box 3 gives 16, box 9 gives 26 and box 11 gives
    // 22. ei_build_focus lists the same pairs.
    return i < SEND_FX ? 13 + i : i < SEND_LEFT ? 25 + i - SEND_FX : 21 + i - SEND_LEFT;
}

// The AUX-kind or FX channel whose name titles send box i.
void send_channel(const ScrEditInputState* st, int i, int* kind, int* channel) {
    // Boxes 8 and 9 differ by kind: box 9 is FX channel 1 for an input, but MAIN_L + 1 for an FX
    // bus, which has no FX sends.
    const bool fx = st->kind == KIND_INPUT && i >= SEND_FX && i < SEND_LEFT;
    *kind = fx ? KIND_FX : KIND_AUX;
    *channel = i < SEND_FX ? i : st->kind == KIND_FX ? MAIN_L + i - SEND_FX
                               : i < SEND_LEFT      ? i - SEND_FX
                                                    : MAIN_L + i - SEND_LEFT;
}

// Flips the pre bit in the slot that the box shows, which is DIGI's right slot when
// ei_right_source names one. The exclusive or leaves the level as it was.
void send_long_pressed(ScrEditInputState* st, int i) {
    uint16_t slot = ei_slot(st, send_code(st, i));
    if (ei_right_source(st, send_code(st, i)) != EI_UNBOUND) slot = ei_right_source(st, send_code(st, i));
    dc_set_notify(slot, uint16_t(dc_get(slot) ^ LEVEL_PRE_BIT));
}

// The selector belongs to whichever AUX send has the focus, so that send is looked up first;
// without one, or away from DIGI, the click changes nothing.
void lr_clicked(ScrEditInputState* st) {
    int send = -1;
    for (int i = 0; i < SEND_FX; ++i)
        if (st->focus->selected == st->sends[i]) send = i;
    if (send < 0 || !ei_is_digi(st)) return;
    const bool l = st->lr[0]->is_checked(), r = st->lr[1]->is_checked();
    const uint16_t right = ei_right_source(st, send_code(st, send));
    // The level must be read before the mode changes, because ei_right_source answers by the
    // current mode. From R to L+R, the right level is read in mode 2, the mode becomes 3, and that
    // level is then written to the left slot.
    const uint16_t value = dc_get(right != EI_UNBOUND ? right : ei_slot(st, send_code(st, send)));
    digi_send_mode_set(DIGI_LEFT, send, l && r ? 3 : l ? 1 : r ? 2 : 0);
    dc_set_notify(ei_slot(st, send_code(st, send)), value);
}

// Two boxes share a row, so ten sends make five rows and twelve make six.
void build_sends(ScrEditInputState* st, KObject* column) {
    KObject* row = nullptr;
    for (int i = 0; i < st->codes->sends; ++i) {
        if (i % 2 == 0) {
            row = ei_box(column, LV_PCT(100), -1);
            // The cap stops the boxes from growing too tall when there are few rows.
            row->set_max_height(90);
            wdg_style_flex(row, 0, 0, 0, 0, 4);
        }
        st->sends[i] = ei_tile(row, "", "0.0dB");
        st->sends[i]->set_size(-1, LV_PCT(100));
        QObject::connect(st->sends[i], &KObject::longPressed, st->page, [st, i] { send_long_pressed(st, i); });
    }
}

void build_lr(ScrEditInputState* st, KObject* page) {
    st->lr_box = ei_box(page, 32, 60);
    // The selector takes no part in the page's layout, since focus_changed places it over the
    // focused send box.
    st->lr_box->set_ignore_layout(true);
    wdg_style_flex(st->lr_box, KFLEX_COLUMN, 0, 0, 0, 2);
    for (int i = 0; i < 2; ++i) {
        st->lr[i] = ei_button(st->lr_box, i ? "R" : "L", 0, true);
        st->lr[i]->set_size(LV_PCT(100), -1);
        st->lr[i]->style().set_text_font(16);
        QObject::connect(st->lr[i], &KObject::shortClicked, st->page, [st] { lr_clicked(st); });
    }
    st->lr[0]->set_checked(true);
    st->lr_box->hide();
}

}  // namespace

// The VOL tile and the strip below it show the same channel. The tile is a focus member, while the
// strip's fader is the shared slider that writes whatever box is bound.
void ei_build_vol(ScrEditInputState* st, KObject* page) {
    KObject* vol_column = ei_box(page, 80, LV_PCT(100));
    wdg_style_flex(vol_column, KFLEX_COLUMN, 0, 0, 0, 4);
    st->vol = ei_tile(vol_column, "VOL", "0.0dB");
    st->vol->set_size(LV_PCT(100), 56);
    st->vol->value()->set_width(LV_PCT(100));
    st->vol->value()->style().set_text_align(KTextAlign::Center).set_text_font(16);
    st->strip = wdg_strip_create(vol_column);
    st->strip->set_size(LV_PCT(100), -1);
    st->strip->style().set_text_font(16);
    wdg_strip_set_name(st->strip, "");
    wdg_button_set_text(st->strip->mute(), i18n_text("MUTE"));
    wdg_button_set_text(st->strip->solo(), i18n_text("SOLO"));
    wdg_fader_set_knob(st->strip->fader(), QStringLiteral("res/common/img_slider_normal.png"));
    st->strip->fader()->style().set_text_font(14);
    // A long press renames the channel; a short one is left to the focus group.
    QObject::connect(st->vol, &KObject::longPressed, st->page, [st] { ei_rename(st); });
}

void ei_build_right(ScrEditInputState* st, KObject* page) {
    KObject* column = ei_box(page, 240, LV_PCT(100));
    wdg_style_flex(column, 0, 0, 0, 0, 4);
    ei_build_vol(st, column);
    KObject* sends = ei_box(column, -1, LV_PCT(100));
    wdg_style_flex(sends, KFLEX_COLUMN, 0, 0, 0, 4);
    build_sends(st, sends);
    // The parent is the page and not the column, so that the selector can float above the boxes.
    build_lr(st, page);
}

// The value and the pre badge come from the same slot, so both have to be refreshed together.
void ei_show_send(ScrEditInputState* st, int send, uint16_t slot, uint16_t value) {
    wdg_param_tile_set_value(st->sends[send], val_format_slot(slot));
    wdg_param_tile_set_badge(st->sends[send], value & LEVEL_PRE_BIT);
}

// Returns true when the parameter belongs to this column. The first three cases drive the strip
// and the VOL tile; the rest are searched among the send boxes by code.
bool ei_right_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    if (code == st->codes->on) {
        wdg_strip_set_mute(st->strip, value == 0);
    } else if (code == st->codes->fader) {
        wdg_param_tile_set_value(st->vol, val_format_slot(slot));
    } else if (slot == solo_slot(st->kind, st->channel)) {
        wdg_strip_set_solo(st->strip, solo_active(st->kind, st->channel));
    } else {
        for (int i = 0; i < st->codes->sends; ++i)
            if (send_code(st, i) == code) {
                // While the box shows DIGI's right side, a change of this code is still reported
                // as handled but not drawn, so the left value cannot replace the right one on
                // screen.
                if (ei_right_source(st, code) == EI_UNBOUND) ei_show_send(st, i, slot, value);
                return true;
            }
        return false;
    }
    return true;
}

// Titles use display names, so this has to run again after a rename or a change of the edited
// channel.
void ei_set_send_titles(ScrEditInputState* st) {
    for (int i = 0; i < st->codes->sends; ++i) {
        int kind = 0, channel = 0;
        send_channel(st, i, &kind, &channel);
        wdg_param_tile_set_title(st->sends[i], channel_display_name(kind, channel));
    }
}

// Walks the eight AUX boxes whatever the kind's send count, so call it where at least those eight
// exist. Away from DIGI the tags are emptied, which removes those left from an earlier channel.
void ei_set_send_tags(ScrEditInputState* st) {
    for (int i = 0; i < SEND_FX; ++i) {
        const int mode = digi_send_mode(DIGI_LEFT, i);
        wdg_param_tile_set_tag(st->sends[i], !ei_is_digi(st) ? "" : mode == 1 ? "L" : mode == 2 ? "R" : "L+R");
    }
}
