// Pictures of the input editor with each detail page, for a mono input and
// for DIGI, and input 1's source page, in each language. Saved under shots/edit_input/<language>/.
#include <QString>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "ui/screens/scr_edit_input_state.h"
#include "ui/widgets/wdg_page_stack.h"
#include "values/val_types.h"

namespace {

constexpr int SETTLE_MS = 400;  // a few meter ticks and the graphs' deferred redraw

// A held input level, a routed record track and some EQ, gate and compressor settings.
std::vector<std::string> lively_options() {
    std::vector<std::string> o = {"--cmd", "signal 2 -6", "--cmd", "signal 24 -3", "--cmd", "signal 25 -12"};
    struct Display {
        int code;
        double value;
    };
    const Display shown[] = {{44, 6}, {48, -4}, {52, 3},   {2, 1},  {3, -40}, {5, 60},  {7, 800},
                             {6, 8},  {29, 1},  {33, -20}, {30, 4}, {35, 3},  {12, -6}, {15, -20}};
    auto set = [&o](uint16_t slot, unsigned value) {
        o.insert(o.end(), {"--cmd", "set " + std::to_string(slot) + " " + std::to_string(value)});
    };
    for (const Display& d : shown) {
        const uint16_t slot = slot_of(KIND_INPUT, 2, d.code);
        set(slot, uint16_t(val_from_display(slot_type(slot), d.value)));
    }
    // Record track 1 takes input 3; playback track 3 plays into it.
    for (const auto& [slot, value] : {std::pair{2783, 3}, {2815, 70}, {2801, 3}, {2833, 40}, {2849, 0}})
        set(uint16_t(slot), unsigned(value));
    return o;
}

class EditInputShots : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(const std::string& name) {
        save_picture(std::string(GetParam()) == "zh-cn" ? "shots/edit_input/zh_cn" : "shots/edit_input/en",
                     QString::fromStdString(name));
    }
};

TEST_P(EditInputShots, EveryDetailPage) {
    ASSERT_NO_FATAL_FAILURE(start({lively_options()}, GetParam()));
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    static const char* const names[] = {"source", "eq", "gate", "comp", "faders", "phantom"};
    for (int channel : {2, 24}) {
        auto* st = scr_page_state<ScrEditInputState>(scr_open_editor(KIND_INPUT, channel));
        ASSERT_NE(st, nullptr);
        for (int page = 0; page <= EI_PHANTOM; ++page) {
            if (channel == 24 && page == EI_SOURCE) continue;
            if (page == EI_FADERS)
                click(st->fader_select);
            else
                wdg_page_stack_show_index(st->stack, page);
            run_for(SETTLE_MS);
            shot((channel == 24 ? "digi_" : "input3_") + std::string(names[page]));
        }
        click(st->param);
    }
    // Input 1 has HI-Z beside its pan bar and no L and R.
    ASSERT_NE(scr_open_editor(KIND_INPUT, 0), nullptr);
    run_for(SETTLE_MS);
    shot("input1_source");
}

INSTANTIATE_TEST_SUITE_P(Languages, EditInputShots, ::testing::Values("en", "zh-cn"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "en" : "zh_cn"; });

}  // namespace
