#pragma once
#include "scr_page.h"

// The network page (`network`, page 24): the device's wired and wireless
// configuration, asked for when shown and sent as text commands.
extern const scr_page_desc set_network_desc;

// From the text handlers; each does nothing while the page does not exist.
void net_show_value(const char* key, const char* value);
void net_config_stored();
// count zero-terminated names one after another, each a row of the SSID list.
void net_ssid_list(const char* names, int count);

// An IPv4 address as the page takes it: of the first 15 characters, four
// parts split at '.', each read as a decimal number below 256.
bool net_ipv4_valid(const char* text);
