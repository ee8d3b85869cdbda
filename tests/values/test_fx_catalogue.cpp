/*
 * Checks the effect catalogue, which is keyed by types 1 to 32 and gives names, labels, maxima and
 * formatted values. A processor and a list entry are first turned into a type, which the other
 * calls then take. Names and labels go through the translation, while parameter texts are written
 * to the shared buffer val_text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "language_guard.h"
#include "values/fx_catalogue.h"
#include "values/val_format.h"

TEST(FxCatalogue, ParameterTexts) {
    struct Case {
        int type, param;
        uint16_t value;
        const char* text;
    };
    // The unit of a raw value depends on type and parameter: 68 steps of 5 ms are 340 ms for type
    // 6, 25 tenths are 2.5 s for type 1. A value above the maximum is still formatted as it
    // stands, and 65535 * 5 = 327675 needs more than 16 bits.
    const Case cases[] = {
        {6, 1, 68, "340ms"}, {8, 1, 135, "675ms"}, {1, 2, 25, "2.5s"},   {1, 2, 100, "10.0s"},
        {1, 2, 0, "0.0s"},   {11, 1, 7, "0.7s"},   {12, 1, 63, "63"},    {16, 1, 127, "127Hz"},
        {1, 1, 30, "30ms"},  {17, 1, 0, "0ms"},    {21, 2, 5, "0.5s"},   {26, 1, 100, "10.0s"},
        {27, 1, 12, "1.2s"}, {30, 1, 42, "210ms"}, {32, 1, 1, "5ms"},    {28, 1, 42, "42Hz"},
        {31, 1, 63, "63Hz"}, {11, 2, 50, "50%"},   {28, 2, 100, "100%"}, {6, 1, 65535, "327675ms"},
    };
    for (const Case& c : cases) {
        const char* text = c.param == 1 ? val_fx_param1_text(c.type, c.value) : val_fx_param2_text(c.type, c.value);
        // The result is the shared buffer itself, so a text must be used or copied before the next
        // call overwrites it.
        EXPECT_EQ(text, val_text);
        EXPECT_STREQ(text, c.text) << "type " << c.type << " param " << c.param << " value " << c.value;
    }
}

TEST(FxCatalogue, NamesLabelsAndMaxima) {
    // The strings below are the untranslated ones, so they match only while English is in use.
    English english;
    struct Case {
        int type;
        const char* name;
        const char* label1;
        int max1;
        const char* label2;
    };
    // Maxima count raw steps: 135 for type 32, at 5 ms a step, allows 675 ms.
    const Case cases[] = {
        {1, "REVERB HALL", "Rvb PreDly", 30, "Rvb Durat."},
        {6, "VOCAL ECHO1", "Echo Dly", 68, "Echo Repeat"},
        {10, "MOD.DELAY", "Echo Dly", 135, "Echo Repeat"},
        {11, "REVERB GATE", "Echo Dly", 100, "Echo Dly"},
        {12, "PITCH CHANGE", "Slope", 63, "Depth"},
        {13, "CHORUS", "Freq", 42, "Depth"},
        {16, "TREMOLO", "Freq", 127, "Depth"},
        {17, "REVERB HALL", "Rvb PreDly", 30, "Rvb Durat."},
        {26, "EARLY REF.", "Rvb Dly", 100, "Echo Repeat"},
        {28, "VOCAL DOUBLER", "Freq", 42, "Rvb Ratio"},
        {30, "SYMPHONIC", "Echo Dly", 42, "Echo Repeat"},
        {32, "TAP DELAY", "Echo Dly", 135, "Echo Repeat"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(val_fx_name(c.type), c.name) << "type " << c.type;
        EXPECT_STREQ(val_fx_param1_label(c.type), c.label1) << "type " << c.type;
        EXPECT_STREQ(val_fx_param2_label(c.type), c.label2) << "type " << c.type;
        EXPECT_EQ(val_fx_param1_max(c.type), c.max1) << "type " << c.type;
        EXPECT_EQ(val_fx_param2_max(c.type), 100) << "type " << c.type;
    }
}

TEST(FxCatalogue, TypesOutsideTheCatalogueAreEmpty) {
    English english;
    for (int type : {0, 33, -1, 1000}) {
        EXPECT_STREQ(val_fx_name(type), "") << "type " << type;
        EXPECT_STREQ(val_fx_param1_label(type), "UNDEF") << "type " << type;
        EXPECT_STREQ(val_fx_param2_label(type), "UNDEF") << "type " << type;
        EXPECT_EQ(val_fx_param1_max(type), 0) << "type " << type;
        EXPECT_EQ(val_fx_param2_max(type), 0) << "type " << type;
        // The marker shows that these types return an empty string without writing to the buffer.
        std::strcpy(val_text, "kept");
        EXPECT_STREQ(val_fx_param1_text(type, 5), "");
        EXPECT_STREQ(val_fx_param2_text(type, 5), "");
        EXPECT_STREQ(val_text, "kept") << "type " << type;
    }
}

TEST(FxCatalogue, NamesAndLabelsAreTranslated) {
    const I18nPair pairs[] = {
        {"REVERB HALL", "t-hall"}, {"Depth", "t-depth"}, {"UNDEF", "t-undef"}, {nullptr, nullptr}};
    // Both arrays end with a null row, and both are declared before the guard so that they outlive
    // it.
    const I18nLanguage languages[] = {{"xx", pairs}, {nullptr, nullptr}};
    LanguageGuard guard(languages);
    EXPECT_STREQ(val_fx_name(17), "t-hall");
    EXPECT_STREQ(val_fx_param2_label(31), "t-depth");
    EXPECT_STREQ(val_fx_param1_label(0), "t-undef");
    EXPECT_STREQ(val_fx_name(0), "");
}

TEST(FxCatalogue, BanksOfTheTwoProcessors) {
    English english;
    EXPECT_EQ(val_fx_bank(0), 0);
    EXPECT_EQ(val_fx_bank(1), 1);
    struct Case {
        int channel, entry, type;
    };
    // The second processor's types follow the sixteen of the first: channel 1, entry 10 is 16 + 10
    // = 26. Entries 0 and 17 lie outside the list and give type 0, which has an empty name.
    const Case cases[] = {{0, 1, 1}, {0, 16, 16}, {1, 1, 17}, {1, 10, 26}, {1, 16, 32}, {0, 0, 0}, {1, 17, 0}};
    for (const Case& c : cases) EXPECT_EQ(val_fx_list_type(c.channel, c.entry), c.type) << "fx " << c.channel;
    EXPECT_STREQ(val_fx_name(val_fx_list_type(1, 1)), "REVERB HALL");
    EXPECT_STREQ(val_fx_name(val_fx_list_type(1, 10)), "EARLY REF.");
}
