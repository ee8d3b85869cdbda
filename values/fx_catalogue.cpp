/*
 * Answers questions about effect programs from one constant table, in which type 1 is the first
 * entry. The queries fetch their row through row_of and turn its null result into a fallback
 * value, so a bad type never reaches the table. Parameter texts are built in the shared val_text,
 * so the text of one parameter must be copied before the other is formatted. A parameter slot
 * leads to its effect type through the type slot of the same channel.
 */
#include "fx_catalogue.h"

#include <cstdio>

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "i18n.h"
#include "val_format.h"

namespace {

enum FxText : uint8_t {
    TEXT_MS,       // v ms
    TEXT_5MS,      // 5 ms per unit
    TEXT_SECONDS,  // tenths of a second
    TEXT_PLAIN,
    TEXT_HZ,
    TEXT_PERCENT,
};

// max1 is in stored units, and text1 decides how they read: 68 with TEXT_5MS is shown as 340ms.
// The second parameter has no maximum here because PARAM2_MAX serves every row.
struct FxRow {
    const char* name;
    const char* label1;
    int max1;
    FxText text1;
    const char* label2;
    FxText text2;
};

constexpr int PARAM2_MAX = 100;

constexpr FxRow reverb_row(const char* name) { return {name, "Rvb PreDly", 30, TEXT_MS, "Rvb Durat.", TEXT_SECONDS}; }
constexpr FxRow echo_row(const char* name, int max1) {
    return {name, "Echo Dly", max1, TEXT_5MS, "Echo Repeat", TEXT_PERCENT};
}

// The order is the numbering: entry i describes type i + 1, and the second bank starts at the
// second "REVERB HALL". A row left out would still compile, shifting the later types and leaving
// null texts at the end.
constexpr FxRow rows[FX_TYPE_COUNT] = {
    reverb_row("REVERB HALL"),
    reverb_row("REVERB ROOM"),
    reverb_row("REVERB PLATE"),
    reverb_row("REVERB VOCAL1"),
    reverb_row("REVERB VOCAL2"),
    echo_row("VOCAL ECHO1", 68),
    echo_row("VOCAL ECHO2", 68),
    echo_row("DELAY1", 135),
    echo_row("DELAY2", 135),
    echo_row("MOD.DELAY", 135),
    {"REVERB GATE", "Echo Dly", 100, TEXT_SECONDS, "Echo Dly", TEXT_PERCENT},
    {"PITCH CHANGE", "Slope", 63, TEXT_PLAIN, "Depth", TEXT_PERCENT},
    {"CHORUS", "Freq", 42, TEXT_HZ, "Depth", TEXT_PERCENT},
    {"PHASER", "Freq", 63, TEXT_HZ, "Depth", TEXT_PERCENT},
    {"FLANGE", "Freq", 63, TEXT_HZ, "Depth", TEXT_PERCENT},
    {"TREMOLO", "Freq", 127, TEXT_HZ, "Depth", TEXT_PERCENT},
    reverb_row("REVERB HALL"),
    reverb_row("REVERB ROOM"),
    reverb_row("REVERB PLATE"),
    reverb_row("REVERB VOCAL1"),
    reverb_row("REVERB VOCAL2"),
    echo_row("VOCAL ECHO1", 68),
    echo_row("VOCAL ECHO2", 68),
    echo_row("DELAY1", 135),
    echo_row("DELAY2", 135),
    {"EARLY REF.", "Rvb Dly", 100, TEXT_SECONDS, "Echo Repeat", TEXT_PERCENT},
    {"GATE REVERB", "Rvb Dly", 100, TEXT_SECONDS, "Echo Repeat", TEXT_PERCENT},
    {"VOCAL DOUBLER", "Freq", 42, TEXT_HZ, "Rvb Ratio", TEXT_PERCENT},
    {"FLANGE", "Freq", 63, TEXT_HZ, "Rvb Ratio", TEXT_PERCENT},
    echo_row("SYMPHONIC", 42),
    {"DISTORTION", "Freq", 63, TEXT_HZ, "Depth", TEXT_PERCENT},
    echo_row("TAP DELAY", 135),
};

// Types count from 1, hence the - 1; type 0 gives null rather than the first row.
const FxRow* row_of(int type) { return type >= 1 && type <= FX_TYPE_COUNT ? &rows[type - 1] : nullptr; }

const char* format_param(FxText text, uint16_t v) {
    int n = v;
    switch (text) {
        case TEXT_MS:
            std::snprintf(val_text, VAL_TEXT_SIZE, "%dms", n);
            break;
        case TEXT_5MS:
            std::snprintf(val_text, VAL_TEXT_SIZE, "%dms", n * 5);
            break;
        case TEXT_SECONDS:
            // Integer division and remainder split the tenths without rounding: 35 gives "3.5s".
            std::snprintf(val_text, VAL_TEXT_SIZE, "%d.%ds", n / 10, n % 10);
            break;
        case TEXT_PLAIN:
            std::snprintf(val_text, VAL_TEXT_SIZE, "%d", n);
            break;
        case TEXT_HZ:
            std::snprintf(val_text, VAL_TEXT_SIZE, "%dHz", n);
            break;
        case TEXT_PERCENT:
            std::snprintf(val_text, VAL_TEXT_SIZE, "%d%%", n);
            break;
    }
    return val_text;
}

}  // namespace

const char* val_fx_name(int type) {
    const FxRow* r = row_of(type);
    return r ? i18n_text(r->name) : "";
}

const char* val_fx_param1_label(int type) {
    const FxRow* r = row_of(type);
    return i18n_text(r ? r->label1 : "UNDEF");
}

const char* val_fx_param2_label(int type) {
    const FxRow* r = row_of(type);
    return i18n_text(r ? r->label2 : "UNDEF");
}

int val_fx_param1_max(int type) {
    const FxRow* r = row_of(type);
    return r ? r->max1 : 0;
}

int val_fx_param2_max(int type) { return row_of(type) ? PARAM2_MAX : 0; }

const char* val_fx_param1_text(int type, uint16_t value) {
    const FxRow* r = row_of(type);
    return r ? format_param(r->text1, value) : "";
}

const char* val_fx_param2_text(int type, uint16_t value) {
    const FxRow* r = row_of(type);
    return r ? format_param(r->text2, value) : "";
}

// The slot passed in may be either parameter of the processor; only its channel is used to reach
// the type.
int val_fx_type_of_slot(uint16_t slot) { return dc_get(slot_of(KIND_FX, slot_channel(slot), CODE_FX_TYPE)); }

// Masking out the bit of value 2 makes channels 0 and 2 the only ones in bank 0; any other channel
// gives bank 1.
int val_fx_bank(int channel) { return (channel & ~2) != 0 ? 1 : 0; }

int val_fx_list_type(int channel, int n) {
    if (n < 1 || n > FX_BANK_SIZE) return 0;
    // Entry 3 is type 3 in bank 0 and 3 + 16 = 19 in bank 1.
    return n + FX_BANK_SIZE * val_fx_bank(channel);
}
