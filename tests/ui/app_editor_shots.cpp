// Pictures of the bus editors and the DCA page, in each language: AUX 3 with
// its EQ, compressor and fader view, main L without its group row
// (shots/edit_output/), FX 2 with its effect and EQ pages and fader view
// (shots/edit_efx/), and DCA 2 with some members and its fader view (shots/edit_dca/).
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "core/slot_address.h"
#include "core/slot_info.h"
#include "core/slots.h"
#include "ui/screens/scr_edit_dca_state.h"
#include "ui/screens/scr_edit_input_state.h"
#include "ui/widgets/wdg_page_stack.h"
#include "values/val_types.h"

namespace {

constexpr int SETTLE_MS = 400;  // a few meter ticks and the graphs' deferred redraw

// Some EQ bands and compressor settings on AUX 3; FX 2 holds type 21 and EQ.
std::vector<std::string> lively_options() {
    std::vector<std::string> o;
    struct Shown {
        int kind, channel, code;
        double value;
    };
    const Shown shown[] = {{KIND_AUX, 2, 85, 6}, {KIND_AUX, 2, 93, -4}, {KIND_AUX, 2, 105, 3}, {KIND_AUX, 2, 68, 1},
                           {KIND_AUX, 2, 72, -20}, {KIND_AUX, 2, 69, 4},  {KIND_AUX, 2, 73, 3},   {KIND_FX, 1, 193, 5},
                           {KIND_FX, 1, 201, -3},  {KIND_AUX, 0, 62, 0},  {KIND_AUX, 2, 62, -10}, {KIND_AUX, 4, 62, -30},
                           {KIND_AUX, 4, 64, 0},   {KIND_AUX, 7, 62, 6},  {KIND_FX, 0, 171, -5},  {KIND_FX, 1, 172, 0}};
    for (const Shown& d : shown) {
        const uint16_t slot = slot_of(d.kind, d.channel, d.code);
        // The FX band slots have no type in the slot table; both shown are gains.
        const int type = d.kind == KIND_FX && d.code >= 191 ? VAL_TYPE_EQ_GAIN : slot_type(slot);
        const unsigned v = unsigned(val_from_display(type, d.value));
        o.insert(o.end(), {"--cmd", "set " + std::to_string(slot) + " " + std::to_string(v)});
    }
    o.insert(o.end(), {"--cmd", "set " + std::to_string(slot_of(KIND_FX, 1, CODE_FX_TYPE)) + " 21"});
    return o;
}

class EditorShots : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(const char* editor, const std::string& name) {
        const std::string lang = std::string(GetParam()) == "zh-cn" ? "zh_cn" : "en";
        save_picture((std::string("shots/") + editor + "/" + lang).c_str(), QString::fromStdString(name));
    }
    void show(ScrEditInputState* st, int page, const char* editor, const std::string& name) {
        wdg_page_stack_show(st->stack, st->pages[page]);
        run_for(SETTLE_MS);
        shot(editor, name);
    }
    // FADER lays the view out as a user's tap does; PARAM goes back.
    void show_faders(ScrEditInputState* st, const char* editor, const std::string& name) {
        click(st->fader_select);
        run_for(SETTLE_MS);
        shot(editor, name);
        click(st->param);
    }
};

TEST_P(EditorShots, BusEditorsAndDcaPage) {
    ASSERT_NO_FATAL_FAILURE(start({lively_options()}, GetParam()));
    ASSERT_NO_FATAL_FAILURE(connect_to(0));
    auto* st = scr_page_state<ScrEditInputState>(scr_open_editor(KIND_AUX, 2));
    ASSERT_NE(st, nullptr);
    show(st, EI_EQ, "edit_output", "aux3_eq");
    show(st, EI_COMP, "edit_output", "aux3_comp");
    show_faders(st, "edit_output", "aux3_faders");
    ASSERT_EQ(scr_page_state<ScrEditInputState>(scr_open_editor(KIND_AUX, MAIN_L)), st);
    show(st, EI_EQ, "edit_output", "main_l");
    auto* fx = scr_page_state<ScrEditInputState>(scr_open_editor(KIND_FX, 1));
    ASSERT_NE(fx, nullptr);
    show(fx, EI_EFFECT, "edit_efx", "fx2_effect");
    show(fx, EI_EQ, "edit_efx", "fx2_eq");
    show_faders(fx, "edit_efx", "fx2_faders");
    auto* dca = scr_page_state<ScrEditDcaState>(scr_open_editor(KIND_DCA, 1));
    ASSERT_NE(dca, nullptr);
    for (int b : {2, 3, DCA_INPUT_BUTTONS + 1}) click(dca->channels[b]);
    run_for(SETTLE_MS);
    shot("edit_dca", "dca2_members");
    click(dca->fader);
    run_for(SETTLE_MS);
    shot("edit_dca", "dca_faders");
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorShots, ::testing::Values("en", "zh-cn"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "en" : "zh_cn"; });

}  // namespace
