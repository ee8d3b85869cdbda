/*
 * Lets the user check one of twelve scene rows and run an action on it. CALL and SAVE go to the
 * progress module, IMPORT and EXPORT to the file module, while renaming goes through the text
 * entry to the scene store. Scene changes and new names come back through the page's callbacks.
 * Functions called without a page find the state through scene_page and do nothing when there is
 * no page.
 */
#include "set_scene.h"

#include <QPointer>
#include <QTimer>
#include <string>

#include "core/dc_store.h"
#include "core/scene_store.h"
#include "core/slots.h"
#include "core/surface.h"
#include "core/ui_hooks.h"
#include "link/text_message.h"
#include "scr_hooks.h"
#include "scr_pager.h"
#include "scr_text_entry.h"
#include "set_scene_files.h"
#include "set_scene_progress.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/grid_layout.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_select_group.h"
#include "ui/widgets/wdg_toast.h"
#include "values/i18n.h"

namespace {

constexpr int SCENES = 12;
constexpr int POLL_MS = 20;
constexpr uint16_t GREY = 0x52CB, BLUE = 0x24BE, BLUE_BORDER = 0x061E, YELLOW = 0xFFE0;
constexpr const char* LOCK_QUERY = "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=\n";

// The order must match ACTION_KEYS, because build_buttons uses one index for both the text and the
// action. ACTIONS is the count, not an action.
enum Action { RENAME, CALL, SAVE, IMPORT, EXPORT, ACTIONS };
constexpr const char* ACTION_KEYS[ACTIONS] = {"RENAME", "CALL", "SAVE", "IMPORT", "EXPORT"};

struct SetSceneState : ScrPageState {
    ~SetSceneState() override { wdg_select_group_destroy(group); }

