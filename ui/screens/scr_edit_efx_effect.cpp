// Effect page of an FX bus: PARAM1 and PARAM2 over the 16 effect type
// buttons of the bus's bank. A button loads its preset; a type from the
// device selects its button and asks for the new parameters.
#include "core/dc_store.h"
#include "core/fx_preset.h"
#include "core/slots.h"
#include "scr_edit_input_parts.h"
#include "scr_edit_input_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_param_tile.h"
#include "values/fx_catalogue.h"
#include "values/i18n.h"

namespace {

// A type change can ask for codes 212..215, though just the first two have tiles.
constexpr int CODE_PARAM1 = 212, CODE_PARAM2 = 213, CODE_PARAMS_LAST = 215;
constexpr int SCHEME_GREEN = 3;
constexpr uint16_t PANEL_BG = 0x1988;

// The type's button 1..16 (FX 2 counts its types from 17), or 0.
int button_of(const ScrEditInputState* st, int type) {
    // With 16 types to a bank, type 18 on FX 2 is button 2; a number up to 16 is taken as it is.
    const int n = val_fx_bank(st->channel) == 1 && type > FX_BANK_SIZE ? type - FX_BANK_SIZE : type;
    // Type 0, or type 20 on FX 1, has no button and gives 0.
    return n >= 1 && n <= EI_FX_TYPES ? n : 0;
}

// Keeps the type that was loaded, so that ei_effect_param can tell its announcement from a type
// set elsewhere and doesn't ask for the parameters.
void chosen(ScrEditInputState* st, int n) {
    st->loaded_type = fx_choose(st->channel, n).type;
    ei_rebind(st);
}

void build_params(ScrEditInputState* st, KObject* panel) {
    KObject* row = ei_box(panel, LV_PCT(100), LV_PCT(35));
    wdg_style_flex(row, KFLEX_ROW, KFLEX_SPACE_EVENLY, KFLEX_CENTER, KFLEX_CENTER, 8);
    for (int p = 0; p < 2; ++p) {
        // The titles stand in until a type arrives, when show_titles puts that type's own labels
        // on the tiles.
        st->fx_params[p] = ei_tile(row, p ? "PARAM2" : "PARAM1", "-");
        st->fx_params[p]->set_size(LV_PCT(40), LV_PCT(100));
    }
}

void build_types(ScrEditInputState* st, KObject* panel) {
    static const int tracks[] = {KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_FR(1), KGRID_TEMPLATE_LAST};
    KObject* grid = ei_box(panel, LV_PCT(100), -1);
    // The same four equal tracks serve as columns and rows, which makes a 4 by 4 grid.
    grid->set_grid(tracks, tracks);
    grid->style().set_pad_gap(8).set_text_font(20);
    for (int i = 0; i < EI_FX_TYPES; ++i) {
        WdgButton* b = ei_button(grid, "", SCHEME_GREEN, true);
        st->fx_types[i] = b;
        // Filled row by row: i = 6 goes to column 2, row 1.
        b->set_grid_cell(KGRID_STRETCH, i % 4, 1, KGRID_STRETCH, i / 4, 1);
        // A long name wraps inside its button instead of scrolling it.
        wdg_button_set_text_fmt(b, "%d.", i + 1);
        b->set_scrollable(false);
        b->label()->set_width(LV_PCT(100));
        b->label()->set_long_mode(KLongMode::Wrap);
        b->label()->style().set_text_align(KTextAlign::Center);
        // Types are counted from 1 for fx_choose, array entries from 0.
        QObject::connect(st->fx_types[i], &KObject::shortClicked, st->page, [st, i] { chosen(st, i + 1); });
    }
    KObject* const* members = reinterpret_cast<KObject* const*>(st->fx_types);
    st->fx_group = wdg_select_group_create(members, EI_FX_TYPES);
}

void show_titles(ScrEditInputState* st, int type) {
    wdg_param_tile_set_title(st->fx_params[0], val_fx_param1_label(type));
    wdg_param_tile_set_title(st->fx_params[1], val_fx_param2_label(type));
}

}  // namespace

KObject* ei_build_effect(ScrEditInputState* st, KObject* stack) {
    KObject* page = ei_box(stack, LV_PCT(100), LV_PCT(100));
    page->style().set_pad_all(12).set_bg_color(PANEL_BG).set_bg_opa(255).set_radius(4);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 8);
    build_params(st, page);
    build_types(st, page);
    return page;
}

void ei_set_effect_names(ScrEditInputState* st) {
    // The button number restarts in each bank while the names run on: in bank 1 first is 16, so
    // button 1 shows the name of type 17.
    const int first = FX_BANK_SIZE * val_fx_bank(st->channel);
    for (int i = 0; i < EI_FX_TYPES; ++i)
        wdg_button_set_text_fmt(st->fx_types[i], "%d. %s", i + 1, val_fx_name(first + i + 1));
}

bool ei_effect_param(ScrEditInputState* st, int code, uint16_t value) {
    // Read from its slot on each call, because the text for a parameter value depends on the type
    // and the value alone doesn't tell it.
    const int type = val_fx_type_of_slot(slot_of(KIND_FX, st->channel, CODE_FX_TYPE));
    if (code == CODE_FX_TYPE) {
        const int n = button_of(st, value);
        // A type without a button clears the selection.
        wdg_select_group_select(st->fx_group, n ? st->fx_types[n - 1] : nullptr);
        show_titles(st, value);
        // A type of the device's own choosing brings parameters the program has not read.
        if (value != st->loaded_type)
            dc_request_range(slot_of(KIND_FX, st->channel, CODE_PARAM1),
                             slot_of(KIND_FX, st->channel, CODE_PARAMS_LAST));
        // The mark is good for one announcement: if the same type is announced again, the
        // parameters are asked for.
        st->loaded_type = 0;
        return true;
    }
    if (code == CODE_PARAM1) wdg_param_tile_set_value(st->fx_params[0], val_fx_param1_text(type, value));
    if (code == CODE_PARAM2) wdg_param_tile_set_value(st->fx_params[1], val_fx_param2_text(type, value));
    // False tells the caller that the code has no widget on this page.
    return code == CODE_PARAM1 || code == CODE_PARAM2;
}
