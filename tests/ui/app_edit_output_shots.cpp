// Pictures of the bus editor: AUX 3 with its EQ and compressor pages and
// main L without its group row, in each language. Saved under
// shots/edit_output/<language>/.
#include <QString>
#include <string>
#include <utility>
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

// Some EQ bands and compressor settings on AUX 3.
std::vector<std::string> lively_options() {
    std::vector<std::string> o;
    const std::pair<int, double> shown[] = {{85, 6}, {93, -4}, {105, 3}, {68, 1}, {72, -20}, {69, 4}, {73, 3}};
    for (const auto& [code, value] : shown) {
        const uint16_t slot = slot_of(KIND_AUX, 2, code);
        const unsigned v = unsigned(val_from_display(slot_type(slot), value));
        o.insert(o.end(), {"--cmd", "set " + std::to_string(slot) + " " + std::to_string(v)});
    }
    return o;
}

class EditOutputShots : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(const std::string& name) {
        save_picture(std::string(GetParam()) == "zh-cn" ? "shots/edit_output/zh_cn" : "shots/edit_output/en",
                     QString::fromStdString(name));
    }
};

TEST_P(EditOutputShots, EqCompressorAndMain) {
    ASSERT_NO_FATAL_FAILURE(start({lively_options()}, GetParam()));
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    auto* st = scr_page_state<ScrEditInputState>(scr_open_editor(KIND_AUX, 2));
    ASSERT_NE(st, nullptr);
    for (int page : {EI_EQ, EI_COMP}) {
        wdg_page_stack_show(st->stack, st->pages[page]);
        run_for(SETTLE_MS);
        shot(page == EI_EQ ? "aux3_eq" : "aux3_comp");
    }
    ASSERT_EQ(scr_page_state<ScrEditInputState>(scr_open_editor(KIND_AUX, MAIN_L)), st);
    run_for(SETTLE_MS);
    shot("main_l");
}

INSTANTIATE_TEST_SUITE_P(Languages, EditOutputShots, ::testing::Values("en", "zh-cn"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "en" : "zh_cn"; });

}  // namespace
