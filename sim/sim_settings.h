#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The device's settings that travel as key=value texts: device name, firmware,
// scene key lock and the network configuration.

enum SimSettingFlags : uint8_t {
    SETTING_READ_ONLY = 0,
    SETTING_NETWORK = 1,  // stored by a set without a CMD line
    SETTING_SECRET = 2,   // stored but answered with an empty value
};

enum SimSettingId : uint8_t {
    SETTING_DEVNAME,
    SETTING_FW_VER,
    SETTING_FW_BUILD,
    SETTING_LAYER,
    SETTING_SCENEKEYLOCK,
    SETTING_ETH_DHCP,
    SETTING_ETH_IP,
    SETTING_ETH_NETMASK,
    SETTING_ETH_GATEWAY,
    SETTING_ETH_DNS,
    SETTING_WIFI_MODE,
    SETTING_WIFI_DHCP,
    SETTING_WIFI_IP,
    SETTING_WIFI_NETMASK,
    SETTING_WIFI_GATEWAY,
    SETTING_WIFI_DNS,
    SETTING_WIFI_STATE,
    SETTING_AP_SSID,
    SETTING_AP_KEY,
    SETTING_STA_SSID,
    SETTING_STA_KEY,
    SETTING_APIP,
    SETTING_DOMAIN,
    SETTING_COUNT,
};

constexpr size_t SIM_DEVNAME_MAX = 32;

using SimSettings = std::array<std::string, SETTING_COUNT>;

// A panel password: at most 8 characters, no spaces.
bool sim_password_valid(const char* text);

// The index of a key, or -1.
int sim_setting_find(const char* key);
uint8_t sim_setting_flags(int id);
// Factory values; the device name and the wired address come from the caller.
void sim_settings_factory(SimSettings& settings, const std::string& name, const std::string& address);
