/*
 * Edits track routing on two matrices, each backed by a run of 16 slots, one slot per track. Slot
 * values reach the matrices through refresh, when the page is shown and 50 ms after routing slots
 * change. Edits stay in a matrix until APPLY or RECOVER writes that section's 16 slots. APPLY
 * refuses a section in which two tracks use the same column.
 */
#include "set_record.h"

#include <QTimer>

#include "core/dc_store.h"
#include "core/ui_hooks.h"
#include "scr_pager.h"
#include "set_debounce.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_route_matrix.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int TRACKS = 16;
constexpr uint16_t RECORD_SOURCES = 2783;  // + track: source column + 1
constexpr uint16_t PLAYBACK_TARGETS = 2799;
// The two runs are adjacent, 2783 to 2798 and 2799 to 2814, so a single range covers both
// sections.
constexpr uint16_t ROUTING_LAST = 2814;
constexpr uint16_t EDITOR_ROUTING_FIRST = 2847, EDITOR_ROUTING_LAST = 2862;
constexpr int REFRESH_MS = 50;
constexpr int RESULT_MS = 2000;
constexpr int FONT_PX = 24;

// matrix stays null until build_section fills it. The button handlers keep a reference to the
// section, so it has to stay at the same address for as long as they exist.
struct Section {
    const char* title;
    uint16_t base;
    int columns;
    WdgRouteMatrix* matrix = nullptr;
};

struct SetRecordState : ScrPageState {
    Section sections[2] = {{"CHANNEL TO REC IN", RECORD_SOURCES, 26}, {"REC OUT TO CHANNEL", PLAYBACK_TARGETS, 24}};
    QTimer* refresh_timer = nullptr;
};

// Writes all 16 tracks, changed or not. Slots count columns from 1: column 5 is stored as 6, and a
// column of -1 would be stored as 0.
void write(const Section& s) {
    for (int k = 0; k < TRACKS; ++k) dc_set_notify(uint16_t(s.base + k), uint16_t(wdg_route_matrix_get(s.matrix, k) + 1));
}

// Counts the tracks on each column. With tracks 3 and 7 both on column 4, users reaches 2 and the
// section is refused. Values outside the columns are not counted, so several tracks may share -1.
bool multiplexed(const Section& s) {
    for (int c = 0; c < s.columns; ++c) {
        int users = 0;
        for (int k = 0; k < TRACKS; ++k) users += wdg_route_matrix_get(s.matrix, k) == c;
        if (users > 1) return true;
    }
    return false;
}

// The check covers the whole section before the first write, so a refused section leaves its slots
// untouched.
void apply(const Section& s) {
    if (multiplexed(s)) {
        wdg_toast_show(i18n_text("ERROR! Channel multiplexing not supported."), TOAST_RED, RESULT_MS, FONT_PX, true);
        return;
    }
    write(s);
    wdg_toast_show(i18n_text("Recording settings are active!"), TOAST_GREEN, RESULT_MS, FONT_PX, false);
}

// Resets the matrix first, then stores what it reports for each track. Unlike apply, it runs no
// column check and shows no toast.
void recover(const Section& s) {
    wdg_route_matrix_set(s.matrix, -1, -1);
    write(s);
}

// A stored 0 or a number past the columns leaves the track's dot where it was.
void refresh(SetRecordState* st) {
    for (const Section& s : st->sections)
        for (int k = 0; k < TRACKS; ++k) wdg_route_matrix_set(s.matrix, k, dc_get(uint16_t(s.base + k)) - 1);
}

WdgFlatButton* action_button(QWidget* column, const char* key) {
    WdgFlatButton* b = wdg_flat_button_create(column);
    b->set_size(LV_PCT(100), 64);
    b->style().set_border_width(0);
    wdg_button_set_text(b, i18n_text(key));
    return b;
}

void build_section(Section& s, KObject* page, bool first) {
    static const int columns[] = {KGRID_FR(1), KGRID_CONTENT, KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_TEMPLATE_LAST};
    KObject* box = wdg_obj_create(page);
    wdg_style_box(box, LV_PCT(100), -1, 8, 0, 0, 0, 0);
    box->set_grid(columns, rows);
    box->style().set_pad_gap(4);
    box->set_scrollable(false);
    auto* title = new KLabel(box, QString::fromUtf8(i18n_text(s.title)));
    title->style().set_text_color(0xFFFF);
    title->set_grid_cell(KGRID_CENTER, 0, 1, KGRID_START, 0, 1);
    s.matrix = wdg_route_matrix_create(box);
    s.matrix->style().set_text_font(12);
    s.matrix->set_grid_cell(KGRID_STRETCH, 0, 1, KGRID_STRETCH, 1, 1);
    wdg_route_matrix_set_size(s.matrix, TRACKS, s.columns);
    // Only the first section has 26 columns, so columns 24 and 25 exist to be labelled there
    // alone.
    if (first) {
        wdg_route_matrix_set_source_label(s.matrix, 24, "L");
        wdg_route_matrix_set_source_label(s.matrix, 25, "R");
    } else {
        s.matrix->indicator_style().set_bg_color(0x07E0);
    }
    KObject* column = wdg_obj_create(box);
    wdg_style_box(column, 120, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_SPACE_EVENLY, KFLEX_CENTER, KFLEX_CENTER, 0);
    column->set_grid_cell(KGRID_START, 1, 1, KGRID_STRETCH, 1, 1);
    column->set_scrollable(false);
    QObject::connect(action_button(column, "APPLY"), &KObject::shortClicked, page, [&s] { apply(s); });
    QObject::connect(action_button(column, "RECOVER"), &KObject::shortClicked, page, [&s] { recover(s); });
}

void record_create(KObject* page, int) {
    auto* st = new SetRecordState;
    // The host owns the state from here on; the raw pointer stays usable for the handlers and the
    // timer below.
    static_cast<ScrPageHost*>(page)->state.reset(st);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 16);
    page->set_clickable(false);
    build_section(st->sections[0], page, true);
    build_section(st->sections[1], page, false);
    st->refresh_timer = set_debounce_timer(page, REFRESH_MS, [st] { refresh(st); });
}

void record_show(KObject* page) { refresh(scr_page_state<SetRecordState>(page)); }

// Announces 48 slots in total: the 16 editor routing slots, then the 32 of both sections.
void record_set_param(KObject*, int) {
    for (uint16_t slot = EDITOR_ROUTING_FIRST; slot <= EDITOR_ROUTING_LAST; ++slot) dc_announce(slot);
    for (uint16_t slot = RECORD_SOURCES; slot <= ROUTING_LAST; ++slot) dc_announce(slot);
}

void record_param_changed(KObject* page, uint16_t slot, uint16_t, uint8_t) {
    const bool routing = (slot >= RECORD_SOURCES && slot <= ROUTING_LAST) ||
                         (slot >= EDITOR_ROUTING_FIRST && slot <= EDITOR_ROUTING_LAST);
    // Starting a running QTimer begins its 50 ms again, so a burst of slot changes is drawn after
    // its last one.
    if (routing) scr_page_state<SetRecordState>(page)->refresh_timer->start();
}

}  // namespace

const scr_page_desc set_record_desc = {
    SCR_PAGE_SET_RECORD, "set_record", record_create, nullptr, record_show, record_set_param, nullptr, nullptr,
    record_param_changed, nullptr,     nullptr,
};
