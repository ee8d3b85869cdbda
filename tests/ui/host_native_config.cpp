// nativecfg.ini [app]: keys, defaults and the INI spellings the reader accepts.
#include <gtest/gtest.h>

#include <cstdio>

#include "ui/platform/linux/native_config.h"

TEST(NativeConfig, MissingFileAndEmptyValuesGiveTheDefaults) {
    // Reading a file that does not exist reports no error; the caller simply gets a config filled
    // with defaults.
    const NativeConfig missing = native_config_read("/nonexistent/nativecfg.ini");
    EXPECT_FALSE(missing.debug);
    EXPECT_EQ(missing.lang, "en");
    EXPECT_EQ(missing.link_type, LINK_UDP);
    EXPECT_TRUE(missing.serial_port.empty());
    EXPECT_EQ(missing.serial_speed, 0);

    // A key that is present without a value counts as absent, so LANG= gives "en" and not an empty
    // language.
    const NativeConfig empty = native_config_parse("[app]\nLANG=\nDEBUG=\n");
    EXPECT_EQ(empty.lang, "en");
    EXPECT_FALSE(empty.debug);
}

TEST(NativeConfig, ReadsEveryKeyOfTheAppSection) {
    // Packs the tolerated spellings into one text: a UTF-8 byte order mark, CRLF line ends, spaces
    // inside the brackets and around "=", and section and key names in either case. [other] comes
    // first with the same keys, so a reader that ignored sections would return "fr".
    const NativeConfig c = native_config_parse(
        "\xEF\xBB\xBF; written by hand\r\n"
        "[other]\r\nDEBUG=yes\r\nLANG=fr\r\n"
        "[ App ]\r\n"
        "debug = yes\r\n"
        "LANG=zh-cn\r\n"
        "LINK=Serial\r\n"
        "SERIAL_PORT=\"/dev/ttyUSB1\"\r\n"
        "SERIAL_SPEED=115200\r\n"
        "DISCOVER=127.0.0.2,127.0.0.3\r\n"
        "CONNECT=127.0.0.2\r\n"
        "LANG=en\r\n");  // the first occurrence counts
    EXPECT_TRUE(c.debug);
    EXPECT_EQ(c.lang, "zh-cn");
    EXPECT_EQ(c.link_type, LINK_SERIAL);
    // The quotes around the value in the file are stripped.
    EXPECT_EQ(c.serial_port, "/dev/ttyUSB1");
    EXPECT_EQ(c.serial_speed, 115200);
    EXPECT_EQ(c.discover, "127.0.0.2,127.0.0.3");
    EXPECT_EQ(c.connect, "127.0.0.2");
}

TEST(NativeConfig, ValuesAreTakenAsWritten) {
    // Each row states the whole expected result, so a rejected value must also leave the other
    // fields at their defaults. Numbers are taken whole or not at all: "9600baud" gives 0, not
    // 9600, and so does -5. An unknown link falls back to UDP.
    struct Case {
        const char* ini;
        bool debug;
        int link;
        int speed;
        const char* lang;
    };
    const Case cases[] = {
        {"[app]\nDEBUG=Yes\n", false, LINK_UDP, 0, "en"},       // only exactly "yes"
        {"[app]\nDEBUG=yes # on\n", false, LINK_UDP, 0, "en"},  // no inline comments
        {"[app]\nLINK=tcp\n", false, LINK_TCP, 0, "en"},
        {"[app]\nLINK=usb\n", false, LINK_UDP, 0, "en"},
        {"[app]\nSERIAL_SPEED=9600baud\n", false, LINK_UDP, 0, "en"},
        {"[app]\nSERIAL_SPEED=-5\n", false, LINK_UDP, 0, "en"},
        {"[app]\nLANG=en-GB\n", false, LINK_UDP, 0, "en-GB"},
        {"[app]\n;LANG=zh-cn\n#DEBUG=yes\n", false, LINK_UDP, 0, "en"},
        {"LANG=zh-cn\n[app]\n", false, LINK_UDP, 0, "en"},  // outside any section
    };
    for (const Case& c : cases) {
        const NativeConfig got = native_config_parse(c.ini);
        EXPECT_EQ(got.debug, c.debug) << c.ini;
        EXPECT_EQ(got.link_type, c.link) << c.ini;
        EXPECT_EQ(got.serial_speed, c.speed) << c.ini;
        EXPECT_EQ(got.lang, c.lang) << c.ini;
    }
}

TEST(NativeConfig, ReadsTheFileFromDisk) {
    const std::string path = testing::TempDir() + "nativecfg.ini";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("[app]\nDEBUG=yes\nLANG=zh-cn\n", file);
    // Closing flushes the buffered text; before that the reader could find the file still empty.
    std::fclose(file);
    const NativeConfig c = native_config_read(path.c_str());
    EXPECT_TRUE(c.debug);
    EXPECT_EQ(c.lang, "zh-cn");
}
