/*
 * Holds the table of device settings with their keys, factory values and flags, and answers
 * lookups from it. A setting's id is also its row and its place in SimSettings, so
 * sim_setting_find turns a key into the index the other functions use. The table is constant;
 * changed values live only in the caller's SimSettings.
 */
#include "sim/sim_settings.h"

#include <cstring>

namespace {

struct SettingRow {
    SimSettingId id;
    const char* key;
    const char* factory;
    uint8_t flags;
};

// A new setting needs its row at the position of its id. The empty DEVNAME and ETH_IP are filled
// in by sim_settings_factory.
constexpr SettingRow SETTINGS[SETTING_COUNT] = {
    {SETTING_DEVNAME, "DEVNAME", "", SETTING_READ_ONLY},  // renamed by its own text, never by a network set
    {SETTING_FW_VER, "FW_VER", "1.0.0", SETTING_READ_ONLY},
    {SETTING_FW_BUILD, "FW_BUILD", "1", SETTING_READ_ONLY},
    {SETTING_LAYER, "LAYER", "0", SETTING_READ_ONLY},
    {SETTING_SCENEKEYLOCK, "SCENEKEYLOCK", "OFF", SETTING_READ_ONLY},  // changed by its command
    {SETTING_ETH_DHCP, "ETH_DHCP", "off", SETTING_NETWORK},
    {SETTING_ETH_IP, "ETH_IP", "", SETTING_NETWORK},
    {SETTING_ETH_NETMASK, "ETH_NETMASK", "255.0.0.0", SETTING_NETWORK},
    {SETTING_ETH_GATEWAY, "ETH_GATEWAY", "0.0.0.0", SETTING_NETWORK},
    {SETTING_ETH_DNS, "ETH_DNS", "8.8.8.8", SETTING_NETWORK},
    {SETTING_WIFI_MODE, "WIFI_MODE", "ap", SETTING_NETWORK},
    {SETTING_WIFI_DHCP, "WIFI_DHCP", "on", SETTING_NETWORK},
    {SETTING_WIFI_IP, "WIFI_IP", "0.0.0.0", SETTING_NETWORK},
    {SETTING_WIFI_NETMASK, "WIFI_NETMASK", "0.0.0.0", SETTING_NETWORK},
    {SETTING_WIFI_GATEWAY, "WIFI_GATEWAY", "0.0.0.0", SETTING_NETWORK},
    {SETTING_WIFI_DNS, "WIFI_DNS", "0.0.0.0", SETTING_NETWORK},
    {SETTING_WIFI_STATE, "WIFI_STATE", "down", SETTING_READ_ONLY},
    {SETTING_AP_SSID, "AP_SSID", "KELVORA-AP", SETTING_NETWORK},
    {SETTING_AP_KEY, "AP_KEY", "12345678", SETTING_NETWORK | SETTING_SECRET},
    {SETTING_STA_SSID, "STA_SSID", "", SETTING_NETWORK},
    {SETTING_STA_KEY, "STA_KEY", "", SETTING_NETWORK | SETTING_SECRET},
    {SETTING_APIP, "APIP", "192.168.4.1", SETTING_NETWORK},
    {SETTING_DOMAIN, "DOMAIN", "kelvora.local", SETTING_NETWORK},
};

constexpr bool rows_in_id_order() {
    for (int i = 0; i < SETTING_COUNT; ++i)
        if (SETTINGS[i].id != i) return false;
    return true;
}
// Stops the build when a row is out of place. A forgotten last row is caught too, since it is
// zero-filled and its id 0 does not match its position.
static_assert(rows_in_id_order());

}  // namespace

// The empty password passes, and so does one of exactly 8 characters.
bool sim_password_valid(const char* text) { return std::strlen(text) <= 8 && !std::strchr(text, ' '); }

// The comparison is case-sensitive. Check for -1 before passing the result to sim_setting_flags,
// which indexes the table without a range check.
int sim_setting_find(const char* key) {
    for (int i = 0; i < SETTING_COUNT; ++i)
        if (std::strcmp(SETTINGS[i].key, key) == 0) return i;
    return -1;
}

uint8_t sim_setting_flags(int id) { return SETTINGS[id].flags; }

void sim_settings_factory(SimSettings& settings, const std::string& name, const std::string& address) {
    for (int i = 0; i < SETTING_COUNT; ++i) settings[size_t(i)] = SETTINGS[i].factory;
    // These two come after the loop, which would otherwise overwrite them with the table's empty
    // strings.
    settings[SETTING_DEVNAME] = name.substr(0, SIM_DEVNAME_MAX);
    settings[SETTING_ETH_IP] = address;
}
