// Left column of the input editor: meters, the input section and the three
// summary panels.
#include <QString>

#include "core/dc_store.h"
#include "core/slot_info.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "scr_slot_write.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_dyn_graph_env.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_image.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_page_stack.h"
#include "ui/widgets/wdg_pan_bar.h"
#include "ui/widgets/wdg_param_tile.h"
#include "values/val_format.h"
#include "values/val_types.h"

namespace {

constexpr const char* PHASE_NEGATIVE = "res/common/img_phase_negative.png";
constexpr const char* PHASE_POSITIVE = "res/common/img_phase_positive.png";
constexpr uint16_t PANEL_TITLE_BG = 0x5ACB;
constexpr int FX_PANEL_MAX_H = 128;
constexpr uint8_t DISABLED_OPA = 128;
constexpr uint16_t EQ_BLUE = 0x24BE;  // the palette's blue
constexpr int SCHEME_RED = 1, SCHEME_GREEN = 3, SCHEME_YELLOW = 7;

WdgMeter* make_meter(QWidget* parent) {
    WdgMeter* m = wdg_meter_create(parent);
    m->set_size(12, LV_PCT(100));
    wdg_meter_set_range(m, 0, 120);
    m->style().set_border_width(1).set_border_color(0x0000).set_border_opa(178).set_radius(6);
    // Clipping keeps the level bar inside the rounded corners.
    m->style().set_clip_corner(true);
    return m;
}

KObject* row_of(QWidget* parent) {
    KObject* row = ei_box(parent, LV_PCT(100), -1);
    wdg_style_flex(row, 0, 0, 0, 0, 2);
    return row;
}

// Width -1 shares the row with its neighbours; the height fills it.
void grow(KObject* o) { o->set_size(-1, LV_PCT(100)); }

// The PAN title over a line of L, the pan bar and R. The line is a row of its
// own: with L and R hidden (inputs 1 and 2) the bar still starts a new line.
void build_pan(ScrEditInputState* st, KObject* row) {
    KObject* group = ei_box(row, -1, LV_PCT(100));
    wdg_style_flex(group, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    KLabel* title = ei_label(group, "PAN", 16);
    title->set_width(LV_PCT(100));
    title->style().set_text_align(KTextAlign::Center);
    KObject* line = ei_box(group, LV_PCT(100), LV_SIZE_CONTENT);
    wdg_style_flex(line, KFLEX_ROW, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->pan_sides[0] = ei_label(line, "L", 14);
    st->pan = wdg_flat_button_create(line);
    wdg_flat_button_set_scheme(st->pan, SCHEME_YELLOW);
    st->pan->set_checkable(true);
    st->pan->set_size(-1, 28);
    st->pan->style().set_pad_all(3);
    // Opacity 128 of 255 shows a disabled pan at about half strength.
    st->pan->style(KState::Disabled).set_opa(DISABLED_OPA);
    st->pan_bar = wdg_pan_bar_create(st->pan);
    st->pan_bar->set_size(LV_PCT(100), LV_PCT(100));
    // The bar lies over the whole button, so it must let clicks through: the button beneath is
    // what the focus group selects.
    st->pan_bar->set_clickable(false);
    st->pan_sides[1] = ei_label(line, "R", 14);
}

// A bus: DELAY over PHASE.
void build_bus_section(ScrEditInputState* st, KObject* top) {
    KObject* rows = ei_box(top, -1, LV_PCT(100));
    wdg_style_flex(rows, KFLEX_COLUMN, 0, 0, 0, 4);
    st->delay = ei_tile(row_of(rows), "DELAY", "0ms");
    st->phase = ei_tile(row_of(rows), "PHASE", "");
    st->phase_image = wdg_image_create(st->phase->value_box(), QString::fromUtf8(PHASE_NEGATIVE));
    st->phase_image->center();
    grow(st->delay);
    grow(st->phase);
}

// An FX bus: the button to its effect page.
void build_effects_button(ScrEditInputState* st, KObject* top) {
    st->effects_button = ei_button(top, "EFFECT\nTYPES", 0, false);
    st->effects_button->set_size(-1, 80);
    // The page is the connection's context object, so Qt drops the connection when the page is
    // destroyed and the lambda cannot run with st after that.
    QObject::connect(st->effects_button, &KObject::shortClicked, st->page, [st] {
        ei_show_detail(st, EI_EFFECT);
        // Clearing the focus hands the slider back to the channel fader when the page changes, as
        // a click on a summary panel does too.
        ei_clear_focus(st);
        ei_check_select(st, true);
    });
}

// Three layouts share the place beside the meters: an FX bus gets one button, other buses two
// tiles, and an input the full set of controls.
void build_section(ScrEditInputState* st, KObject* top) {
    if (st->kind == KIND_FX) {
        build_effects_button(st, top);
        return;
    }
    if (st->kind != KIND_INPUT) {
        build_bus_section(st, top);
        return;
    }
    KObject* rows = ei_box(top, -1, LV_PCT(100));
    wdg_style_flex(rows, KFLEX_COLUMN, 0, 0, 0, 4);
    KObject* r1 = row_of(rows);
    st->gain = ei_tile(r1, "GAIN", "0dB");
    st->delay = ei_tile(r1, "DELAY", "0ms");
    KObject* r2 = row_of(rows);
    st->phantom = ei_button(r2, "48v", SCHEME_RED, true);
    st->phase = ei_tile(r2, "PHASE", "");
    st->phase_image = wdg_image_create(st->phase->value_box(), QString::fromUtf8(PHASE_NEGATIVE));
    st->phase_image->center();
    KObject* r3 = row_of(rows);
    st->hiz = ei_button(r3, "HI-Z", SCHEME_GREEN, true);
    build_pan(st, r3);
    for (KObject* o :
         {static_cast<KObject*>(st->gain), static_cast<KObject*>(st->delay), static_cast<KObject*>(st->phantom),
          static_cast<KObject*>(st->phase), static_cast<KObject*>(st->hiz)})
        grow(o);
    // Must follow the loop above, whose grow would otherwise replace the fixed width of 52 and
    // take room from the pan group.
    st->hiz->set_size(52, LV_PCT(100));
}

// The index i is a contract with connect_clicks, which pairs panels 0, 1 and 2 with the EQ, gate
// and compressor pages. A kind that skips a panel leaves its entry null.
KObject* panel(ScrEditInputState* st, KObject* column, int i, const char* title_key) {
    KObject* p = ei_box(column, LV_PCT(100), -1);
    wdg_style_flex(p, KFLEX_COLUMN, 0, 0, 0, 0);
    p->style().set_clip_corner(true);
    KLabel* title = ei_label(p, title_key, 16);
    title->set_width(LV_PCT(100));
    title->style().set_bg_color(PANEL_TITLE_BG).set_bg_opa(255).set_text_align(KTextAlign::Center);
    // A click on the title has to reach the panel, which carries the handler.
    title->set_clickable(false);
    st->panels[i] = p;
    return p;
}

// Shared by the three graph types, which need not have a common base for this. The graph fills the
// height left under the title and is not clickable, so that clicking a curve opens the panel's
// page.
template <typename G>
void curve_look(G* g) {
    g->set_size(LV_PCT(100), -1);
    g->set_clickable(false);
    g->style().set_bg_color(0x0000).set_bg_opa(255).set_radius(0);
}

// Declared ahead because build_panels calls both before they are defined.
void build_gate_panel(ScrEditInputState* st, KObject* column);
void build_comp_panel(ScrEditInputState* st, KObject* column);

void build_panels(ScrEditInputState* st, KObject* column) {
    st->eq_small = wdg_eq_graph_create(panel(st, column, 0, "PEQ"), nullptr, 0, nullptr, 0);
    curve_look(st->eq_small);
    st->eq_small->style().set_border_width(1).set_border_color(0xFFFF).set_border_opa(76);
    wdg_eq_graph_set_compact(st->eq_small, true);
    wdg_eq_graph_set_curve_color(st->eq_small, EQ_BLUE);
    wdg_eq_graph_set_fill_opa(st->eq_small, 127);
    // The small graph has as many bands as the kind's code table, so a band index means the same
    // in both.
    for (int b = 0; b < st->codes->bands; ++b) wdg_eq_graph_add_band(st->eq_small, 400, 0, 1);
    wdg_eq_graph_add_hp(st->eq_small, 23, 0);
    wdg_eq_graph_add_lp(st->eq_small, 16000, 0);
    // An FX bus's PEQ panel is alone in its column: framed, and no taller than 128.
    if (st->kind == KIND_FX) {
        st->panels[0]->set_max_height(FX_PANEL_MAX_H);
        st->panels[0]->style().set_radius(4).set_border_width(1).set_border_opa(102);
    }
    // Creation order is the order on screen: PEQ, GATE, COMP. Inputs alone have a gate; the
    // compressor depends on a non-negative comp_on code.
    if (st->kind == KIND_INPUT) build_gate_panel(st, column);
    if (st->codes->comp_on >= 0) build_comp_panel(st, column);
}

void build_comp_panel(ScrEditInputState* st, KObject* column) {
    st->comp_small = wdg_dyn_graph_create(panel(st, column, 2, "COMP"), nullptr, 0, nullptr, 0);
    curve_look(st->comp_small);
    wdg_dyn_graph_set_compact(st->comp_small, true);
    wdg_dyn_graph_set_trace_color(st->comp_small, 0xFFE0);
    wdg_dyn_graph_set_interactive(st->comp_small, false);
}

void build_gate_panel(ScrEditInputState* st, KObject* column) {
    st->gate_small = wdg_env_graph_create(panel(st, column, 1, "GATE"), nullptr, 0, nullptr, 0);
    curve_look(st->gate_small);
    wdg_env_graph_set_compact(st->gate_small, true);
    wdg_env_graph_set_trace_color(st->gate_small, 0x07E0);
    // Attack, hold and release get their first values here; ei_left_param does not update this
    // graph.
    wdg_env_graph_set_attack(st->gate_small, 80);
    wdg_env_graph_set_hold(st->gate_small, 2300);
    wdg_env_graph_set_release(st->gate_small, 1500);
}

// Switching off takes effect at once, while switching on writes nothing here and opens the phantom
// page instead.
void phantom_clicked(ScrEditInputState* st) {
    if (dc_get(ei_slot(st, CODE_IN_PHANTOM))) {
        dc_set_notify(ei_slot(st, CODE_IN_PHANTOM), 0);
        return;
    }
    // The checkable button has already lit itself on the click. It is put back, since the stored
    // value is still off; ei_left_param lights it when the slot becomes non-zero.
    st->phantom->set_checked(false);
    // The page to return to is noted once. A second click with the phantom page already open finds
    // remembered set and does not overwrite it with the phantom page itself.
    if (st->remembered < 0) st->remembered = wdg_page_stack_visible_index(st->stack);
    ei_show_detail(st, EI_PHANTOM);
}

// HI-Z is bit 0 of the slot with code 0, and the other bits must survive: a stored 6 becomes 7
// when the button is checked, and a stored 7 becomes 6 when it is not.
void hiz_clicked(ScrEditInputState* st) {
    const uint16_t slot = ei_slot(st, 0);
    dc_set_notify(slot, uint16_t((dc_get(slot) & ~1u) | (st->hiz->is_checked() ? 1u : 0u)));
}

void connect_clicks(ScrEditInputState* st) {
    // An FX bus has no phase tile, so the pointer is tested.
    if (st->phase)
        QObject::connect(st->phase, &KObject::shortClicked, st->page,
                         [st] { scr_toggle_on(ei_slot(st, st->codes->phase)); });
    if (st->kind == KIND_INPUT) {
        QObject::connect(st->phantom, &KObject::shortClicked, st->page, [st] { phantom_clicked(st); });
        QObject::connect(st->hiz, &KObject::shortClicked, st->page, [st] { hiz_clicked(st); });
    }
    // Static storage lets the lambdas below use the table after this function has returned,
    // without capturing it.
    static constexpr int targets[3] = {EI_EQ, EI_GATE, EI_COMP};
    for (int i = 0; i < 3; ++i)
        if (st->panels[i])
            QObject::connect(st->panels[i], &KObject::shortClicked, st->page, [st, i] {
            ei_show_detail(st, targets[i]);
            ei_clear_focus(st);
            ei_check_select(st, true);
        });
}

}  // namespace

// The top part takes a fixed 192 and the panels share the height below it. Clicks are connected
// last because the handlers attach to widgets made by the two steps before.
void ei_build_left(ScrEditInputState* st, KObject* page) {
    KObject* column = ei_box(page, 180, LV_PCT(100));
    wdg_style_flex(column, KFLEX_COLUMN, 0, 0, 0, 4);
    KObject* top = ei_box(column, LV_PCT(100), 192);
    wdg_style_flex(top, 0, 0, 0, 0, 2);
    KObject* meters = ei_box(top, LV_SIZE_CONTENT, LV_PCT(100));
    wdg_style_flex(meters, 0, 0, 0, 0, 6);
    meters->style().set_pad_hor(4);
    st->meters[0] = make_meter(meters);
    // An input has a second meter; for the other kinds meters[1] is not set here.
    if (st->kind == KIND_INPUT) st->meters[1] = make_meter(meters);
    build_section(st, top);
    build_panels(st, column);
    connect_clicks(st);
}

// Returns true when the code belongs to this column. Phase and delay are matched for all kinds
// through the code table, so a kind without those tiles needs codes there that no parameter
// matches.
bool ei_left_param(ScrEditInputState* st, int code, uint16_t slot, uint16_t value) {
    if (code == st->codes->phase) {
        st->phase_image->set_picture(QString::fromUtf8(value ? PHASE_POSITIVE : PHASE_NEGATIVE));
        return true;
    }
    if (code == st->codes->delay) {
        wdg_param_tile_set_value(st->delay, val_format_slot(slot));
        return true;
    }
    if (st->kind != KIND_INPUT) return false;
    switch (code) {
        case 0:
            // Bit 0 alone is HI-Z; the slot's other bits must not light the button.
            st->hiz->set_checked(value & 1);
            return true;
        case CODE_IN_PHANTOM:
            st->phantom->set_checked(value != 0);
            return true;
        case 8:
            wdg_param_tile_set_value(st->gain, val_format_slot(slot));
            return true;
        case CODE_IN_PAN:
            // The stored pan has its centre at 100 and the bar at 0, so 100 shows as 0 and 70 as
            // -30.
            wdg_pan_bar_set_value(st->pan_bar, int(value) - 100);
            return true;
        default:
            return false;
    }
}