    KObject* rows[SCENES] = {};
    KLabel* names[SCENES] = {};
    WdgButton* lock = nullptr;
    wdg_select_group* group = nullptr;
    QTimer* poll = nullptr;
    // Scene number 1 to 12 that the next file text is meant for; 0 until IMPORT is first pressed.
    int import_target = 0;
};

// Turns null by itself when the page is deleted, which is what makes state() return null then.
QPointer<KObject> scene_page;

SetSceneState* state() { return scene_page ? scr_page_state<SetSceneState>(scene_page) : nullptr; }

// n counts from 1 and the label array from 0, so scene 3 named Intro is shown by names[2] as "3)
// Intro". Callers must keep n within 1 to 12.
void show_name(SetSceneState* st, int n, const char* name) {
    st->names[n - 1]->set_text(QString::asprintf("%d) %s", n, name));
}

// The checked row's scene number, 0 for none.
int checked_scene(const SetSceneState* st) {
    for (int i = 0; i < SCENES; ++i)
        if (st->rows[i] == st->group->selected) return i + 1;
    return 0;
}

// A request counts as running while the progress count lasts or while the store still waits for a
// recall or save, since either can outlast the other.
bool scene_request_running() {
    return set_scene_progress_running() || dc_scene_call_pending() || dc_scene_save_pending();
}

void renamed(KObject*, int n, uint8_t, void* user, const char* text) {
    auto* st = static_cast<SetSceneState*>(user);
    dc_set_scene_name(n, text);
    // Reads the name back from the store instead of showing the typed text, so the row matches
    // what the store kept.
    show_name(st, n, dc_scene_name(n));
}

void rename(SetSceneState* st, int n) {
    if (scene_request_running()) return;
    scr_text_entry_open(&renamed, nullptr, st->names[n - 1], n, SCR_ENTRY_RENAME, st, dc_scene_name(n));
}

void start_import(SetSceneState* st, int n) {
    st->import_target = n;
    std::string dropped;
    // Takes and discards any text left from an earlier dialog. Without this, the next poll could
    // import that old file into the newly chosen scene.
    if (scr_hooks.scene_file_take) scr_hooks.scene_file_take(&dropped);
    if (scr_hooks.scene_file_open) scr_hooks.scene_file_open();
}

// Scene numbers here run from 1 to 12, but the recall and store functions take an index from 0:
// with row 4 checked, CALL passes 3 while EXPORT passes 4.
void act(SetSceneState* st, Action a) {
    const int n = checked_scene(st);
    if (!n) {
        wdg_toast_show(i18n_text("Please select a scene!"), YELLOW, 1500, 24, false);
        return;
    }
    switch (a) {
        case RENAME:
            return rename(st, n);
        case CALL:
            set_scene_call(n - 1);
            return;
        case SAVE:
            set_scene_store(n - 1);
            return;
        case IMPORT:
            return start_import(st, n);
        // EXPORT is the one action left, as the buttons pass only 0 to 4.
        default:
            return set_scene_export_start(n);
    }
}

void toggle_lock(SetSceneState* st) {
    // The shared flag flips first, and both the button and the command text are derived from it,
    // so the two agree.
    scene_key_lock = !scene_key_lock;
    st->lock->set_checked(scene_key_lock);
    text_command(scene_key_lock ? "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=ON" : "CMD=SCENEKEYLOCK\nSCENEKEYLOCK=OFF");
}

// The file text an open dialog left: taken while no import runs.
void poll_import(SetSceneState* st) {
    std::string text;
    // The running test comes first, so no text is taken from the hook during an import.
    if (set_scene_import_running() || !scr_hooks.scene_file_take || !scr_hooks.scene_file_take(&text)) return;
    // Before the first IMPORT the target is 0, and a text that was taken is dropped.
    if (st->import_target) set_scene_import_text(text, st->import_target);
}

KObject* build_row(KObject* list, SetSceneState* st, int i) {
    auto* row = wdg_obj_create(list);
    wdg_style_box(row, LV_PCT(100), LV_SIZE_CONTENT, 8, 255, GREY, 4, 1);
    row->style().set_border_color(GREY);
    for (KState s : {KState::Checked, KState::Pressed}) row->style(s).set_bg_color(BLUE).set_border_color(BLUE_BORDER);
    row->set_checkable(true);
    row->set_scrollable(false);
    st->names[i] = new KLabel(row);
    st->names[i]->style().set_text_color(0xFFFF).set_text_font(20).set_text_align(KTextAlign::Left);
    st->names[i]->set_width(LV_PCT(100));
    return row;
}

KObject* build_list(KObject* panel, SetSceneState* st) {
    KObject* list = wdg_obj_create(panel);
    wdg_style_box(list, 420, LV_PCT(100), 0, 0, 0, 0, 0);
    wdg_style_flex(list, KFLEX_COLUMN, KFLEX_SPACE_BETWEEN, KFLEX_START, KFLEX_START, 4);
    list->set_grid_cell(KGRID_STRETCH, 0, 1, KGRID_STRETCH, 1, 1);
    for (int i = 0; i < SCENES; ++i) st->rows[i] = build_row(list, st, i);
    // The group is made from the filled row array, so it has to come after the loop.
    st->group = wdg_select_group_create(st->rows, SCENES);
    return list;
}

void build_buttons(KObject* panel, SetSceneState* st, KObject* page) {
    KObject* column = wdg_obj_create(panel);
    wdg_style_box(column, LV_PCT(100), LV_SIZE_CONTENT, 0, 0, 0, 0, 0);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 8);
    column->set_grid_cell(KGRID_STRETCH, 1, 1, KGRID_START, 1, 1);
    for (int a = 0; a < ACTIONS; ++a) {
        WdgButton* b = wdg_button_create(column);
        b->set_size(LV_PCT(100), 64);
        wdg_button_set_text(b, i18n_text(ACTION_KEYS[a]));
        // The page is the connection's context, so the handler, which holds the raw state pointer,
        // is disconnected when the page is destroyed.
        QObject::connect(b, &KObject::shortClicked, page, [st, a] { act(st, Action(a)); });
    }
    st->lock = wdg_button_create(column);
    st->lock->set_size(LV_PCT(100), 64);
    st->lock->set_checkable(true);
    st->lock->style().set_bg_color(GREY).set_bg_grad(false).set_border_width(0);
    wdg_button_set_text(st->lock, i18n_text("LOCK MIX1-6"));
    // Hidden, yet its checked state is still kept up to date by scene_show and lock_shown.
    st->lock->hide();
    QObject::connect(st->lock, &KObject::shortClicked, page, [st] { toggle_lock(st); });
}

