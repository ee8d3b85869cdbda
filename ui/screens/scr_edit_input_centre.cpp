// Centre column of the input editor: the flip container of detail pages, the
// phantom question, and the bottom row under a separator.
#include "core/dc_store.h"
#include "core/slots.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_page_stack.h"

namespace {

// Only YES switches phantom power on; NO leaves the slot as it is. Both answers then return to the
// page shown before the question.
void phantom_answered(ScrEditInputState* st, bool yes) {
    if (yes) dc_set_notify(ei_slot(st, CODE_IN_PHANTOM), 1);
    // remembered is a stack index, not an EI_ page number, and -1 means that there is no page to
    // go back to. It is reset after use so that an old page is not shown again.
    if (st->remembered < 0) return;
    wdg_page_stack_show_index(st->stack, st->remembered);
    st->remembered = -1;
}

KObject* build_phantom(ScrEditInputState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    KObject* box = ei_box(page, LV_PCT(70), LV_PCT(50));
    box->style().set_bg_color(0xFCC0).set_bg_opa(255).set_radius(4).set_border_width(1).set_pad_all(8);
    wdg_style_flex(box, KFLEX_ROW_WRAP, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 48);
    KLabel* q = ei_label(box, "Are you sure to turn on the phantom power?", 24);
    q->set_width(LV_PCT(100));
    q->style().set_text_align(KTextAlign::Center);
    for (int i = 0; i < 2; ++i) {
        WdgButton* b = ei_button(box, i ? "YES" : "NO", i ? 1 : 0, false);
        b->set_size(120, 60);
        b->style().set_text_font(32);
        // NO is created first and starts a new flex line, which puts both buttons below the
        // question.
        if (i == 0) b->set_flex_in_new_track(true);
        const bool yes = i == 1;
        QObject::connect(b, &KObject::shortClicked, st->page, [st, yes] { phantom_answered(st, yes); });
    }
    return page;
}

// An input has all but the effect page; AUX and main their EQ, compressor
// and fader view; an FX bus its effect page first, its EQ and fader view.
bool has_page(const ScrEditInputState* st, int page) {
    if (st->kind == KIND_INPUT) return page != EI_EFFECT;
    if (page == EI_EQ || page == EI_FADERS) return true;
    return page == (st->kind == KIND_FX ? EI_EFFECT : EI_COMP);
}

}  // namespace

void ei_build_centre(ScrEditInputState* st, KObject* page) {
    KObject* column = ei_box(page, -1, LV_PCT(100));
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 8);
    st->stack = wdg_page_stack_create(column);
    st->stack->set_size(LV_PCT(100), -1);
    // The position in this table is also the page number passed to has_page and the index into
    // st->pages. A new page therefore needs its builder at the place of its EI_ constant.
    KObject* (*builders[])(ScrEditInputState*, KObject*) = {ei_build_source, ei_build_eq,     ei_build_gate,
                                                            ei_build_comp,   ei_build_faders, build_phantom,
                                                            ei_build_effect};
    for (int i = 0; i < EI_PAGE_COUNT; ++i) {
        // A skipped page leaves its st->pages entry untouched, so the array must start out null:
        // ei_show_detail and ei_detail_shown take null as "no such page". Skipping also shifts the
        // stack index: for an AUX bus the EQ is the second builder but the first page in the
        // stack.
        if (!has_page(st, i)) continue;
        st->pages[i] = builders[i](st, st->stack);
        wdg_page_stack_add(st->stack, st->pages[i]);
    }
    // A new page joins the stack shown: only the first stays so.
    wdg_page_stack_show_index(st->stack, 0);
    KObject* line = ei_box(column, LV_PCT(95), 1);
    st->separator = line;
    line->style().set_bg_color(0x630C).set_bg_opa(255);
    ei_build_bottom(st, column);
}

// Goes by the page's widget and not by its number, because page numbers and stack indexes differ
// for kinds that lack some pages. Asking for a page that was not built does nothing.
void ei_show_detail(ScrEditInputState* st, int page) {
    if (st->pages[page]) wdg_page_stack_show(st->stack, st->pages[page]);
}

bool ei_detail_shown(const ScrEditInputState* st, int page) {
    // The null test comes first, so a page that was not built is never reported as shown.
    return st->pages[page] && wdg_page_stack_visible(st->stack) == st->pages[page];
}

void ei_check_select(ScrEditInputState* st, bool param) {
    st->param->set_checked(param);
    st->fader_select->set_checked(!param);
}

// Offers a changed parameter to the EQ first and to the dynamics only if the EQ did not claim it.
// The result is false when neither uses the code.
bool ei_detail_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    return ei_eq_param(st, code, slot, value) || ei_dyn_param(st, code, slot, value);
}
