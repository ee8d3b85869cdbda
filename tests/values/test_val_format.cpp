/*
 * Checks the texts shown for stored parameter values, which are 16-bit words whose layout depends
 * on the type. Most tests walk a table of words and compare strings, while the slot test first
 * writes the shared store and then formats by address. The filter tests rely on one global text
 * buffer that holds two strings at once, so a second filter call replaces the first result. Tests
 * that expect filter or effect names set up the language first through a local guard object.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "language_guard.h"
#include "values/val_format.h"
#include "values/val_types.h"

// Spelled as UTF-8 byte escapes, so the expected text does not depend on the encoding the compiler
// assumes for this source.
#define MINUS_INF "-\xE2\x88\x9E"

TEST(ValFormat, TextOfStoredValue) {
    English english;
    struct Case {
        int type;
        uint16_t stored;
        const char* text;
    };
    // Levels keep tenths of a dB above -120 in the low bits and two flags on top: 0xC4B0 is 0xC000
    // plus 1200, and (1200 - 1200) / 10 gives 0.0dB. Level 0 shows infinity instead of -120.0dB.
    // The compressor threshold has a sign bit, so 0x807D is minus 125 tenths, but the output delay
    // is two's complement, so 0xFFF6 is -10 tenths. Release 1005 is 100.5 mS shown without
    // decimals, and the half goes up to 101.
    const Case cases[] = {
        {VAL_TYPE_PAN, 100, "L = R"},
        {VAL_TYPE_PAN, 99, "L 1%"},
        {VAL_TYPE_PAN, 0, "L 100%"},
        {VAL_TYPE_PAN, 200, "R 100%"},
        {VAL_TYPE_FADER, 0, MINUS_INF},
        {VAL_TYPE_FADER, 0xC000, MINUS_INF},
        {VAL_TYPE_FADER, 1, "-119.9dB"},
        {VAL_TYPE_FADER, 0xC4B0, "0.0dB"},
        {VAL_TYPE_FADER, 1300, "10.0dB"},
        {VAL_TYPE_SEND, 0x8000 | 1080, "-12.0dB"},
        {VAL_TYPE_COMP_GAIN, 0, MINUS_INF},
        {VAL_TYPE_COMP_GAIN, 1400, "20.0dB"},
        {VAL_TYPE_GATE_THRESHOLD, 40, "-40dB"},
        {VAL_TYPE_GATE_ATTACK, 3, "3mS"},
        {VAL_TYPE_GATE_HOLD, 2000, "2000mS"},
        {VAL_TYPE_GATE_DECAY, 32, "32"},
        {VAL_TYPE_IN_DELAY, 25, "2.5ms"},
        {VAL_TYPE_COMP_ATTACK, 33, "3.3mS"},
        {VAL_TYPE_COMP_RELEASE, 1000, "100mS"},
        {VAL_TYPE_COMP_RELEASE, 1005, "101mS"},
        {VAL_TYPE_COMP_THRESHOLD, 0x807D, "-12.5dB"},
        {VAL_TYPE_COMP_RATIO, 25, "1 : 2.5"},
        {VAL_TYPE_COMP_RATIO, 200, "1 : 20.0"},
        {VAL_TYPE_EQ_GAIN, 500, "0.0dB"},
        {VAL_TYPE_EQ_GAIN, 380, "-12.0dB"},
        {VAL_TYPE_EQ_GAIN, 620, "12.0dB"},
        {VAL_TYPE_EQ_Q, 60, "0.60"},
        {VAL_TYPE_EQ_Q, 100, "1.00"},
        {VAL_TYPE_EQ_Q, 2808, "28.08"},
        {VAL_TYPE_OUT_DELAY, 400, "40.0mS"},
        {VAL_TYPE_OUT_DELAY, 0xFFF6, "-1.0mS"},
        {VAL_TYPE_POLARITY, 0, "180"},
        {VAL_TYPE_POLARITY, 1, "0"},
        {VAL_TYPE_FX_TYPE, 1, "REVERB HALL"},
        {VAL_TYPE_FX_TYPE, 26, "EARLY REF."},
        {VAL_TYPE_FX_TYPE, 0, ""},
        {VAL_TYPE_FX_TYPE, 33, ""},
        {VAL_TYPE_RAW, 65535, "65535"},
        {VAL_TYPE_SWITCH, 1, "1"},
        {VAL_TYPE_INT60, 60, "60"},
        {VAL_TYPE_INT60, 63, "60"},
        {VAL_TYPE_FX_PARAM1, 12, "12"},
        {41, 7, "7"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(val_format(c.type, c.stored), c.text) << "type " << c.type << " stored " << c.stored;
}

TEST(ValFormat, FrequencyText) {
    struct Case {
        uint16_t stored;
        const char* text;
    };
    // With bit 15 set the low bits count tenths of a hertz, otherwise whole hertz: 0x83E7 is 999
    // tenths, 99.9Hz. From 1000 Hz the text turns to kHz with at most three significant digits, so
    // 1019 becomes 1.02kHz. 0xFFFF is no special mark: 32767 tenths are 3276.7 Hz, shown as
    // 3.28kHz.
    const Case cases[] = {
        {0x80C4, "OFF"},  // 19.6 Hz: high-pass off
        {0x80C5, "19.7Hz"}, {0x83DB, "98.7Hz"}, {0x83E7, "99.9Hz"},  {0x83E8, "100Hz"}, {102, "102Hz"}, {999, "999Hz"},
        {1000, "1kHz"},     {1019, "1.02kHz"},  {19593, "19.6kHz"},  {20000, "20kHz"},  {20600, "OFF"},  // low-pass off
        {0x8000, "OFF"},    {0, "OFF"},         {0xFFFF, "3.28kHz"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(val_format_freq(c.stored), c.text) << "stored " << c.stored;
        // The three frequency types share one text rule, so even an EQ frequency of 20600 reads
        // OFF.
        for (int type : {VAL_TYPE_HPF_FREQ, VAL_TYPE_LPF_FREQ, VAL_TYPE_EQ_FREQ})
            EXPECT_STREQ(val_format(type, c.stored), c.text) << "type " << type << " stored " << c.stored;
    }
}

TEST(ValFormat, FilterTextPair) {
    English english;
    struct Case {
        uint16_t code;
        const char* kind;
        const char* slope;
    };
    const Case cases[] = {
        {8, "BUTTER\nWORTH", "12dB"},
        {20, "BUTTER\nWORTH", "24dB"},
        {16, "BESSEL", "18dB"},
        {31, "LINKWITZ\n-RILEY", "48dB"},
        {59, "BUTTER\nWORTH", "42dB"},
        {99, "", ""},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        // Filling the buffer with a nonzero byte removes terminators left by earlier calls, so
        // both strings must bring their own, also for the unknown codes 0 and 99.
        std::memset(val_text, 'x', VAL_TEXT_SIZE);
        const char* pair = val_format_filter(c.code);
        // Compares addresses, not text: the result is the shared buffer itself, and the slope text
        // is found from that same pointer.
        EXPECT_EQ(pair, val_text);
        EXPECT_STREQ(pair, c.kind) << "code " << c.code;
        EXPECT_STREQ(val_filter_slope_text(pair), c.slope) << "code " << c.code;
        EXPECT_STREQ(val_format(VAL_TYPE_LPF_SHAPE, c.code), c.kind) << "code " << c.code;
    }
}

// Every Chinese filter name fits the shared text whole, beside its longest slope text.
TEST(ValFormat, FilterKindIsTranslatedWhole) {
    LanguageGuard program(i18n_languages);
    ASSERT_EQ(i18n_set_locale("zh-cn"), 0);
    struct Case {
        int code;
        const char* key;
    } cases[] = {{8, "BUTTER\nWORTH"}, {10, "BESSEL"}, {12, "LINKWITZ\n-RILEY"}};
    for (const Case& c : cases) {
        const char* pair = val_format_filter(c.code);
        EXPECT_STREQ(pair, i18n_text(c.key));
        // If a missing translation came back as the key itself, the check above would still pass;
        // this one makes sure the name really differs from the English.
        EXPECT_STRNE(pair, c.key);
        EXPECT_STREQ(val_filter_slope_text(pair), "12dB");
    }
}

// A long translation is cut at a character boundary; the slope text stays whole
// and both texts stay inside the buffer.
TEST(ValFormat, LongKindNameIsCutInsideTheBuffer) {
    struct Case {
        const char* translation;
        const char* shown;
    };
    // The kind name gets at most 18 bytes. Seven 3-byte characters (21 bytes) are cut to six,
    // which fill it exactly. With a leading "a" a sixth character would end at byte 19, so only 1
    // + 15 = 16 bytes remain. The last two cases are one-byte letters: 26 are cut to 18, and
    // exactly 18 stay whole.
    const Case cases[] = {
        {"\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97",  // 7 x 3 bytes
         "\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97"},
        {"a\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97",
         "a\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97\xE6\x9E\x97"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqr"},
        {"abcdefghijklmnopqr", "abcdefghijklmnopqr"},
    };
    for (const Case& c : cases) {
        const I18nPair pairs[] = {{"LINKWITZ\n-RILEY", c.translation}, {nullptr, nullptr}};
        const I18nLanguage languages[] = {{"xx", pairs}, {nullptr, nullptr}};
        // Declared after the tables, so it is destroyed before them at the end of each pass and
        // they outlive it.
        LanguageGuard guard(languages);
        const char* pair = val_format_filter(12);
        EXPECT_STREQ(pair, c.shown);
        const char* slope = val_filter_slope_text(pair);
        EXPECT_STREQ(slope, "12dB");
        // The slope's terminator may sit on the last byte of the buffer at the latest.
        EXPECT_LE(slope + std::strlen(slope), val_text + VAL_TEXT_SIZE - 1);
    }
}

TEST(ValFormat, EffectParameterSlotsUseTheirProcessorsType) {
    dc_load_defaults();
    struct Case {
        int channel, code;
        uint16_t fx_type, value;
        const char* text;
    };
    const Case cases[] = {
        {0, 212, 6, 68, "340ms"},
        {1, 213, 17, 25, "2.5s"},
        {1, 212, 16, 127, "127Hz"},
        {0, 213, 12, 40, "40%"},
    };
    for (const Case& c : cases) {
        dc_store_raw(slot_of(KIND_FX, c.channel, 211), c.fx_type);
        // Code 211 holds the effect type of one processor. Clearing the other one's type makes a
        // lookup through the wrong channel give an empty text instead of passing by luck.
        dc_store_raw(slot_of(KIND_FX, 1 - c.channel, 211), 0);
        uint16_t slot = slot_of(KIND_FX, c.channel, c.code);
        dc_store_raw(slot, c.value);
        EXPECT_STREQ(val_format_slot(slot), c.text) << "fx " << c.channel << " code " << c.code;
    }

    dc_store_raw(slot_of(KIND_FX, 0, 211), 0);
    // With effect type 0 a parameter has no text. The marker shows that the empty result comes
    // from elsewhere and leaves the shared buffer untouched.
    std::strcpy(val_text, "kept");
    EXPECT_STREQ(val_format_slot(slot_of(KIND_FX, 0, 212)), "");
    EXPECT_STREQ(val_text, "kept");

    // An ordinary slot needs no effect type: 90 is ten below the pan centre of 100, hence L 10%.
    uint16_t pan = slot_of(KIND_INPUT, 0, 11);
    dc_store_raw(pan, 90);
    EXPECT_STREQ(val_format_slot(pan), "L 10%");
    dc_load_defaults();
}