void scene_create(KObject* page, int) {
    auto* st = new SetSceneState;
    static_cast<ScrPageHost*>(page)->state.reset(st);
    scene_page = page;
    page->style().set_pad_all(24);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 0);
    static const int columns[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_TEMPLATE_LAST};
    static const int rows[] = {KGRID_CONTENT, KGRID_FR(1), KGRID_TEMPLATE_LAST};
    KObject* panel = wdg_obj_create(page);
    wdg_style_box(panel, LV_PCT(65), LV_PCT(100), 0, 0, 0, 0, 0);
    panel->set_grid(columns, rows);
    panel->style().set_pad_row(8).set_pad_column(24);
    panel->set_scrollable(false);
    auto* title = new KLabel(panel, QString::fromUtf8(i18n_text("Local Scene")));
    title->style().set_text_color(0xFFFF).set_text_font(24);
    title->set_grid_cell(KGRID_START, 0, 1, KGRID_CENTER, 0, 1);
    build_list(panel, st);
    build_buttons(panel, st, page);
    // Created idle: scene_show starts it and scene_leave stops it, so file texts are picked up
    // only between those two calls.
    st->poll = new QTimer(page);
    QObject::connect(st->poll, &QTimer::timeout, page, [st] { poll_import(st); });
}

void scene_show(KObject* page) {
    SetSceneState* st = scr_page_state<SetSceneState>(page);
    st->lock->set_checked(scene_key_lock);
    text_query(LOCK_QUERY);
    // Asks for the current scene and meanwhile selects the value already held. A later change
    // arrives through scene_param_changed.
    dc_request(SLOT_CURRENT_SCENE);
    set_scene_select(dc_get(SLOT_CURRENT_SCENE));
    for (int n = 1; n <= SCENES; ++n) show_name(st, n, dc_scene_name(n));
    if (!st->poll->isActive()) st->poll->start(POLL_MS);
}

void scene_leave(KObject* page) { scr_page_state<SetSceneState>(page)->poll->stop(); }

void scene_param_changed(KObject*, uint16_t slot, uint16_t value, uint8_t) {
    if (slot == SLOT_CURRENT_SCENE) set_scene_select(value);
}

void scene_name_changed(KObject* page, uint8_t n, const char* text) {
    // Names numbered 0 or above 12 have no row and are ignored.
    if (n >= 1 && n <= SCENES) show_name(scr_page_state<SetSceneState>(page), n, text);
}

void lock_shown(bool on) {
    if (SetSceneState* st = state()) st->lock->set_checked(on);
}

}  // namespace

void set_scene_select(int n) {
    SetSceneState* st = state();
    // A number outside 1 to 12 leaves the checked row as it was.
    if (st && n >= 1 && n <= SCENES) wdg_select_group_select(st->group, st->rows[n - 1]);
}

// After this call the scene keys use the same functions as the CALL and SAVE buttons, with the
// same overlay and the same refusal while a request runs.
void set_scene_install() {
    surface_hooks.scene_call = &set_scene_call;
    surface_hooks.scene_store = &set_scene_store;
    core_ui_hooks.scene_key_lock_shown = &lock_shown;
}

const scr_page_desc set_scene_desc = {
    SCR_PAGE_SET_SCENE, "set_scene", scene_create, scene_leave, scene_show, nullptr, nullptr, nullptr,
    scene_param_changed, nullptr, scene_name_changed,
};
