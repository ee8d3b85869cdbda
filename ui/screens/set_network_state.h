#pragma once
#include <vector>

#include "scr_icon.h"
#include "scr_pager.h"
#include "set_parts.h"
#include "ui/kit/kcheckbox.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_page_stack.h"

// The four address boxes of a side: IP address, subnet mask, gateway, DNS.
constexpr int NET_ADDRESSES = 4;

struct SetNetSide {
    KCheckbox* dhcp = nullptr;
    SetField* address[NET_ADDRESSES] = {};
    WdgButton* ok = nullptr;
};

struct SetNetworkState : ScrPageState {
    KObject* page = nullptr;
    SetNetSide lan;
    KCheckbox* ap = nullptr;
    KCheckbox* station = nullptr;
    KObject* wifi = nullptr;  // opens the SSID list
    ScrIcon* wifi_icon = nullptr;
    WdgPageStack* wlan = nullptr;
    KObject* ap_page = nullptr;
    KObject* station_page = nullptr;
    SetField* ap_ssid = nullptr;
    SetField* ap_password = nullptr;
    WdgButton* ap_ok = nullptr;
    KLabel* ap_ip = nullptr;
    KLabel* ap_url = nullptr;
    SetField* station_ssid = nullptr;
    SetNetSide sta;
    // The SSID list window.
    KObject* list_layer = nullptr;
    WdgButton* refresh = nullptr;
    KObject* list = nullptr;
    std::vector<WdgFlatButton*> rows;
    SetField* list_password = nullptr;
    WdgButton* list_cancel = nullptr;
    WdgButton* list_ok = nullptr;
};

// The page's record, or null before the page is built.
SetNetworkState* set_network_state();

// set_network_values.cpp
void net_update_enabled(SetNetworkState* st);
void net_dhcp_changed(SetNetworkState* st, SetNetSide& side);
void net_mode_clicked(SetNetworkState* st, bool station);
// An address box takes only IPv4 text; a password box masks the entry.
void net_edit(SetField* box, bool address, bool password);
void net_send_lan(SetNetworkState* st);
void net_send_ap(SetNetworkState* st);
void net_send_station(SetNetworkState* st);
// set_network_ssid.cpp
void net_build_ssid_window(SetNetworkState* st);
void net_ssid_window_show(SetNetworkState* st);
void net_ssid_window_hide(SetNetworkState* st);
