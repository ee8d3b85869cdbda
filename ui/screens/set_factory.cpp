/*
 * Builds a page with two centred buttons that write one level to a fixed set of faders and sends
 * in the store. A click runs all_levels with the value bound when the button was made: 1200 for 0
 * dB, 0 for off. The page keeps no state, and its descriptor fills in just the create callback, so
 * showing the page or changing a parameter runs nothing here.
 */
#include "set_factory.h"

#include "core/dc_store.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "set_parts.h"
#include "ui/kit/flex_layout.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_button.h"

namespace {

constexpr uint16_t LEVEL_0DB = 1200;
constexpr uint16_t LEVEL_OFF = 0;
// Both ends of these ranges belong to them: 13 to 20 are eight AUX sends, 25 and 26 two effect
// sends.
constexpr int CODE_INPUT_AUX_FIRST = 13, CODE_INPUT_AUX_LAST = 20;
constexpr int CODE_INPUT_FX_FIRST = 25, CODE_INPUT_FX_LAST = 26;
constexpr int CODE_FX_AUX_FIRST = 173, CODE_FX_AUX_LAST = 180;

// Writes value to consecutive codes of one channel, last included, so 173 to 180 touches eight
// slots. A first above last writes nothing.
void put_codes(int kind, int channel, int first, int last, uint16_t value) {
    for (int code = first; code <= last; ++code) dc_set_quiet(slot_of(kind, channel, code), value);
}

// Written without announcing: each input's fader, AUX and effect sends, each
// effect bus's fader and AUX sends, and the faders of the AUX buses, the DCAs
// and main L/R.
void all_levels(uint16_t value) {
    for (int c = 0; c < INPUT_COUNT; ++c) {
        dc_set_quiet(slot_of(KIND_INPUT, c, CODE_FADER), value);
        put_codes(KIND_INPUT, c, CODE_INPUT_AUX_FIRST, CODE_INPUT_AUX_LAST, value);
        put_codes(KIND_INPUT, c, CODE_INPUT_FX_FIRST, CODE_INPUT_FX_LAST, value);
    }
    for (int f = 0; f < FX_COUNT; ++f) {
        dc_set_quiet(slot_of(KIND_FX, f, CODE_FADER), value);
        put_codes(KIND_FX, f, CODE_FX_AUX_FIRST, CODE_FX_AUX_LAST, value);
    }
    for (int a = 0; a < AUX_COUNT; ++a) dc_set_quiet(slot_of(KIND_AUX, a, CODE_FADER), value);
    for (int d = 0; d < DCA_COUNT; ++d) dc_set_quiet(slot_of(KIND_DCA, d, CODE_FADER), value);
}

// The value is captured by copy because the click comes long after this call has returned. The
// button is also the connection's context, so the handler goes when the button does.
void level_button(KObject* column, const char* text, uint16_t value) {
    WdgButton* b = wdg_button_create(column);
    b->set_size(LV_SIZE_CONTENT, LV_SIZE_CONTENT);
    b->style().set_pad_hor(24).set_pad_ver(16);
    wdg_button_set_text(b, text);
    QObject::connect(b, &KObject::shortClicked, b, [value] { all_levels(value); });
}

void factory_create(KObject* page, int) {
    wdg_style_box(page, LV_PCT(100), LV_PCT(100), -1, 255, SET_PAGE_BG, -1, -1);
    wdg_style_flex(page, KFLEX_COLUMN, KFLEX_CENTER, KFLEX_CENTER, KFLEX_CENTER, 24);
    level_button(page, "打开所有音量", LEVEL_0DB);
    level_button(page, "关闭所有音量", LEVEL_OFF);
}

}  // namespace

const scr_page_desc set_factory_desc = {SCR_PAGE_FACTORY_MODE,
                                        "factory_mode",
                                        factory_create,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
