/*
 * Keeps the network page's widgets in step with the device and turns them back into commands.
 * Incoming key and value pairs go through net_show_value into the matching widget, and
 * net_update_enabled then derives from the checkboxes what is enabled and visible. User edits pass
 * through the text entry into a field. The widgets are the only store here: the send functions
 * read them at the moment of sending, so what is on the page is what goes out.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/ui_hooks.h"
#include "link/text_message.h"
#include "scr_text_entry.h"
#include "set_message.h"
#include "set_network.h"
#include "set_network_state.h"

// What the device tells of its network configuration, the user's edits and
// the commands that send them.

namespace {

constexpr size_t IPV4_CHARS = 15;
constexpr int AP_PASSWORD_MIN = 8;
constexpr uint16_t WIFI_RED = 0xF800, WIFI_GREEN = 0x07E0;
// The keys of the address boxes after their side's prefix (ETH_ or WIFI_).
const char* const ADDRESS_KEYS[NET_ADDRESSES] = {"IP", "NETMASK", "GATEWAY", "DNS"};

bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

std::string text_of(const SetField* f) { return f->text().toStdString(); }

void show_wifi_state(SetNetworkState* st, bool up) {
    st->wifi_icon->set_picture(up ? "0:res/setting/png_icon_wifi_conn.png" : "0:res/setting/png_icon_wifi_disconn.png",
                               up ? WIFI_GREEN : WIFI_RED);
}

// The side whose address box is named by key after its prefix, or -1.
int address_index(const char* key, const char* prefix) {
    // The result is an index into ADDRESS_KEYS and so into a side's address array: ETH_NETMASK
    // with the prefix ETH_ leaves NETMASK, which gives 1. ETH_DHCP has the prefix but names no
    // address box, so it gives -1 and show_value goes on to its own keys.
    const size_t n = std::strlen(prefix);
    if (std::strncmp(key, prefix, n) != 0) return -1;
    for (int i = 0; i < NET_ADDRESSES; ++i)
        if (same(key + n, ADDRESS_KEYS[i])) return i;
    return -1;
}

// Tries both prefixes; a key can start with only one of them, so at most one box changes. True
// tells show_value that the key is dealt with.
bool show_address(SetNetworkState* st, const char* key, const char* value) {
    int i = address_index(key, "ETH_");
    if (i >= 0) st->lan.address[i]->set_text(QString::fromUtf8(value));
    const int j = address_index(key, "WIFI_");
    if (j >= 0) st->sta.address[j]->set_text(QString::fromUtf8(value));
    return i >= 0 || j >= 0;
}

void show_value(SetNetworkState* st, const char* key, const char* value) {
    if (show_address(st, key, value)) return;
    if (same(key, "ETH_DHCP")) {
        // Any value but "off" counts as on.
        st->lan.dhcp->set_checked(!same(value, "off"));
    } else if (same(key, "WIFI_DHCP")) {
        st->sta.dhcp->set_checked(!same(value, "off"));
    } else if (same(key, "WIFI_MODE")) {
        // The two boxes are set as opposites, so any mode other than "sta" shows as access point.
        st->station->set_checked(same(value, "sta"));
        st->ap->set_checked(!same(value, "sta"));
    } else if (same(key, "AP_SSID")) {
        st->ap_ssid->set_text(QString::fromUtf8(value));
    } else if (same(key, "STA_SSID")) {
        st->station_ssid->set_text(QString::fromUtf8(value));
    } else if (same(key, "WIFI_STATE")) {
        show_wifi_state(st, same(value, "up"));
    } else if (same(key, "APIP")) {
        st->ap_ip->set_text(QStringLiteral("IP: ") + QString::fromUtf8(value));
    } else if (same(key, "DOMAIN")) {
        st->ap_url->set_text(*value ? QStringLiteral("URL: http://%1/").arg(QString::fromUtf8(value))
                                    : QStringLiteral("URL: "));
    }
}

// Receives the text from the entry opened by net_edit, which passed the field as target and 1 as
// address for an IPv4 box. A text that is no valid address is dropped and the field keeps its old
// one.
void edited(KObject* target, int address, uint8_t, void*, const char* text) {
    if (address && !net_ipv4_valid(text)) return;
    static_cast<SetField*>(target)->set_text(QString::fromUtf8(text));
}

const char* on_off(const KCheckbox* box) { return box->is_checked() ? "on" : "off"; }

std::string addresses_of(const SetNetSide& side, const char* prefix) {
    std::string text;
    for (int i = 0; i < NET_ADDRESSES; ++i)
        text += std::string(prefix) + ADDRESS_KEYS[i] + "=" + text_of(side.address[i]) + "\n";
    return text;
}

}  // namespace

bool net_ipv4_valid(const char* text) {
    const std::string head = std::string(text).substr(0, IPV4_CHARS);
    int parts = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = head.find('.', start);
        const std::string part = head.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int n = 0;
        if (std::sscanf(part.c_str(), "%d", &n) != 1 || n < 0 || n >= 256) return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

// Works only from the checkboxes and leaves the texts alone, so it can be repeated freely and has
// to follow a change to DHCP or the mode. DHCP locks that side's address boxes; station mode picks
// the station page and shows the button for the SSID list.
void net_update_enabled(SetNetworkState* st) {
    for (SetNetSide* side : {&st->lan, &st->sta})
        for (SetField* f : side->address) f->set_disabled(side->dhcp->is_checked());
    const bool station = st->station->is_checked();
    wdg_page_stack_show(st->wlan, station ? st->station_page : st->ap_page);
    st->wifi->setVisible(station);
}

void net_dhcp_changed(SetNetworkState* st, SetNetSide& side) {
    // Only switching DHCP on resets the addresses; switching it off unlocks the boxes with the
    // zeros still in them.
    if (side.dhcp->is_checked())
        for (SetField* f : side.address) f->set_text(QStringLiteral("0.0.0.0"));
    net_update_enabled(st);
}

// Sets both boxes from the argument, so clicking the mode already chosen cannot leave neither
// checked.
void net_mode_clicked(SetNetworkState* st, bool station) {
    st->station->set_checked(station);
    st->ap->set_checked(!station);
    net_update_enabled(st);
}

void net_edit(SetField* box, bool address, bool password) {
    const std::string text = text_of(box);
    const uint16_t flags = SCR_ENTRY_EMPTY_DELIVERED | (password ? SCR_ENTRY_SECRET : 0);
    scr_text_entry_open(&edited, nullptr, box, address ? 1 : 0, flags, nullptr, text.c_str());
}

void net_send_lan(SetNetworkState* st) {
    const std::string text = std::string("ETH_DHCP=") + on_off(st->lan.dhcp) + "\n" + addresses_of(st->lan, "ETH_");
    text_command(text.c_str());
}

void net_send_ap(SetNetworkState* st) {
    // A password of 7 characters is refused with a message and nothing is sent; 8 are enough.
    if (st->ap_password->text().size() < AP_PASSWORD_MIN)
        return set_message_show("Password must be at least 8 characters!", WIFI_RED);
    const std::string text =
        "WIFI_MODE=ap\nAP_SSID=" + text_of(st->ap_ssid) + "\nAP_KEY=" + text_of(st->ap_password) + "\n";
    text_command(text.c_str());
}

// Carries no network name or password; those go out from the OK button of the SSID list window.
void net_send_station(SetNetworkState* st) {
    const std::string text =
        std::string("WIFI_MODE=sta\nWIFI_DHCP=") + on_off(st->sta.dhcp) + "\n" + addresses_of(st->sta, "WIFI_");
    text_command(text.c_str());
}

void net_show_value(const char* key, const char* value) {
    SetNetworkState* st = set_network_state();
    if (!st) return;
    show_value(st, key, value);
    // Runs after the value is stored because a DHCP or mode key changes which boxes are enabled
    // and which page shows.
    net_update_enabled(st);
}

void net_config_stored() {
    if (set_network_state()) set_message_show("Configuration saved!\nTake effect after reboot!", TOAST_GREEN);
}
