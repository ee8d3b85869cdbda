// The COPY page against the simulator: which presses copy, the status texts
// and the one status timer both sections share.
#include "app_set_pages_fixture.h"
#include "core/channel_copy.h"
#include "core/slot_address.h"
#include "core/slots.h"
#include "ui/kit/kdropdown.h"
#include "ui/widgets/wdg_flat_button.h"

namespace {
// Drives the copy page in the running program and judges it by the status texts, copy_busy() and
// the simulator's slots. open() comes first in each test: it gives CH3's fader a known value,
// starts the program and sets page_, which the lookup helpers search afresh on each call. Section
// 0 copies inputs and section 1 is the one holding AUX3.
constexpr unsigned FADER_VALUE = 777;
}

class SetCopyTest : public AppSetPagesFixture {
protected:
    // The options are taken by value because the fader command is appended to them. A failed
    // ASSERT returns only from this method, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void open(std::vector<std::string> sim_options = {}) {
        const uint16_t fader = slot_of(KIND_INPUT, 2, CODE_FADER);
        sim_options.insert(sim_options.end(), {"--cmd", set_command(fader, FADER_VALUE)});
        ASSERT_NO_FATAL_FAILURE(start_with(sim_options));
        page_ = show_settings_page(SCR_PAGE_SET_COPY);
        ASSERT_NE(page_, nullptr);
    }
    // The buttons of that text, in page order (COPY: input section first).
    std::vector<WdgFlatButton*> buttons(const char* text) { return buttons_with<WdgFlatButton>(page_, text); }
    WdgFlatButton* button(const char* text) { return button_with<WdgFlatButton>(page_, text); }
    QList<KDropdown*> sources() { return page_->findChildren<KDropdown*>(); }
    // The status label beside each COPY button.
    KLabel* status(int section) {
        // Direct children only, so that a label nested deeper is not taken for the status; the
        // first one found is returned.
        for (KLabel* l : buttons("COPY")[size_t(section)]->parentWidget()->findChildren<KLabel*>(Qt::FindDirectChildrenOnly))
            return l;
        return nullptr;
    }

    KObject* page_ = nullptr;
};

TEST_F(SetCopyTest, OnlyTheSourceCheckedCopiesNothingOneOtherCopiesOntoIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Index 2 is CH3, the channel whose fader open() set.
    sources()[0]->set_selected(2);
    click(button("CH3"));
    click(buttons("COPY")[0]);
    EXPECT_TRUE(status(0)->text().isEmpty());
    EXPECT_FALSE(copy_busy());

    click(button("CH6"));
    click(buttons("COPY")[0]);
    EXPECT_EQ(status(0)->text(), "COPYING...");
    EXPECT_TRUE(device_has(slot_of(KIND_INPUT, 5, CODE_FADER), FADER_VALUE));
    ASSERT_TRUE(run_until([&] { return status(0)->text() == "COPY FINISHED!"; }, 5000));
    EXPECT_TRUE(run_until([&] { return status(0)->text().isEmpty(); }, 3000));
}

TEST_F(SetCopyTest, BothSectionsShareOneStatusTimer) {
    ASSERT_NO_FATAL_FAILURE(open());
    click(button("CH2"));
    click(buttons("COPY")[0]);
    ASSERT_TRUE(run_until([] { return !copy_busy(); }, 900));  // before the status timer's first tick
    click(button("AUX3"));
    click(buttons("COPY")[1]);
    ASSERT_EQ(status(1)->text(), "COPYING...");
    // The first copy ended without its text changing; the shared timer finishes it now, while
    // section 1 must still read as copying.
    ASSERT_TRUE(run_until([&] { return status(0)->text() == "COPY FINISHED!"; }, 5000));
    EXPECT_EQ(status(1)->text(), "COPYING...");
    EXPECT_TRUE(run_until([&] { return status(0)->text().isEmpty() && status(1)->text().isEmpty(); }, 3000));
}

TEST_F(SetCopyTest, ALinkedTargetTakesItsPartnerUnlessACopyRuns) {
    ASSERT_NO_FATAL_FAILURE(open({"--cmd", set_command(SLOT_INPUT_LINKS, 1 << 1)}));  // inputs 3 and 4
    click(button("CH3"));
    EXPECT_TRUE(button("CH4")->is_checked());
    click(button("CH4"));
    EXPECT_FALSE(button("CH3")->is_checked());

    // CH8 is outside the linked pair and gives the copy a target, so that CH3 can be pressed while
    // it runs.
    click(button("CH8"));
    click(buttons("COPY")[0]);
    ASSERT_TRUE(copy_busy());
    click(button("CH3"));
    EXPECT_TRUE(button("CH3")->is_checked());
    EXPECT_FALSE(button("CH4")->is_checked());
}
