/*
 * Lists the networks the device found in a window over the network page and sends the chosen one,
 * with a password, as station settings. net_build_ssid_window has to run before the rest, because
 * it creates the hidden layer and the list that the other functions use. Refresh empties the list
 * and sends a scan request; names arrive through net_ssid_list, which turns each into a row. OK
 * reads the checked row back from st->rows and closes the window.
 */
#include <cstring>
#include <string>

#include "link/text_message.h"
#include "link/transport.h"
#include "set_network.h"
#include "set_network_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_box.h"
#include "values/i18n.h"

// The SSID list window: the networks the device found, a password, and the
// station settings sent for the chosen one.

namespace {

constexpr uint8_t TYPE_WIFI_SCAN = 56;
constexpr uint16_t LIST_BG = 0x0000, LIST_SHADOW = 0x07E0;
constexpr uint16_t ROW_BG = 0x3186, ROW_CHECKED = 0x0580;

// Leaves the clicked row as the one checked row, whatever the click itself did to its state, so
// ok_clicked finds at most one network.
void row_clicked(SetNetworkState* st, WdgFlatButton* row) {
    for (WdgFlatButton* r : st->rows) r->set_checked(r == row);
}

void add_row(SetNetworkState* st, const char* name) {
    WdgFlatButton* row = wdg_flat_button_create(st->list);
    row->set_size(LV_PCT(100), LV_SIZE_CONTENT);
    row->style().set_pad_ver(8).set_bg_color(ROW_BG).set_text_color(SET_WHITE);
    row->style(KState::Checked).set_bg_color(ROW_CHECKED);
    row->set_checkable(true);
    wdg_button_set_text(row, name);
    QObject::connect(row, &KObject::shortClicked, row, [st, row] { row_clicked(st, row); });
    st->rows.push_back(row);
}

// The pointers are dropped right after the rows are deleted; one left in st->rows would dangle in
// the next row_clicked or ok_clicked.
void clear_rows(SetNetworkState* st) {
    for (WdgFlatButton* r : st->rows) delete r;
    st->rows.clear();
}

void refresh_clicked(SetNetworkState* st) {
    // Clearing is needed because net_ssid_list only appends: the old rows would otherwise stay
    // beside those of the new scan.
    clear_rows(st);
    link_send_frame(TYPE_WIFI_SCAN, nullptr, 0);
}

// For the row Home and the password abcd1234 the command holds the lines WIFI_MODE=sta,
// STA_SSID=Home and STA_KEY=abcd1234, and the page's SSID field takes the name too. With no row
// checked nothing is sent, but the window still closes.
void ok_clicked(SetNetworkState* st) {
    for (WdgFlatButton* r : st->rows) {
        if (!r->is_checked()) continue;
        const QString name = wdg_button_get_text(r);
        st->station_ssid->set_text(name);
        const std::string text = "WIFI_MODE=sta\nSTA_SSID=" + name.toStdString() +
                                 "\nSTA_KEY=" + st->list_password->text().toStdString() + "\n";
        text_command(text.c_str());
    }
    net_ssid_window_hide(st);
}

KObject* build_box(SetNetworkState* st) {
    KObject* box = wdg_obj_create(st->list_layer);
    wdg_style_box(box, LV_PCT(50), LV_PCT(80), 12, 255, LIST_BG, 8, 0);
    box->style().set_shadow_color(LIST_SHADOW).set_shadow_width(20);
    wdg_style_flex(box, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 12);
    box->set_scrollable(false);
    box->center();
    return box;
}

}  // namespace

void net_build_ssid_window(SetNetworkState* st) {
    st->list_layer = set_box(st->page, LV_PCT(100), LV_PCT(100));
    // The layer covers the page, so the page's layout must not place it as one more item.
    st->list_layer->set_ignore_layout(true);
    st->list_layer->hide();
    QObject::connect(st->list_layer, &KObject::shortClicked, st->list_layer, [st] { net_ssid_window_hide(st); });
    KObject* box = build_box(st);
    KObject* head = set_box(box, LV_PCT(100), LV_SIZE_CONTENT);
    wdg_style_flex(head, KFLEX_ROW, KFLEX_SPACE_BETWEEN, KFLEX_CENTER, KFLEX_CENTER, 0);
    set_label(head, "SSID List:", 24);
    st->refresh = set_button(head, "Refresh", 140, 48);
    QObject::connect(st->refresh, &KObject::shortClicked, st->refresh, [st] { refresh_clicked(st); });
    st->list = wdg_box_create(box, LV_PCT(100), LV_PCT(100));
    st->list->set_flex_grow(1);
    wdg_style_flex(st->list, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 4);
    KObject* row = set_row(box, 12);
    set_label(row, "Password:", 20);
    st->list_password = new SetField(row, 220, QLatin1Char('*'));
    SetField* password = st->list_password;
    QObject::connect(password, &KObject::shortClicked, password, [password] { net_edit(password, false, true); });
    KObject* buttons = set_box(box, LV_PCT(100), LV_SIZE_CONTENT);
    wdg_style_flex(buttons, KFLEX_ROW, KFLEX_SPACE_EVENLY, KFLEX_CENTER, KFLEX_CENTER, 0);
    st->list_cancel = set_button(buttons, "Cancel", 140, 48);
    st->list_ok = set_button(buttons, "OK", 140, 48);
    QObject::connect(st->list_cancel, &KObject::shortClicked, st->list_cancel, [st] { net_ssid_window_hide(st); });
    QObject::connect(st->list_ok, &KObject::shortClicked, st->list_ok, [st] { ok_clicked(st); });
}

void net_ssid_window_show(SetNetworkState* st) {
    st->list_layer->show();
    st->list_layer->raise();
}

void net_ssid_window_hide(SetNetworkState* st) { st->list_layer->hide(); }

void net_ssid_list(const char* names, int count) {
    SetNetworkState* st = set_network_state();
    if (!st) return;
    // Each step skips a name and its terminating zero: after Cafe the next name starts 5 bytes on.
    // count must not exceed the names present, since nothing else ends the walk.
    for (int i = 0; i < count; ++i, names += std::strlen(names) + 1) add_row(st, names);
}
