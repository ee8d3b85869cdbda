// The gallery's sheets of the custom widgets, each in its states.
#include "gallery_sheet.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/widgets/wdg_bank_tab.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_busy.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_channel_switch.h"
#include "ui/widgets/wdg_disc.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_dyn_graph_env.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_level_label.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_mini_strip.h"
#include "ui/widgets/wdg_pan_bar.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_route_matrix.h"
#include "ui/widgets/wdg_send_panel.h"
#include "ui/widgets/wdg_spinner.h"
#include "ui/widgets/wdg_strip.h"
#include "ui/widgets/wdg_text_list.h"
#include "ui/widgets/wdg_toast.h"
#include "values/val_filter.h"

namespace {

// Builds sample panels of the custom widgets with fixed values, so that two runs can be compared
// picture by picture. gallery_widget_sheets ties the fill functions to names and sizes, and the
// renderer hands them an empty panel that becomes the parent and owner of the widgets. The loop
// index usually picks both the position and the state, which puts variants side by side. Functions
// that show pop-ups attach the layers to their panel first, and those that show pressed looks send
// a press without a release.
void fill_buttons(QWidget* s) {
    const char* texts[] = {"MUTE", "SOLO", "ENTER", "ON", "SEL"};
    // The index serves as scheme, text and column, so a sixth scheme needs a sixth text and a
    // wider sheet. The checked twin stands right below the plain button of the same scheme.
    for (int scheme = 0; scheme < 5; ++scheme) {
        auto* raised = at(wdg_button_create(s), 20 + scheme * 100, 20);
        wdg_button_set_scheme(raised, scheme);
        wdg_button_set_text(raised, texts[scheme]);
        auto* checked = at(wdg_button_create(s), 20 + scheme * 100, 80);
        wdg_button_set_scheme(checked, scheme);
        wdg_button_set_text(checked, texts[scheme]);
        checked->set_checkable(true);
        checked->set_checked(true);
    }
    auto* progress = at(wdg_button_create(s), 20, 140);
    wdg_button_set_text(progress, "EXPORT");
    wdg_button_set_progress(progress, 60);
}

void fill_flat_buttons(QWidget* s) {
    // The text gives the scheme's number, S0 to S7, so a colour in the picture can be traced to
    // its value. The flat buttons take their text through the same functions as the raised ones.
    for (int scheme = 0; scheme < 8; ++scheme) {
        auto* plain = at(wdg_flat_button_create(s), 20 + scheme * 90, 20);
        wdg_button_set_text_fmt(plain, "S%d", scheme);
        wdg_flat_button_set_scheme(plain, scheme);
        auto* checked = at(wdg_flat_button_create(s), 20 + scheme * 90, 80);
        wdg_button_set_text_fmt(checked, "S%d", scheme);
        wdg_flat_button_set_scheme(checked, scheme);
        checked->set_checkable(true);
        checked->set_checked(true);
    }
    auto* progress = at(wdg_flat_button_create(s), 20, 140);
    wdg_button_set_text(progress, "PLAY");
    wdg_flat_button_set_progress(progress, 35);
}

void fill_tiles(QWidget* s) {
    const char* titles[] = {"GAIN", "DELAY", "FREQ"};
    const char* values[] = {"+12.0dB", "2.5ms", "1.00kHz"};
    // The first tile stays plain, the second is checked, and the third carries the badge and the
    // tag.
    for (int i = 0; i < 3; ++i) {
        auto* tile = at(wdg_param_tile_create(s), 20 + i * 120, 20);
        wdg_param_tile_set_title(tile, titles[i]);
        wdg_param_tile_set_value(tile, values[i]);
        if (i == 1) {
            tile->set_checkable(true);
            tile->set_checked(true);
        }
        if (i == 2) {
            wdg_param_tile_set_badge(tile, true);
            wdg_param_tile_set_tag(tile, "HPF");
        }
    }
}

void fill_bars_and_meters(QWidget* s) {
    // The levels are uneven to show more than the two ends: the steps near the top are smaller
    // than those below.
    const int levels[] = {0, 40, 80, 105, 120};
    for (int i = 0; i < 5; ++i) {
        auto* meter = at(wdg_meter_create(s), 20 + i * 24, 20);
        meter->set_size(12, 200);
        wdg_meter_set_level(meter, levels[i]);
    }
    const int values[] = {0, 30, 70, 100};
    for (int i = 0; i < 4; ++i) {
        auto* bar = at(wdg_bar_create(s, 0x07E0), 160, 20 + i * 30);
        bar->set_size(200, 10);
        bar->set_value(values[i]);
    }
    // A bar with a knob stands apart from the plain ones; at 45 the knob is clear of both ends and
    // of the middle.
    auto* knob = at(wdg_bar_create(s, 0x24BE), 160, 150);
    knob->set_size(200, 8);
    knob->set_knob(0xFFFF, 6);
    knob->set_value(45);
    // Both sides, the centre and one full end are covered, so a bar that grows from the wrong side
    // shows at once.
    const int pans[] = {-100, -40, 0, 60};
    for (int i = 0; i < 4; ++i) {
        auto* pan = at(wdg_pan_bar_create(s), 400, 20 + i * 40);
        pan->set_size(160, 20);
        wdg_pan_bar_set_value(pan, pans[i]);
    }
    // As an amplitude, -1000 dB is a factor of 10 to the power -50, in effect silence, so the
    // first label shows how the bottom end is written.
    const float dbs[] = {-1000.0f, -12.5f, 0.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        KLabel* label = at(wdg_level_label_create(s), 600, 20 + i * 40);
        label->set_size(80, 28);
        wdg_level_label_show(label, dbs[i]);
    }
}

void fill_faders(QWidget* s) {
    // The same ends as for the level labels, with -20 and 0 between them to show where the scale
    // puts common values.
    const float dbs[] = {-1000.0f, -20.0f, 0.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        auto* fader = at(wdg_fader_create(s), 20 + i * 110, 20);
        fader->set_size(100, 360);
        wdg_fader_set_table(fader, nullptr, 0);
        wdg_fader_set_value(fader, dbs[i]);
    }
}

void fill_strips(QWidget* s) {
    // The parts add up from strip to strip: AUX1 has none, AUX2 the level, AUX3 also enter, AUX4
    // also off. Mute, solo and off are each lit on one strip, and the faders step down through 0,
    // -10, -20 and -30.
    for (int i = 0; i < 4; ++i) {
        auto* strip = at(wdg_strip_create(s), 20 + i * 100, 20);
        wdg_strip_set_name_fmt(strip, "AUX%d", i + 1);
        if (i >= 1) wdg_strip_add_level(strip);
        if (i >= 2) wdg_strip_add_enter(strip);
        if (i == 3) wdg_strip_add_off(strip);
        wdg_strip_set_mute(strip, i == 1);
        wdg_strip_set_solo(strip, i == 2);
        wdg_strip_set_off(strip, i == 3);
        wdg_strip_set_fader(strip, -10.0f * i);
    }
}

void fill_graphs(QWidget* s) {
    auto* eq = at(wdg_eq_graph_create(s, nullptr, 0, nullptr, 0), 20, 20);
    eq->set_size(600, 300);
    // The first index of the table picks the filter, 0 for high-pass and 1 for low-pass, the
    // second the slope, and codes the kind. Both calls thus take the 12 dB Butterworth, and each
    // needs the code from its own half of the table.
    wdg_eq_graph_add_hp(eq, 80, VAL_FILTER_CODES[0][0].codes[0]);
    wdg_eq_graph_add_lp(eq, 12000, VAL_FILTER_CODES[1][0].codes[0]);
    // One cut and one boost a decade apart, so that the two bands stay distinct between the
    // filters at 80 and 12000.
    wdg_eq_graph_add_band(eq, 250, -6, 1.0);
    wdg_eq_graph_add_band(eq, 2500, 8, 2.0);
    // The small graphs repeat the large ones in compact form, to show what is left at that size.
    auto* compact = at(wdg_eq_graph_create(s, nullptr, 0, nullptr, 0), 640, 20);
    compact->set_size(240, 120);
    wdg_eq_graph_set_compact(compact, true);
    wdg_eq_graph_add_demo_bands(compact, 4);

    auto* dyn = at(wdg_dyn_graph_create(s, nullptr, 0, nullptr, 0), 640, 160);
    dyn->set_size(240, 240);
    wdg_dyn_graph_set_threshold(dyn, -20);
    wdg_dyn_graph_set_ratio(dyn, 4);
    auto* small = at(wdg_dyn_graph_create(s, nullptr, 0, nullptr, 0), 900, 160);
    small->set_size(120, 120);
    wdg_dyn_graph_set_compact(small, true);
    wdg_dyn_graph_set_threshold(small, -30);
    wdg_dyn_graph_set_ratio(small, 2);
}

void fill_list(QWidget* s) {
    auto* list = at(wdg_list_create(s), 20, 20);
    list->set_size(360, 300);
    // Eight rows of 40 need 320 in a list 300 high, so the last one doesn't fit fully.
    wdg_list_set_row_height(list, 40);
    // The fourth name needs Chinese glyphs beside Latin ones, and the fifth is too long for its
    // row; both cases are easily lost when the font or the row layout changes.
    const char* names[] = {"01 Intro.mp3",
                           "02 Soundcheck.wav",
                           "03 Live Take.wav",
                           "04 雨中.mp3",
                           "05 Long file name that runs past the edge of the list.mp3",
                           "06 Outro.mp3",
                           "07 Encore.wav",
                           "08 Crowd.wav"};
    for (const char* name : names) wdg_list_insert(list, -1, name, nullptr);
    wdg_list_select(list, 2);
}

void fill_media(QWidget* s) {
    auto* stopped = at(wdg_disc_create(s), 20, 20);
    // The places are worked out from the disc's width right after its creation, so the disc must
    // have its size by then. With a width of 100 the second would stand at 140 and the spinner at
    // 260, with gaps of 20.
    auto* playing = at(wdg_disc_create(s), 40 + stopped->width(), 20);
    wdg_disc_play(playing);
    auto* spinner = at(new WdgSpinner(s), 60 + 2 * stopped->width(), 20);
    spinner->set_size(100, 100);
}

// The layers' pop-ups over a 1280 x 800 screen.
void fill_overlays(QWidget* s) {
    // The toast call takes no parent, so the layers have to be tied to this panel beforehand. It
    // is done anew for each sheet with pop-ups because the panel lives for one sheet.
    layers_attach(s);
    wdg_toast_show("EXPORT SCENE SUCCESS!", 0x07E0, 60000, 0, false);
}

void fill_busy(QWidget* s) {
    layers_attach(s);
    // The overlay is created on the panel before it is shown, as the show call names no widget.
    // The number fills the format, giving IMPORT TO SCENE 3...
    wdg_busy_overlay_create(s);
    wdg_busy_overlay_show(0xFFFF, "IMPORT TO SCENE %d...", 3);
}

// Pressed looks: a finger held on one of each kind of button.
void fill_pressed(QWidget* s) {
    auto* raised = at(wdg_button_create(s), 20, 20);
    wdg_button_set_text(raised, "ENTER");
    auto* flat = at(wdg_flat_button_create(s), 140, 20);
    wdg_button_set_text(flat, "PLAY");
    auto* tile = at(wdg_param_tile_create(s), 260, 20);
    wdg_param_tile_set_title(tile, "GAIN");
    wdg_param_tile_set_value(tile, "+3.0dB");
    auto* tab = at(wdg_bank_tab_create(s), 380, 20);
    wdg_bank_tab_set_title(tab, "IN 1-8");
    wdg_bank_tab_set_bars(tab, 8);
    auto* sw = at(wdg_channel_switch_create(s), 520, 20);
    wdg_channel_switch_set_name(sw, "CH3");
    // The pointers have different types, so the list names the common base QWidget*; a plain
    // braced list wouldn't compile. The presses have no release, so the widgets are all held at
    // the same time.
    for (QWidget* w : std::initializer_list<QWidget*>{raised, flat, tile, tab}) gallery_press(w);
    // The switch is pressed on its left part, not on the whole widget, whose centre would be
    // another spot.
    gallery_press(sw->left());
}

// Every selectable shape of both filters, one graph each: the kinds across,
// the slopes down.
void fill_filter_codes(QWidget* s) {
    const char* kinds[] = {"BUTTERWORTH", "BESSEL", "LINKWITZ-RILEY"};
    // Counts the rows drawn, not the slopes, so a skipped slope leaves no hole: if slope 1 is not
    // selectable, slope 2 moves up to row 1.
    int row = 0;
    for (int slope = 0; slope < VAL_FILTER_SLOPES; ++slope) {
        // The high-pass half of the table decides for both filters, so the two halves must agree
        // on which slopes can be selected.
        if (!VAL_FILTER_CODES[0][slope].selectable) continue;
        // The kind also indexes the names above, so their order and number must follow the
        // table's.
        for (int kind = 0; kind < VAL_FILTER_KINDS; ++kind) {
            const int hp = VAL_FILTER_CODES[0][slope].codes[kind], lp = VAL_FILTER_CODES[1][slope].codes[kind];
            auto* caption = at(new KLabel(s), 20 + kind * 400, 20 + row * 190);
            caption->style().set_text_color(0xFFFF).set_text_font(14);
            // Slopes start at 12 dB and rise by 6, so index 2 reads 24 dB. The codes are printed
            // too, to tie a curve to the value behind it.
            caption->set_text(QString("%1 %2dB  HP %3  LP %4").arg(kinds[kind]).arg(12 + 6 * slope).arg(hp).arg(lp));
            // Rows are 190 apart, so two of them end at 20 + 2 * 190 = 400, the height of the
            // sheet; a third selectable slope needs a taller one.
            auto* eq = at(wdg_eq_graph_create(s, nullptr, 0, nullptr, 0), 20 + kind * 400, 44 + row * 190);
            eq->set_size(380, 140);
            wdg_eq_graph_add_hp(eq, 200, hp);
            wdg_eq_graph_add_lp(eq, 5000, lp);
        }
        ++row;
    }
}

void fill_route_matrix(QWidget* s) {
    const char* sources[] = {"IN1", "IN2", "IN3", "IN4", "IN5", "IN6", "DIGI L", "DIGI R", "MAIN L", "MAIN R"};
    // Both matrices get the same size, labels and routes, so what differs between them comes from
    // the held finger alone.
    for (int i = 0; i < 2; ++i) {
        auto* m = at(wdg_route_matrix_create(s), 20 + i * 560, 20);
        m->set_size(540, 320);
        wdg_route_matrix_set_size(m, 6, 10);
        for (int c = 0; c < 10; ++c) wdg_route_matrix_set_source_label(m, c, sources[c]);
        // The arguments are track and source, both from 0: the first two tracks take MAIN L and
        // MAIN R, the fifth takes IN3.
        wdg_route_matrix_set(m, 0, 8);
        wdg_route_matrix_set(m, 1, 9);
        wdg_route_matrix_set(m, 4, 2);
        if (i == 1) {  // a finger on the crossing of track 3 and IN6: its lines light up
            // The press point is a share of the matrix's size, and this form of gallery_press runs
            // no layout itself, unlike the one without a point.
            kobject_update_layout(s);
            // Multiplying before dividing keeps the whole-number result exact: 540 * 13 / 20 =
            // 351, while 13 / 20 on its own would be 0.
            gallery_press(m, QPoint(m->width() * 13 / 20, m->height() * 11 / 20));
        }
    }
}

void fill_dynamics(QWidget* s) {
    auto* comp = at(wdg_dyn_graph_create(s, nullptr, 0, nullptr, 0), 20, 20);
    comp->set_size(300, 300);
    // By the usual compressor rule an input at 0 dB is 24 above the threshold, keeps 24 / 3 = 8 of
    // that and comes out at -16, then at -12 with the gain of 4.
    wdg_dyn_graph_set_threshold(comp, -24);
    wdg_dyn_graph_set_ratio(comp, 3);
    wdg_dyn_graph_set_gain(comp, 4);
    auto* gate = at(wdg_env_graph_create(s, nullptr, 0, nullptr, 0), 340, 20);
    gate->set_size(400, 300);
    wdg_env_graph_set_threshold(gate, -40);
    wdg_env_graph_set_attack(gate, 20);
    wdg_env_graph_set_hold(gate, 200);
    wdg_env_graph_set_release(gate, 800);
    // The compact gate sets the threshold alone, and the compact compressor the ratio alone; their
    // other values are the widgets' own defaults.
    auto* small_gate = at(wdg_env_graph_create(s, nullptr, 0, nullptr, 0), 760, 20);
    small_gate->set_size(160, 100);
    wdg_env_graph_set_compact(small_gate, true);
    wdg_env_graph_set_threshold(small_gate, -30);
    auto* small_comp = at(wdg_dyn_graph_create(s, nullptr, 0, nullptr, 0), 760, 140);
    small_comp->set_size(100, 100);
    wdg_dyn_graph_set_compact(small_comp, true);
    wdg_dyn_graph_set_ratio(small_comp, 8);
}

void fill_mini_strips(QWidget* s) {
    for (int i = 0; i < 4; ++i) {
        auto* strip = at(wdg_mini_strip_create(s), 20 + i * 90, 20);
        // The bytes belong to a temporary that lives until the end of this statement, so the
        // pointer must not be kept in a variable.
        wdg_mini_strip_set_name(strip, QString("CH%1").arg(i + 1).toUtf8().constData());
        wdg_mini_strip_set_mute(strip, i == 1);
        wdg_mini_strip_set_solo(strip, i == 2);
        wdg_mini_strip_set_fader(strip, -12.0f * i);
        // The press goes to the name part of the last strip, which has neither mute nor solo lit,
        // so its pressed look stands alone.
        if (i == 3) gallery_press(strip->name());
    }
}

void fill_input_strips(QWidget* s) {
    for (int i = 0; i < 4; ++i) {
        auto* strip = at(wdg_input_strip_create(s), 20 + i * 160, 20);
        wdg_input_strip_set_name(strip, QString("IN%1").arg(i + 1).toUtf8().constData());
        wdg_input_strip_set_phantom(strip, i == 0);
        wdg_input_strip_set_mute(strip, i == 1);
        wdg_input_strip_set_solo(strip, i == 2);
        // Gate and compressor go through their four combinations: gate alone, neither, both,
        // compressor alone.
        wdg_input_strip_set_gate(strip, i % 2 == 0);
        wdg_input_strip_set_comp(strip, i >= 2);
        wdg_input_strip_set_gain(strip, 6.5f * i);
        // Steps of 66 give -100, -34, 32 and 98, nearly the full range from left to right without
        // an exact centre.
        wdg_input_strip_set_pan(strip, -100 + 66 * i);
        wdg_input_strip_set_fader(strip, -8.0f * i);
        wdg_input_strip_show_second_meter(strip, i == 2);
    }
    // The fifth strip stands in the next place of the row, 20 + 4 * 160 = 660, and is given its
    // own size to show the send panel.
    auto* with_sends = at(wdg_input_strip_create(s), 660, 20);
    with_sends->set_size(280, 272);
    wdg_input_strip_set_name(with_sends, "IN5");
    wdg_input_strip_show_send_panel(with_sends, true);
}

// The send overview per channel kind: inputs (AUX, FX and MAIN), FX (AUX
// and MAIN), AUX (none).
void fill_send_panels(QWidget* s) {
    // In the order of the comment above: 1 is an input, 2 an FX and 3 an AUX channel, each shown
    // for channel 0.
    const int kinds[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        auto* panel = at(wdg_send_panel_create(s), 20 + i * 150, 20);
        wdg_send_panel_set_channel(panel, kinds[i], 0);
    }
}

void fill_switches_and_tabs(QWidget* s) {
    auto* sw = at(wdg_channel_switch_create(s), 20, 20);
    wdg_channel_switch_set_name(sw, "CH1");
    auto* checked_sw = at(wdg_channel_switch_create(s), 160, 20);
    wdg_channel_switch_set_name(checked_sw, "AUX2");
    checked_sw->set_checked(true);
    const char* titles[] = {"IN 1-8", "IN 9-16", "MAIN"};
    const int bars[] = {8, 8, 2};
    for (int i = 0; i < 3; ++i) {
        auto* tab = at(wdg_bank_tab_create(s), 300 + i * 130, 20);
        tab->set_size(114, 60);
        wdg_bank_tab_set_title(tab, titles[i]);
        wdg_bank_tab_set_bars(tab, bars[i]);
        // Spreads the bars over 0 to 100 without random numbers, so the picture is the same in
        // each run. The first tab gets 0, 37, 74, 10, 47, 84, 20 and 57; the offset of 20 per tab
        // makes the next start at 20.
        for (int b = 0; b < bars[i]; ++b) wdg_bank_tab_set_bar(tab, b, (b * 37 + i * 20) % 101);
        tab->set_checked(i == 1);
    }
}

// The disc at the size the player page gives it, on that page's colour.
void fill_disc_page(QWidget* s) {
    for (int i = 0; i < 2; ++i) {
        auto* holder = at(new KObject(s), 20 + i * 140, 20);
        holder->set_size(120, 120);
        holder->style().set_bg_color(0x2104).set_bg_opa(255);
        // The disc is a child of the holder and centred in it, so it is seen against the page's
        // colour and not the black of the sheet.
        auto* disc = wdg_disc_create(holder);
        disc->center();
        if (i == 1) wdg_disc_play(disc);
    }
}

}  // namespace

