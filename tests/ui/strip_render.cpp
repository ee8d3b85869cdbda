// Renders the buttons, tiles and strips in their main states, saves the
// pictures under strip_shots/ for a look, and checks a few pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "core/level_bits.h"
#include "core/slot_address.h"
#include "strip_fixture.h"
#include "tests/ui/save_picture.h"
#include "tests/ui/source_res.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_bank_tab.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_channel_switch.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_mini_strip.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_send_panel.h"
#include "ui/widgets/wdg_strip.h"

namespace {

// Each test builds widgets on one page, calls shoot to lay them out and grab the picture, then
// samples colours from it. The page owns everything created on it, so the raw pointers in the
// tests stay valid until TearDown.
class RenderTest : public testing::Test {
protected:
    void SetUp() override {
        kit_set_picture_reader(read_source_res);
        page.reset(wdg_obj_create(nullptr));
        wdg_style_box(page.get(), 1100, 480, 8, 255, 0x0000, 0, 0);
        page->set_flex(0, 0, 0, 0, 8);
    }
    void TearDown() override {
        // The page goes first, so its widgets are gone before the picture reader is taken away.
        page.reset();
        kit_set_picture_reader(nullptr);
    }
    // Lays the page out twice: the first pass gives sizes, the wait lets delayed work run, and the
    // second pass settles what that work changed. The checks use the returned image; saving it is
    // only for looking.
    QImage shoot(const char* name) {
        strip_test::lay_out(page.get(), 1100, 480);
        run_for(150);  // deferred sizing and the EQ curve
        kobject_update_layout(page.get());
        QImage img = page->grab().toImage();
        save_picture(img, "strip_shots", name);
        return img;
    }
    // The colour at the centre of a child, in page coordinates.
    static QColor centre(const QImage& img, QWidget* page, QWidget* w) {
        // mapTo gives page coordinates, which match image pixels as long as the device pixel ratio
        // is 1.
        return img.pixelColor(w->mapTo(page, w->rect().center()));
    }
    // The colour of a button's face beside its text.
    static QColor face(const QImage& img, QWidget* page, QWidget* w) {
        // Five pixels in from the left edge at half height, clear of a centred label.
        return img.pixelColor(w->mapTo(page, QPoint(5, w->height() / 2)));
    }
    std::unique_ptr<KObject> page;
};

TEST_F(RenderTest, Strips) {
    WdgStrip* dca = wdg_strip_create(page.get());
    wdg_strip_add_enter(dca);
    wdg_strip_add_off(dca);
    wdg_strip_add_level(dca);
    wdg_strip_set_name(dca, "DCA1");
    wdg_strip_set_fader(dca, -5.0f);
    wdg_strip_set_mute(dca, true);

    WdgStrip* aux = wdg_strip_create(page.get());
    wdg_strip_set_name(aux, "AUX3");
    wdg_strip_set_solo(aux, true);
    aux->set_checked(true);

    WdgMiniStrip* mini = wdg_mini_strip_create(page.get());
    wdg_mini_strip_set_name(mini, "CH12");
    wdg_mini_strip_set_fader(mini, 0.0f);
    wdg_mini_strip_set_mute(mini, true);

    WdgInputStrip* in = wdg_input_strip_create(page.get());
    in->set_size(300, 320);
    wdg_input_strip_set_name(in, "VOX 1");
    wdg_input_strip_set_gain(in, 32.5f);
    wdg_input_strip_set_fader(in, -10.0f);
    wdg_input_strip_set_pan(in, -40);
    wdg_input_strip_set_gate(in, true);
    wdg_input_strip_set_phantom(in, true);
    // The panel has to be shown first, since send_panel() is null until then. The channel is set
    // before the values, whose slots are built from the same pair 1, 0.
    wdg_input_strip_show_send_panel(in, true);
    wdg_send_panel_set_channel(in->send_panel(), 1, 0);
    // The pre bit travels in the same number as the level, so the two are joined with OR.
    wdg_send_panel_param_changed(in->send_panel(), slot_of(1, 0, 15), LEVEL_PRE_BIT | LEVEL_UNITY);
    wdg_send_panel_param_changed(in->send_panel(), slot_of(1, 0, 21), 1000);

    WdgInputStrip* mono = wdg_input_strip_create(page.get());
    wdg_input_strip_set_name(mono, "CH2");
    wdg_input_strip_show_second_meter(mono, false);
    wdg_input_strip_set_solo(mono, true);

    const QImage img = shoot("strips");
    // Lit MUTE is red, idle SOLO grey, lit SOLO orange; the strip body is dark blue.
    EXPECT_GT(face(img, page.get(), dca->mute()).red(), 150);
    // The checks compare against loose limits and not exact colours, so gradients and edges can
    // shift a little without failing the test.
    EXPECT_LT(face(img, page.get(), dca->solo()).red(), 100);
    EXPECT_GT(face(img, page.get(), aux->solo()).red(), 150);
    EXPECT_GT(face(img, page.get(), aux->solo()).green(), 60);
    const QColor body = img.pixelColor(dca->mapTo(page.get(), QPoint(4, dca->height() / 2 + 40)));
    EXPECT_LT(body.red(), 40);
}

TEST_F(RenderTest, ButtonsTilesAndTabs) {
    // Makes a column 200 wide. Four of them with gaps of 8 need 824 of the page's 1100, so all fit
    // in the picture.
    auto col = [&] {
        KObject* c = wdg_obj_create(page.get());
        wdg_style_box(c, 200, LV_PCT(100), 0, 0, 0, 0, 0);
        c->set_flex(1, 0, 0, 0, 8);
        return c;
    };
    KObject* buttons = col();
    for (int scheme = 0; scheme <= 4; ++scheme) {
        WdgButton* b = wdg_button_create(buttons);
        b->set_size(160, 40);
        wdg_button_set_scheme(b, scheme);
        wdg_button_set_text_fmt(b, "SCHEME %d", scheme);
        // Scheme 0 stays unchecked as the idle look; the others are checked to show their lit
        // colours.
        b->set_checked(scheme > 0);
    }
    WdgButton* progress = wdg_button_create(buttons);
    progress->set_size(160, 40);
    wdg_button_set_text(progress, "LOADING");
    wdg_button_set_progress(progress, 60);

    KObject* flats = col();
    for (int scheme : {0, 5, 6, 7}) {
        WdgFlatButton* b = wdg_flat_button_create(flats);
        b->set_size(160, 40);
        wdg_flat_button_set_scheme(b, scheme);
        wdg_button_set_text_fmt(b, "FLAT %d", scheme);
        b->set_checked(scheme > 0);
    }
    WdgFlatButton* rec = wdg_flat_button_create(flats);
    rec->set_size(160, 40);
    wdg_button_set_text(rec, "REC 1");
    wdg_flat_button_set_progress(rec, 35);

    KObject* tiles = col();
    WdgParamTile* gain = wdg_param_tile_create(tiles);
    wdg_param_tile_set_title(gain, "GAIN");
    wdg_param_tile_set_value(gain, "32.5dB");
    WdgParamTile* aux = wdg_param_tile_create(tiles);
    wdg_param_tile_set_title(aux, "AUX1");
    wdg_param_tile_set_value(aux, "-10.0dB");
    wdg_param_tile_set_badge(aux, true);
    wdg_param_tile_set_tag(aux, "L");
    aux->set_checked(true);
    // Sent by hand after the state is set, so a handler that reads the tile finds it already
    // checked.
    aux->send_value_changed();

    KObject* tabs = col();
    WdgBankTab* bank = wdg_bank_tab_create(tabs);
    bank->set_size(114, 60);
    wdg_bank_tab_set_title(bank, "CH1-8");
    wdg_bank_tab_set_bars(bank, 8);
    // Steps of 14 give 0 to 98, a ramp that stays below the limit of 100.
    for (int i = 0; i < 8; ++i) wdg_bank_tab_set_bar(bank, i, i * 14);
    WdgBankTab* main = wdg_bank_tab_create(tabs);
    main->set_size(114, 60);
    wdg_bank_tab_set_title(main, "MAIN");
    wdg_bank_tab_set_bars(main, 2);
    main->set_checked(true);
    WdgChannelSwitch* sw = wdg_channel_switch_create(tabs);
    sw->set_size(190, 60);
    wdg_channel_switch_set_name(sw, "CH12");

    const QImage img = shoot("buttons");
    // The active tile is orange, its value box green; the idle tile grey.
    const QColor active = img.pixelColor(aux->mapTo(page.get(), QPoint(4, 6)));
    EXPECT_GT(active.red(), 200);
    EXPECT_GT(active.green(), 120);
    // Green is compared with red at the same pixel, so the check holds for brighter and darker
    // greens alike.
    EXPECT_GT(centre(img, page.get(), aux->value_box()).green(), centre(img, page.get(), aux->value_box()).red());
    const QColor idle = img.pixelColor(gain->mapTo(page.get(), QPoint(4, 6)));
    EXPECT_LT(idle.red(), 120);
    // The switch's arrows are white on the gradient.
    int white = 0;
    // An arrow may miss the exact centre, so 13 pixels across it are tested on each side, 26 in
    // all; at least 3 must be light. Each true comparison adds 1.
    for (QWidget* area : {sw->left(), sw->right()})
        for (int dx = -6; dx <= 6; ++dx)
            white += img.pixelColor(area->mapTo(page.get(), area->rect().center() + QPoint(dx, 0))).lightness() > 200;
    EXPECT_GT(white, 2);
}

}  // namespace
