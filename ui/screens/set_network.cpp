/*
 * Builds the network page, with the wired settings on the left and the wireless ones on the right,
 * where a stack holds an access point page and a station page. The code here lays out the widgets,
 * records them in SetNetworkState and passes clicks to the net_ functions. Showing the page sends
 * text queries for the current settings. A guarded pointer to the page lets set_network_state find
 * the widgets from outside the page's callbacks.
 */
#include "set_network.h"

#include <QPointer>

#include "link/text_message.h"
#include "set_network_state.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "values/i18n.h"

namespace {

constexpr uint16_t DIVIDER = 0x8410;
constexpr uint16_t NOTE_GREY = 0xA514;
constexpr uint16_t WIFI_RED = 0xF800;
constexpr int LABEL_W = 160, FIELD_W = 220;

// The titles, the start values and SetNetSide::address share one index, so an address added or
// moved in one must be changed in the others too.
const char* const ADDRESS_TITLES[NET_ADDRESSES] = {"IP address:", "Subnet mask:", "Gateway:", "DNS:"};
const char* const ADDRESS_START[NET_ADDRESSES] = {"0.0.0.0", "0.0.0.0", "0.0.0.0", "8.8.8.8"};

// Becomes null by itself when the page is destroyed, so set_network_state never returns the state
// of a page that has gone.
QPointer<KObject> net_page;

SetNetworkState* state_of(KObject* page) { return scr_page_state<SetNetworkState>(page); }

// Both columns ask for half the width and grow equally, so they stay the same size beside the
// dividing line.
KObject* column_of(QWidget* parent) {
    KObject* column = set_box(parent, LV_PCT(50), LV_PCT(100));
    column->set_flex_grow(1);
    wdg_style_flex(column, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 12);
    column->style().set_pad_all(8);
    return column;
}

// A null mask gives a plain field. With a mask such as '*', the field gets that character and
// net_edit is told true as its last argument, so that the editor knows the text is masked.
SetField* field_row(QWidget* parent, const char* title, bool address, QChar mask = QChar()) {
    KObject* row = set_row(parent, 0);
    set_label(row, title, 20)->set_width(LABEL_W);
    auto* field = new SetField(row, FIELD_W, mask);
    QObject::connect(field, &KObject::shortClicked, field,
                     [field, address, mask] { net_edit(field, address, !mask.isNull()); });
    return field;
}

KCheckbox* checkbox(QWidget* parent, const char* text) {
    auto* box = new KCheckbox(parent, QString::fromUtf8(i18n_text(text)));
    box->style().set_text_color(SET_WHITE);
    // Boxes start checked. This happens before the callers connect their handlers, so it can't be
    // mistaken for a user's click.
    box->set_checked(true);
    return box;
}

// The DHCP box, the four address rows and the OK button of a side.
void build_side(SetNetworkState* st, QWidget* parent, SetNetSide& side) {
    side.dhcp = checkbox(parent, "Obtain an IP address automatically");
    // The reference to side stays valid in the handler because side is a member of the state that
    // st points to.
    QObject::connect(side.dhcp, &KObject::valueChanged, side.dhcp, [st, &side] { net_dhcp_changed(st, side); });
    for (int i = 0; i < NET_ADDRESSES; ++i) {
        side.address[i] = field_row(parent, ADDRESS_TITLES[i], true);
        side.address[i]->set_text(QString::fromLatin1(ADDRESS_START[i]));
    }
    // The caller connects this button, since the wired side and the station side send through
    // different functions.
    side.ok = set_button(parent, "OK", 120, 48);
}

void build_lan(SetNetworkState* st, KObject* page) {
    KObject* column = column_of(page);
    set_label(column, "LAN", 24);
    build_side(st, column, st->lan);
    QObject::connect(st->lan.ok, &KObject::shortClicked, st->lan.ok, [st] { net_send_lan(st); });
}

// The password is the one field here with a mask. The two grey labels at the end are plain text
// without a click handler.
void build_ap_page(SetNetworkState* st) {
    st->ap_page = set_box(st->wlan, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(st->ap_page, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 12);
    wdg_page_stack_add(st->wlan, st->ap_page);
    st->ap_ssid = field_row(st->ap_page, "SSID:", false);
    st->ap_password = field_row(st->ap_page, "Password:", false, QLatin1Char('*'));
    st->ap_ok = set_button(st->ap_page, "OK", 120, 48);
    QObject::connect(st->ap_ok, &KObject::shortClicked, st->ap_ok, [st] { net_send_ap(st); });
    st->ap_ip = set_label(st->ap_page, "IP: ", 20, NOTE_GREY, false);
    st->ap_url = set_label(st->ap_page, "URL: ", 20, NOTE_GREY, false);
}

void build_station_page(SetNetworkState* st) {
    st->station_page = set_box(st->wlan, LV_PCT(100), LV_PCT(100));
    wdg_style_flex(st->station_page, KFLEX_COLUMN, KFLEX_START, KFLEX_START, KFLEX_START, 12);
    wdg_page_stack_add(st->wlan, st->station_page);
    KObject* row = set_row(st->station_page, 0);
    set_label(row, "SSID:", 20)->set_width(LABEL_W);
    // Made directly instead of through field_row, so a tap on this field is not connected to
    // net_edit.
    st->station_ssid = new SetField(row, FIELD_W);
    build_side(st, st->station_page, st->sta);
    QObject::connect(st->sta.ok, &KObject::shortClicked, st->sta.ok, [st] { net_send_station(st); });
}

// The two boxes act as one choice: their handlers call the same function, with false for AP and
// true for Station. The icon beside them opens the SSID window.
void build_wlan(SetNetworkState* st, KObject* page) {
    KObject* column = column_of(page);
    set_label(column, "Wireless LAN", 24);
    KObject* modes = set_row(column, 24);
    st->ap = checkbox(modes, "AP");
    st->station = checkbox(modes, "Station");
    // AP is the starting mode. The box is cleared before its handler is connected, so building the
    // page doesn't count as a change of mode.
    st->station->set_checked(false);
    QObject::connect(st->ap, &KObject::valueChanged, st->ap, [st] { net_mode_clicked(st, false); });
    QObject::connect(st->station, &KObject::valueChanged, st->station, [st] { net_mode_clicked(st, true); });
    st->wifi = set_box(modes, LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    st->wifi_icon = new ScrIcon(st->wifi);
    st->wifi_icon->set_picture("0:res/setting/png_icon_wifi_disconn.png", WIFI_RED);
    QObject::connect(st->wifi, &KObject::shortClicked, st->wifi, [st] { net_ssid_window_show(st); });
    st->wlan = wdg_page_stack_create(column);
    st->wlan->set_size(LV_PCT(100), LV_PCT(100));
    st->wlan->set_flex_grow(1);
    build_ap_page(st);
    build_station_page(st);
}

// The state is given to the host first, because the handlers keep a bare pointer to it. The SSID
// window and the enabled states follow once both columns exist.
void net_create(KObject* obj, int) {
    auto* host = static_cast<ScrPageHost*>(obj);
    auto* st = new SetNetworkState;
    host->state.reset(st);
    st->page = host;
    wdg_style_box(host, LV_PCT(100), LV_PCT(100), 4, 255, SET_PAGE_BG, -1, -1);
    wdg_style_flex(host, KFLEX_ROW, KFLEX_START, KFLEX_START, KFLEX_START, 0);
    build_lan(st, host);
    KObject* line = set_box(host, 1, LV_PCT(100));
    line->style().set_bg_color(DIVIDER).set_bg_opa(255);
    build_wlan(st, host);
    net_build_ssid_window(st);
    net_update_enabled(st);
    // Set last, so that set_network_state doesn't hand out the state of a half-built page.
    net_page = host;
}

// Closes an SSID window left open from the last visit, then asks for the values again. The queries
// go out in three groups: wired, then access point and station names and keys, then the wireless
// mode and addresses.
void net_show(KObject* page) {
    SetNetworkState* st = state_of(page);
    net_ssid_window_hide(st);
    text_query("ETH_DHCP=\nETH_IP=\nETH_NETMASK=\nETH_GATEWAY=\nETH_DNS=\n");
    text_query("AP_SSID=\nAP_KEY=\nSTA_SSID=\nSTA_KEY=\nAPIP=\nDOMAIN=\n");
    text_query("WIFI_MODE=\nWIFI_DHCP=\nWIFI_IP=\nWIFI_NETMASK=\nWIFI_GATEWAY=\nWIFI_DNS=\nWIFI_STATE=\n");
    net_update_enabled(st);
}

}  // namespace

// Null before the page is first created and after it is destroyed, so callers must test the
// result.
SetNetworkState* set_network_state() { return net_page ? state_of(net_page) : nullptr; }

const scr_page_desc set_network_desc = {SCR_PAGE_NETWORK, "network", net_create, nullptr, net_show, nullptr,
                                        nullptr,          nullptr,   nullptr,    nullptr, nullptr};
