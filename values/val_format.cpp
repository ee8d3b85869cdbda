/*
 * Turns stored values into display texts, choosing the format by value type. Most paths write
 * val_text, while fixed words and effect names are returned as pointers to other strings, so
 * callers must use the returned pointer and not read val_text directly. val_format_slot reads the
 * value itself and handles effect parameters, whose unit depends on the effect type held by the
 * same processor; everything else goes through val_format.
 */
#include "val_format.h"

#include <cstdio>
#include <cstring>

#include "core/dc_store.h"
#include "core/level_bits.h"
#include "core/slot_info.h"
#include "fx_catalogue.h"
#include "i18n.h"
#include "link/utf8_prefix.h"
#include "val_filter.h"
#include "val_types.h"

char val_text[VAL_TEXT_SIZE];

namespace {

constexpr const char* MINUS_INFINITY = "-\xE2\x88\x9E";
constexpr const char* KIND_NAMES[VAL_FILTER_KINDS] = {"BUTTER\nWORTH", "BESSEL", "LINKWITZ\n-RILEY"};
constexpr const char* SLOPE_NAMES[VAL_FILTER_SLOPES] = {"12dB", "18dB", "24dB", "30dB", "36dB", "42dB", "48dB"};

// The descriptor supplies decimals and unit; a type without its own descriptor gets the plain
// whole number of row 0.
const char* format_generic(int type, uint16_t v) {
    const ValTypeDesc& desc = val_desc_of_type(type);
    double d = val_to_display(type, v);
    const char* unit = desc.unit ? desc.unit : "";
    if (desc.decimals == 2)
        std::snprintf(val_text, VAL_TEXT_SIZE, "%.2f%s", d, unit);
    else if (desc.decimals == 1)
        std::snprintf(val_text, VAL_TEXT_SIZE, "%.1f%s", d, unit);
    else
        std::snprintf(val_text, VAL_TEXT_SIZE, "%d%s", val_round(d), unit);
    return val_text;
}

const char* format_pan(uint16_t v) {
    // Stored 100 is the centre: 70 gives "L 30%" and 130 gives "R 30%".
    int e = int(v) - 100;
    if (e < 0)
        std::snprintf(val_text, VAL_TEXT_SIZE, "L %d%%", -e);
    else if (e > 0)
        std::snprintf(val_text, VAL_TEXT_SIZE, "R %d%%", e);
    else
        return "L = R";
    return val_text;
}

const char* format_level(int type, uint16_t v) {
    // The mask ignores the flag bits, so a level at the bottom shows the same text whether or not
    // flags are set.
    return (v & LEVEL_MASK) == 0 ? MINUS_INFINITY : format_generic(type, v);
}

// first NUL second NUL, bounded by the buffer; the second text is kept whole.
void write_pair(const char* first, const char* second) {
    // The second text is measured first so that it gets its room before the first; the 2 bytes
    // held back are the two terminators. A slope of 4 bytes leaves 18 for the kind.
    int second_len = utf8_prefix(second, VAL_TEXT_SIZE - 2);
    int first_len = utf8_prefix(first, VAL_TEXT_SIZE - 2 - second_len);
    std::memcpy(val_text, first, first_len);
    val_text[first_len] = 0;
    std::memcpy(val_text + first_len + 1, second, second_len);
    val_text[first_len + 1 + second_len] = 0;
}

}  // namespace

const char* val_format_freq(uint16_t v) {
    float x = float(val_to_display(VAL_TYPE_HPF_FREQ, v));
    // Comparing in whole tenths avoids float equality at the limits. 19.6 Hz gives 196 and 20600
    // Hz gives 206000, so the outermost grid entries read "OFF" while 19.7 and 20000 are still
    // shown.
    int t = val_round(10.0f * x);
    if (t < 197 || t > 200000) return "OFF";
    if (t <= 999)
        std::snprintf(val_text, VAL_TEXT_SIZE, "%.1fHz", double(x));
    else if (t <= 9999)
        std::snprintf(val_text, VAL_TEXT_SIZE, "%dHz", val_round(x));
    else
        std::snprintf(val_text, VAL_TEXT_SIZE, "%.3gkHz", val_round(x) / 1000.0);
    return val_text;
}

const char* val_format_filter(uint16_t code) {
    int kind = 0;
    int slope = 0;
    // The rows share no code, so the order of the two attempts does not matter.
    if (val_decode_filter(code, 0, &kind, &slope) || val_decode_filter(code, 1, &kind, &slope))
        write_pair(i18n_text(KIND_NAMES[kind]), SLOPE_NAMES[slope]);
    else
        write_pair("", "");
    return val_text;
}

// Steps over the first text and its terminator. The argument must be a pair from
// val_format_filter; an ordinary single text has nothing valid behind it.
const char* val_filter_slope_text(const char* pair) { return pair + std::strlen(pair) + 1; }

const char* val_format(int type, uint16_t v) {
    switch (type) {
        case VAL_TYPE_PAN:
            return format_pan(v);
        case VAL_TYPE_COMP_RATIO:
            std::snprintf(val_text, VAL_TEXT_SIZE, "1 : %.1f", v / 10.0);
            return val_text;
        case VAL_TYPE_COMP_GAIN:
        case VAL_TYPE_FADER:
        case VAL_TYPE_SEND:
            return format_level(type, v);
        case VAL_TYPE_HPF_SHAPE:
        case VAL_TYPE_LPF_SHAPE:
            return val_format_filter(v);
        case VAL_TYPE_HPF_FREQ:
        case VAL_TYPE_LPF_FREQ:
        case VAL_TYPE_EQ_FREQ:
            return val_format_freq(v);
        case VAL_TYPE_FX_TYPE:
            return val_fx_name(v);
        case VAL_TYPE_POLARITY:
            return v == 0 ? "180" : "0";
        default:
            return format_generic(type, v);  // includes the EQ gain's "%.1fdB"
    }
}

const char* val_format_slot(uint16_t slot) {
    int type = slot_type(slot);
    uint16_t v = dc_get(slot);
    // The parameter's number alone does not say whether it means milliseconds, hertz or percent,
    // so the effect type is looked up first.
    if (type == VAL_TYPE_FX_PARAM1) return val_fx_param1_text(val_fx_type_of_slot(slot), v);
    if (type == VAL_TYPE_FX_PARAM2) return val_fx_param2_text(val_fx_type_of_slot(slot), v);
    return val_format(type, v);
}
