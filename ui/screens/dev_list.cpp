/*
 * Shows a full-size overlay that lists the devices found by a search and connects to the checked
 * one. At most one screen is tracked, through g_screen, and the free functions open, close and
 * query it. Opening starts a first search after a short delay; Refresh starts another. Results
 * come back through a callback and become rows, and connecting stores the chosen address, starts a
 * resync and closes the screen.
 */
#include "dev_list.h"

#include <QPointer>
#include <QTimer>

#include "core/dc_store.h"
#include "core/sync.h"
#include "dev_list_row.h"
#include "dev_list_search.h"
#include "link/link_config.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/layers.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"
#include "values/i18n.h"

namespace {

constexpr uint8_t BACKDROP_OPA = 204;
constexpr uint16_t BLACK = 0x0000;
constexpr uint16_t WHITE = 0xFFFF;
constexpr uint16_t GLOW_COLOR = 0x07E0;
constexpr int GLOW_WIDTH = 20;
constexpr int SCREEN_FONT = 20;  // the active screen's text font
constexpr int BUTTON_FONT = 16;
constexpr int LIST_HEIGHT = 200;
constexpr int FIRST_SEARCH_MS = 100;

// Becomes null by itself if the screen is destroyed along with its parent, so the open test stays
// right.
QPointer<DevListScreen> g_screen;
// Turned into targets at the start of each search, so a new value takes effect with the next one.
std::string g_discover;

KObject* transparent_row(QWidget* parent, int main_align) {
    KObject* row = wdg_obj_create(parent);
    wdg_style_box(row, LV_PCT(100), LV_SIZE_CONTENT, 8, 0, BLACK, -1, 0);
    wdg_style_flex(row, KFLEX_ROW, main_align, KFLEX_CENTER, KFLEX_CENTER, 16);
    row->set_scrollable(false);
    return row;
}

WdgButton* labelled_button(QWidget* parent, const char* key, int min_w, int min_h, int pad) {
    WdgButton* button = wdg_button_create(parent);
    button->set_min_width(min_w);
    button->set_min_height(min_h);
    button->style().set_radius(6).set_pad_all(pad);
    wdg_button_set_text(button, i18n_text(key));
    button->label()->style().set_text_color(WHITE).set_text_font(BUTTON_FONT);
    button->label()->center();
    return button;
}

// Closes the screen if there is one. The pointer is cleared first, so dev_list_is_open is false at
// once and a second call does nothing. Deletion waits for the event loop because the call can come
// from a click on one of the screen's own buttons, which must outlive its signal.
void close_screen() {
    DevListScreen* screen = g_screen.data();
    if (!screen) return;
    g_screen = nullptr;
    screen->hide();
    screen->deleteLater();
}

}  // namespace

DevListScreen::DevListScreen(QWidget* screen) : KObject(screen) {
    wdg_style_box(this, LV_PCT(100), LV_PCT(100), 0, BACKDROP_OPA, BLACK, 0, 0);
    style().set_text_font(SCREEN_FONT);
    wdg_style_flex(this, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 16);
    set_ignore_layout(true);
    set_clickable(true);
    set_scrollable(false);

    KObject* panel = build_panel();
    build_header(panel);
    list_ = wdg_obj_create(panel);
    wdg_style_box(list_, LV_PCT(100), LIST_HEIGHT, 0, 0, BLACK, -1, 1);
    list_->style().set_border_opa(102);
    wdg_style_flex(list_, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    build_buttons(panel);
}

KObject* DevListScreen::build_panel() {
    KObject* panel = wdg_obj_create(this);
    wdg_style_box(panel, LV_PCT(35), LV_SIZE_CONTENT, 16, 255, BLACK, 8, 0);
    wdg_style_flex(panel, KFLEX_COLUMN, KFLEX_START, KFLEX_CENTER, KFLEX_CENTER, 8);
    panel->style().set_shadow_color(GLOW_COLOR).set_shadow_opa(255).set_shadow_width(GLOW_WIDTH);
    panel->set_scrollable(false);
    return panel;
}

void DevListScreen::build_header(KObject* panel) {
    KObject* header = transparent_row(panel, KFLEX_SPACE_BETWEEN);
    auto* title = new KLabel(header, QString::fromUtf8(i18n_text("Device List:")));
    title->style().set_text_color(WHITE);
    refresh_ = labelled_button(header, "Refresh", 64, 32, 8);
    connect(refresh_, &KObject::shortClicked, this, &DevListScreen::search);
}

void DevListScreen::build_buttons(KObject* panel) {
    KObject* buttons = transparent_row(panel, KFLEX_SPACE_AROUND);
    connect_ = labelled_button(buttons, "Connect", 80, 40, 0);
    demo_ = labelled_button(buttons, "Demo", 80, 40, 0);
    connect(connect_, &KObject::shortClicked, this, &DevListScreen::connect_checked);
    // The slot is a free function; this serves as the context, so the connection ends with the
    // screen.
    connect(demo_, &KObject::shortClicked, this, &dev_list_close);
}

// Starts a new search and makes any earlier one stale. If Refresh is pressed while search 1 runs,
// search_id_ becomes 2, and the results that arrive with id 1 are dropped instead of being added
// to the list.
void DevListScreen::search() {
    // Old rows go at once, so the new results do not pile up under them. Only direct children of
    // the list are taken.
    for (DevListRow* row : list_->findChildren<DevListRow*>(Qt::FindDirectChildrenOnly)) delete row;
    const unsigned id = ++search_id_;
    dev_list_search_start(this, discover_targets(g_discover.c_str()),
                          [this, id](const std::vector<FoundDevice>& found) {
                              if (id == search_id_) show_devices(found);
                          });
}

// Adds one row per device, with the list as its owner. searchFinished is emitted for an empty
// result too, but not for a stale search, which does not get here.
void DevListScreen::show_devices(const std::vector<FoundDevice>& devices) {
    for (const FoundDevice& device : devices) new DevListRow(list_, device);
    emit searchFinished();
}

// With no row checked, the click does nothing and the screen stays open.
void DevListScreen::connect_checked() {
    if (DevListRow* row = dev_list_checked_row(list_)) dev_list_connect(row->address());
}

void dev_list_open() {
    // Runs on every call, even if the screen is already open or cannot be made.
    sync_forget_device();
    if (g_screen) {
        // An open screen keeps its rows: it is only restacked below the top layer, with no new
        // search.
        g_screen->stackUnder(top_layer());
        return;
    }
    if (!top_layer()) return;
    g_screen = new DevListScreen(top_layer()->parentWidget());
    g_screen->show();
    // The screen is the timer's context, so destroying it within the 100 ms cancels the first
    // search.
    QTimer::singleShot(FIRST_SEARCH_MS, g_screen.data(), &DevListScreen::search);
}

bool dev_list_is_open() { return !g_screen.isNull(); }

DevListScreen* dev_list_screen() { return g_screen.data(); }

void dev_list_connect(uint32_t address) {
    // Stored before dc_resync, so the new address is in place when the resync begins. It was
    // passed by value and does not depend on the row, which goes with the screen.
    link_config.peer_address = address;
    dc_resync();
    close_screen();
}

void dev_list_close() { close_screen(); }

void dev_list_set_discover(const std::string& list) { g_discover = list; }