// A sheet's size is fixed here and doesn't follow its content, so a widget placed past the edge is
// cut off in the picture. After adding a column, check the width: the faders reach 20 + 3 * 110 +
// 100 = 450 of 480.
std::vector<Sheet> gallery_widget_sheets() {
    return {
        {"buttons", {540, 200}, fill_buttons},
        {"flat_buttons", {760, 200}, fill_flat_buttons},
        {"param_tiles", {400, 100}, fill_tiles},
        {"pressed", {680, 100}, fill_pressed},
        {"bars_meters_pan_levels", {720, 240}, fill_bars_and_meters},
        {"faders", {480, 400}, fill_faders},
        {"strips", {440, 460}, fill_strips},
        {"mini_strips", {400, 320}, fill_mini_strips},
        {"input_strips", {960, 320}, fill_input_strips},
        {"send_panels", {480, 300}, fill_send_panels},
        {"switches_bank_tabs", {700, 100}, fill_switches_and_tabs},
        {"eq_dyn_graphs", {1040, 420}, fill_graphs},
        {"filter_codes", {1220, 400}, fill_filter_codes},
        {"dynamics_gate", {940, 340}, fill_dynamics},
        {"route_matrix", {1140, 360}, fill_route_matrix},
        {"text_list", {400, 340}, fill_list},
        {"disc_spinner", {900, 500}, fill_media},
        {"disc_page_size", {300, 160}, fill_disc_page},
        {"toast", {1280, 800}, fill_overlays},
        {"busy_overlay", {1280, 800}, fill_busy},
    };
}
