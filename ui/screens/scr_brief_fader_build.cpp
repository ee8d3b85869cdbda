/*
 * Builds the small fader strips in two switchable sub-pages, with the mains in a side column that
 * stays in view, and turns touches on them into stored values. Each strip goes through add_fader,
 * which appends it to faders and hooks it to fader_event; that handler finds the entry by its
 * widget and acts on its kind and channel. When all strips exist, bf_build fills the map from
 * channel position to list index, which serves to find the strip for a changed slot.
 */
#include "core/channel_links.h"
#include "core/channel_names.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "scr_brief_fader_state.h"
#include "scr_icon.h"
#include "scr_nav.h"
#include "scr_slot_write.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_mini_strip.h"
#include "ui/widgets/wdg_page_stack.h"
#include "values/i18n.h"

namespace {

void fader_event(WdgStripBase* w, int code, void* user) {
    auto* st = static_cast<ScrBriefFaderState*>(user);
    for (const BfFader& f : st->faders) {
        if (f.strip != w) continue;
        if (code == WDG_MINI_NAME) scr_open_editor(f.kind, f.channel);
        if (code == WDG_MINI_MUTE) scr_toggle_on(slot_of(f.kind, f.channel, CODE_ON));
        if (code == WDG_MINI_SOLO) solo_set(f.kind, f.channel, f.strip->solo()->is_checked());
        if (code == WDG_MINI_FADER) scr_store_fader(slot_of(f.kind, f.channel, CODE_FADER), f.strip->fader());
    }
}

KObject* strip_row(KObject* parent) {
    KObject* row = wdg_obj_create(parent);
    wdg_style_box(row, LV_PCT(100), -1, 0, 0, 0, 0, 0);
    wdg_style_flex(row, 0, 0, 0, 0, 2);
    return row;
}

void add_fader(ScrBriefFaderState* st, KObject* row, int kind, int channel) {
    WdgMiniStrip* s = wdg_mini_strip_create(row);
    s->set_flex_grow(1);
    s->set_height(LV_PCT(100));
    wdg_mini_strip_set_name(s, channel_display_name(kind, channel));
    // The handler gets the state, not the new entry, as push_back may move the entries when the
    // vector grows.
    wdg_strip_set_callback(s, &fader_event, st);
    st->faders.push_back({s, kind, channel});
}

void add_spacer(KObject* row) {
    KObject* spacer = wdg_obj_create(row);
    wdg_style_box(spacer, -1, LV_PCT(100), 0, 0, 0, 0, 0);
}

KObject* inputs_page(ScrBriefFaderState* st) {
    KObject* page = wdg_obj_create(st->stack);
    wdg_style_box(page, LV_PCT(100), LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(page, 1, 0, 0, 0, 2);
    for (int r = 0; r < 2; ++r) {
        KObject* row = strip_row(page);
        // Channels count from 0: the rows take 0..11 and 12..23.
        for (int ch = r * 12; ch < r * 12 + 12; ++ch) add_fader(st, row, KIND_INPUT, ch);
    }
    return page;
}

KObject* buses_page(ScrBriefFaderState* st) {
    KObject* page = wdg_obj_create(st->stack);
    wdg_style_box(page, LV_PCT(100), LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(page, 1, 0, 0, 0, 2);
    // DIGI, a spacer, two FX and four spacers make eight cells, as many as the AUX row has strips.
    KObject* top = strip_row(page);
    add_fader(st, top, KIND_INPUT, DIGI_LEFT);
    add_spacer(top);
    add_fader(st, top, KIND_FX, 0);
    add_fader(st, top, KIND_FX, 1);
    for (int i = 0; i < 4; ++i) add_spacer(top);
    KObject* bottom = strip_row(page);
    for (int ch = 0; ch < 8; ++ch) add_fader(st, bottom, KIND_AUX, ch);
    return page;
}

// The button names the sub-page a tap leads to, not the one in view: with the buses shown (1) it
// reads CH1-CH24.
void show_sub_page(ScrBriefFaderState* st, int i) {
    wdg_page_stack_show_index(st->stack, i);
    if (i == 1) {
        st->page_label->set_text(QString::asprintf("CH1-CH%d", 24));
        st->page_icon->set_picture("0:res/common/img_prev_page.png", 0xFFFF);
    } else {
        st->page_label->set_text(QString::asprintf("STEREO-FX-AUX%d", 8));
        st->page_icon->set_picture("0:res/common/img_next_page.png", 0xFFFF);
    }
}

void build_side(ScrBriefFaderState* st, KObject* row) {
    KObject* col = wdg_obj_create(row);
    wdg_style_box(col, 180, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(col, 1, 0, 0, 0, 3);
    st->page_button = wdg_obj_create(col);
    wdg_style_box(st->page_button, LV_PCT(100), LV_SIZE_CONTENT, 6, 255, 0x1106, 4, 0);
    wdg_style_flex(st->page_button, 1, 2, 2, 2, 12);
    st->page_label = new KLabel(st->page_button);
    st->page_label->style().set_text_color(0xFFFF).set_text_font(16);
    st->page_icon = new ScrIcon(st->page_button);
    QObject::connect(st->page_button, &KObject::shortClicked, st->page_button,
                     [st] { show_sub_page(st, wdg_page_stack_visible_index(st->stack) == 0 ? 1 : 0); });
    KObject* mains = wdg_obj_create(col);
    wdg_style_box(mains, LV_PCT(100), -1, 0, 255, 0x1106, 4, 0);
    wdg_style_flex(mains, 0, 0, 0, 0, 4);
    add_fader(st, mains, KIND_AUX, MAIN_L);
    add_fader(st, mains, KIND_AUX, MAIN_R);
    // add_fader has just appended L and then R, so they are the last two entries; their channel
    // names are replaced here.
    wdg_mini_strip_set_name(st->faders[st->faders.size() - 2].strip, i18n_text("L"));
    wdg_mini_strip_set_name(st->faders.back().strip, i18n_text("R"));
}

}  // namespace

// The order matters: the inputs become stack index 0 and the buses 1, as show_sub_page expects,
// and that call needs the label and icon from build_side.
void bf_build(ScrBriefFaderState* st, KObject* row) {
    st->stack = wdg_page_stack_create(row);
    st->stack->set_flex_grow(1);
    st->stack->set_height(LV_PCT(100));
    wdg_page_stack_add(st->stack, inputs_page(st));
    wdg_page_stack_add(st->stack, buses_page(st));
    build_side(st, row);
    show_sub_page(st, 0);
    // The map starts as zeros, which would send every position to fader 0, so it is first filled
    // with BF_NONE. The 37 indexes stay below that mark.
    for (uint8_t& m : st->map) m = BF_NONE;
    for (size_t i = 0; i < st->faders.size(); ++i)
        st->map[position_of(st->faders[i].kind, st->faders[i].channel)] = uint8_t(i);
}
