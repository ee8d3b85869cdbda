// Renders every custom widget in its main states, the splash and the port
// chooser into PNG files, for a look at the UI without a device:
//   kelvora-gallery OUT_DIR
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "host_resources.h"
#include "port_chooser.h"
#include "splash.h"
#include "ui/kit/kobject.h"
#include "ui/kit/layers.h"
#include "ui/kit/lv_color.h"
#include "ui/widgets/wdg_bar.h"
#include "ui/widgets/wdg_busy.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_disc.h"
#include "ui/widgets/wdg_dyn_graph.h"
#include "ui/widgets/wdg_eq_graph.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_flat_button.h"
#include "ui/widgets/wdg_level_label.h"
#include "ui/widgets/wdg_meter.h"
#include "ui/widgets/wdg_pan_bar.h"
#include "ui/widgets/wdg_param_tile.h"
#include "ui/widgets/wdg_spinner.h"
#include "ui/widgets/wdg_strip.h"
#include "ui/widgets/wdg_text_list.h"
#include "ui/widgets/wdg_toast.h"

namespace {

constexpr uint16_t SCREEN_COLOR = 0x0000;

// A sheet: a dark panel the widgets of one kind are placed on side by side.
struct Sheet {
    // Also the name of the PNG file, without its extension.
    const char* name;
    QSize size;
    std::function<void(QWidget* sheet)> fill;
};

// Returns the widget with its own type, so creation and placing fit in one expression and the
// result still suits the calls for that widget.
template <typename W>
W* at(W* widget, int x, int y) {
    widget->set_pos(x, y);
    return widget;
}

// One column per scheme, 100 pixels apart, with the normal button above the checked one; the fifth
// column starts at 20 + 4 * 100 = 420, inside the 540-pixel sheet.
void fill_buttons(QWidget* s) {
    const char* texts[] = {"MUTE", "SOLO", "ENTER", "ON", "SEL"};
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

// Same arrangement as fill_buttons with eight schemes 90 pixels apart, so the last column starts
// at 20 + 7 * 90 = 650 on a 760-pixel sheet.
void fill_flat_buttons(QWidget* s) {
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
    for (int i = 0; i < 3; ++i) {
        auto* tile = at(wdg_param_tile_create(s), 20 + i * 120, 20);
        wdg_param_tile_set_title(tile, titles[i]);
        wdg_param_tile_set_value(tile, values[i]);
        // The first tile stays plain, the second is checked and the third carries the badge and
        // the tag, so each look is seen by itself.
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

// Four groups share the sheet from left to right: meters from x = 20 to 128, bars from 160 to 360,
// pan bars from 400 to 560 and level labels from 600 to 680. A wider group needs the ones to its
// right moved, and perhaps a larger size in SHEETS.
void fill_bars_and_meters(QWidget* s) {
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
    // Sits below the four plain bars, the last of which ends at y = 20 + 3 * 30 + 10 = 120.
    auto* knob = at(wdg_bar_create(s, 0x24BE), 160, 150);
    knob->set_size(200, 8);
    knob->set_knob(0xFFFF, 6);
    knob->set_value(45);
    const int pans[] = {-100, -40, 0, 60};
    for (int i = 0; i < 4; ++i) {
        auto* pan = at(wdg_pan_bar_create(s), 400, 20 + i * 40);
        pan->set_size(160, 20);
        wdg_pan_bar_set_value(pan, pans[i]);
    }
    const float dbs[] = {-1000.0f, -12.5f, 0.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        KLabel* label = at(wdg_level_label_create(s), 600, 20 + i * 40);
        label->set_size(80, 28);
        wdg_level_label_show(label, dbs[i]);
    }
}

void fill_faders(QWidget* s) {
    const float dbs[] = {-1000.0f, -20.0f, 0.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        auto* fader = at(wdg_fader_create(s), 20 + i * 110, 20);
        fader->set_size(100, 360);
        wdg_fader_set_table(fader, nullptr, 0);
        wdg_fader_set_value(fader, dbs[i]);
    }
}

void fill_strips(QWidget* s) {
    for (int i = 0; i < 4; ++i) {
        auto* strip = at(wdg_strip_create(s), 20 + i * 100, 20);
        wdg_strip_set_name_fmt(strip, "AUX%d", i + 1);
        // The extras add up from strip to strip: the first has none, the second a level, the third
        // also an enter and the fourth also an off. Mute, solo and off are each set on a single
        // strip.
        if (i >= 1) wdg_strip_add_level(strip);
        if (i >= 2) wdg_strip_add_enter(strip);
        if (i == 3) wdg_strip_add_off(strip);
        wdg_strip_set_mute(strip, i == 1);
        wdg_strip_set_solo(strip, i == 2);
        wdg_strip_set_off(strip, i == 3);
        wdg_strip_set_fader(strip, -10.0f * i);
    }
}

// The large equaliser fills the left side. The compact one ends at y = 140, so the large dynamics
// graph can start below it at 160; the small one beside that reaches x = 1020 of 1040.
void fill_graphs(QWidget* s) {
    auto* eq = at(wdg_eq_graph_create(s, nullptr, 0, nullptr, 0), 20, 20);
    eq->set_size(600, 300);
    wdg_eq_graph_add_hp(eq, 80, 1);
    wdg_eq_graph_add_lp(eq, 12000, 1);
    wdg_eq_graph_add_band(eq, 250, -6, 1.0);
    wdg_eq_graph_add_band(eq, 2500, 8, 2.0);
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
    wdg_list_set_row_height(list, 40);
    // Eight rows of 40 pixels need 320, more than the list's height of 300, so the rows overflow
    // it. The names also try out a text too long for its row and characters beyond Latin.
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
    // Placed from the first disc's width, so the gaps stay 20 pixels if the disc's size changes:
    // the first ends at 20 + width and the second starts at 40 + width.
    auto* playing = at(wdg_disc_create(s), 40 + stopped->width(), 20);
    wdg_disc_play(playing);
    auto* spinner = at(new WdgSpinner(s), 60 + 2 * stopped->width(), 20);
    spinner->set_size(100, 100);
}

// The layers' pop-ups over a 1280 x 800 screen.
void fill_overlays(QWidget* s) {
    // Must come before the toast: top_layer() and sys_layer() are null until the layers are
    // attached.
    layers_attach(s);
    wdg_toast_show("EXPORT SCENE SUCCESS!", 0x07E0, 60000, 0, false);
}

void fill_busy(QWidget* s) {
    // Attaches again because the previous sheet's panel is gone and its layers were destroyed with
    // it; this call creates new ones on the new panel.
    layers_attach(s);
    wdg_busy_overlay_create(s);
    wdg_busy_overlay_show(0xFFFF, "IMPORT TO SCENE %d...", 3);
}

// One PNG per entry, rendered in this order. A size has to hold everything its fill function
// places, since the picture shows just the panel's area.
const Sheet SHEETS[] = {
    {"buttons", {540, 200}, fill_buttons},       {"flat_buttons", {760, 200}, fill_flat_buttons},
    {"param_tiles", {400, 100}, fill_tiles},     {"bars_meters_pan_levels", {720, 240}, fill_bars_and_meters},
    {"faders", {480, 400}, fill_faders},         {"strips", {440, 460}, fill_strips},
    {"eq_dyn_graphs", {1040, 420}, fill_graphs}, {"text_list", {400, 340}, fill_list},
    {"disc_spinner", {900, 500}, fill_media},    {"toast", {1280, 800}, fill_overlays},
    {"busy_overlay", {1280, 800}, fill_busy},
};

// Lets deferred layouts, recomputations and animations run for a moment.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString(name) + ".png");
    // QImage picks the file format from the .png ending. A failure is printed and returned, and
    // the caller decides whether to go on.
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The panel is local, so its widgets are destroyed on return and the next sheet starts empty.
bool render_sheet(const Sheet& sheet, const QDir& dir) {
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, lv_color(SCREEN_COLOR));
    panel.setPalette(palette);
    panel.resize(sheet.size);
    // Filled before show(), which then shows the children too; child widgets created under a
    // visible parent would stay hidden until shown themselves.
    sheet.fill(&panel);
    panel.show();
    kobject_update_layout(&panel);
    // The wait comes after the layout and before the grab, so the picture catches the widgets once
    // they have settled rather than in their first state.
    settle(600);
    return save(panel.grab().toImage(), dir, sheet.name);
}

bool render_chooser(const QDir& dir) {
    // A fixed list of ports keeps the picture the same whatever ports the machine has.
    PortChooser chooser({"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"});
    chooser.show();
    return save(chooser.grab().toImage(), dir, "port_chooser");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    host_resources_init();
    // Read after QApplication is constructed, which removes the options Qt knows from argc and
    // argv: with "-platform offscreen out", argv[1] is "out" here. Without an argument the files
    // go to "gallery" under the current directory.
    const QDir dir(argc > 1 ? argv[1] : "gallery");
    // mkpath also creates missing parent folders and succeeds if the folder is already there.
    if (!QDir().mkpath(dir.path())) return 1;
    // The chooser is rendered only if the splash was saved, because && stops at the first false.
    bool ok = save(splash_picture(), dir, "splash") && render_chooser(dir);
    // render_sheet stands left of && so that it runs even after an earlier failure; the other way
    // round, one failed picture would skip the sheets after it.
    for (const Sheet& sheet : SHEETS) ok = render_sheet(sheet, dir) && ok;
    return ok ? 0 : 1;
}
