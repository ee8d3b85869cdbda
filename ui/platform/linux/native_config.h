#pragma once
#include <string>
#include <string_view>

#include "link/link_config.h"

// The [app] section of nativecfg.ini. Section and key names ignore case,
// values are trimmed and may be quoted, lines beginning with ';' or '#' are
// comments, and the first occurrence of a key counts.
struct NativeConfig {
    bool debug = false;        // DEBUG=yes: the port chooser and the console
    std::string lang = "en";   // LANG; empty or missing reads as "en"
    int link_type = LINK_UDP;  // LINK=udp|tcp|serial, anything else is UDP
    std::string serial_port;   // SERIAL_PORT; empty keeps the built-in port
    int serial_speed = 0;      // SERIAL_SPEED in bit/s; 0 keeps the built-in speed
    std::string discover;      // DISCOVER: IPv4 addresses asked instead of broadcasts
    std::string connect;       // CONNECT: IPv4 address connected to at start-up
};

NativeConfig native_config_parse(std::string_view ini_text);

// A missing or unreadable file gives the defaults.
NativeConfig native_config_read(const char* path = "nativecfg.ini");
