/*
 * Builds the panel of labels and meters once and refreshes it from a poll. A static table links
 * each label and meter to its channel, and both the builders and the poll walk it in the same
 * order. When the row spaces its meters, its signal makes the labels follow. Each poll may ask the
 * device for new readings, then moves every meter by what the store holds, and its result tells
 * whether polling still has work.
 */
#include "scr_meter_bridge.h"

#include <QFontMetrics>
#include <QPointer>
#include <array>
#include <cstdio>

#include "core/dc_store.h"
#include "core/meters.h"
#include "core/slots.h"
#include "core/sync.h"
#include "link/app_clock.h"
#include "scr_footer.h"
#include "scr_meter_bridge_level.h"
#include "scr_meter_bridge_row.h"
#include "scr_meter_fall.h"
#include "scr_meter_poll.h"
#include "scr_nav.h"
#include "scr_pager.h"
#include "ui/kit/kobject.h"
#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_meter.h"

namespace {

constexpr int POLL_MS = 100;
// Shorter than the poll period, so regular ticks pass the limit and only extra calls in between
// are held back.
constexpr int REQUEST_MS = 50;
// The row is 12 high: the 10-pixel font keeps the glyphs inside it and the
// labels of neighbouring meters apart.
constexpr int LABEL_FONT = 10;

// The table is static and outlives the widgets, so they are held by QPointer, which turns null
// when they are destroyed.
struct BridgeEntry {
    char label[8];
    int kind;
    uint8_t channel;
    QPointer<KLabel> label_obj;
    QPointer<WdgMeter> meter;
};

std::array<BridgeEntry, SCR_BRIDGE_METERS> entries;
uint32_t last_request;

// Fills 24 + 1 + 2 + 8 + 2 = 37 entries, which must equal SCR_BRIDGE_METERS because add does not
// check the index. Channels count from 0 and labels from 1; names without a number ignore the last
// argument.
void fill_entries() {
    int i = 0;
    auto add = [&i](int kind, int channel, const char* format, int n) {
        BridgeEntry& e = entries[i++];
        std::snprintf(e.label, sizeof e.label, format, n);
        e.kind = kind;
        e.channel = uint8_t(channel);
    };
    for (int ch = 0; ch < 24; ++ch) add(KIND_INPUT, ch, "%d", ch + 1);
    add(KIND_INPUT, 24, "DIGI", 0);
    for (int ch = 0; ch < 2; ++ch) add(KIND_FX, ch, "FX%d", ch + 1);
    for (int ch = 0; ch < 8; ++ch) add(KIND_AUX, ch, "A%d", ch + 1);
    add(KIND_AUX, 8, "L", 0);
    add(KIND_AUX, 9, "R", 0);
}

KObject* build_label_row(KObject* panel) {
    auto* row = new KObject(panel);
    wdg_style_box(row, LV_PCT(100), 12, 0, 255, 0x43F4, -1, 0);
    row->style().set_pad_left(4).set_pad_right(4).set_text_color(0xFFFF).set_text_font(LABEL_FONT);
    row->set_scrollable(false);
    for (BridgeEntry& e : entries) e.label_obj = new KLabel(row, QString::fromUtf8(e.label));
    return row;
}

void build_line(KObject* panel) {
    auto* line = new KObject(panel);
    wdg_style_box(line, LV_PCT(100), 1, 0, 255, 0x4476, 0, 0);
}

WdgMeter* build_meter(QWidget* row) {
    WdgMeter* meter = wdg_meter_create(row);
    meter->set_size(SCR_BRIDGE_METER_WIDTH, LV_PCT(100));
    wdg_meter_set_range(meter, 0, 120);
    wdg_meter_set_level(meter, 0);
    meter->style().set_border_color(0x0000).set_border_width(1).set_border_opa(178);
    meter->style().set_radius(KRADIUS_CIRCLE).set_clip_corner(true);
    meter->set_y(0);
    return meter;
}

// Centres every label over its meter, measured with the labels' font. The
// meters' places come from the spacing itself, so the labels move in the same
// pass instead of showing stacked at the left until the layout settles.
void centre_labels(const ScrMeterBridgeRow* row) {
    const QFontMetrics metrics(ui_font(LABEL_FONT));
    for (size_t i = 0; i < entries.size(); ++i) {
        KLabel* label = entries[i].label_obj;
        if (!label) continue;
        const int text_width = metrics.horizontalAdvance(label->text());
        // Half the extra width goes to each side: a 20-pixel text over a 12-pixel meter at 100
        // starts at 96, and a 6-pixel text at 103.
        label->set_x(row->meter_x(int(i)) - (text_width - SCR_BRIDGE_METER_WIDTH) / 2);
    }
}

// A mixing or editing page is on screen: the channel or fader overview, or an editor.
bool meters_page_shown() {
    // The second test matters when nothing is shown and no home is set: two null pointers would
    // compare equal.
    if (scr_current_page(scr_root(), 0).page != scr_home() || !scr_home()) return false;
    const ScrCurrentPage frame = scr_current_page(scr_home(), 0);
    if (!frame.desc) return false;
    // The editor counts whatever page it holds, while the overview frame counts only with its
    // channel or fader page.
    if (frame.desc->id == SCR_PAGE_EDIT_CONT) return true;
    if (frame.desc->id != SCR_PAGE_BRIEF_CONT) return false;
    const ScrCurrentPage page = scr_current_page(frame.page, 0);
    return page.desc && (page.desc->id == SCR_PAGE_BRIEF_CHANNEL || page.desc->id == SCR_PAGE_BRIEF_FADER);
}

}  // namespace

KObject* scr_footer_panel_create(QWidget* parent) {
    // An existing panel is returned as it is, and the new parent is ignored.
    if (scr_footer_panel) return scr_footer_panel;
    fill_entries();
    auto* panel = new KObject(parent);
    wdg_style_box(panel, LV_PCT(100), 180, 0, 255, 0x1988, 4, 1);
    panel->style().set_border_color(0x5DFD).set_clip_corner(true);
    wdg_style_flex(panel, 1, 0, 0, 0, 0);
    build_label_row(panel);
    build_line(panel);
    auto* row = new ScrMeterBridgeRow(panel);
    for (BridgeEntry& e : entries) e.meter = build_meter(row);
    // Connected while the panel is being built, so the labels are placed by the spacing that
    // follows a resize.
    QObject::connect(row, &ScrMeterBridgeRow::spaced, row, [row] { centre_labels(row); });
    new ScrMeterPoll(panel, POLL_MS, &scr_meter_bridge_poll);
    // Dated back by one interval so that the first poll may send requests at once.
    last_request = app_tick_ms() - REQUEST_MS;
    scr_footer_panel = panel;
    // Clearing the shared pointer lets a later call build a new panel instead of returning a
    // deleted one.
    QObject::connect(panel, &QObject::destroyed, [] { scr_footer_panel = nullptr; });
    return panel;
}

bool scr_meter_bridge_poll() {
    const uint32_t now = app_tick_ms();
    // Unsigned subtraction stays right when the tick counter wraps: from 4294967286 to 45 is 55
    // ms.
    const bool request = now - last_request >= REQUEST_MS;
    // The time is taken even if the link or the page then rules out asking.
    if (request) last_request = now;
    const bool online = sync_online();
    const bool ask = request && online && meters_page_shown();
    bool lit = false;
    for (BridgeEntry& e : entries) {
        if (!e.meter) continue;
        const MeterRef ref = meter_slot(e.kind, e.channel);
        if (ask) dc_request(uint16_t(ref.slot));
        // The call must stand left of the or: on the right it would be skipped once one meter is
        // lit, and the remaining meters would stop moving.
        lit = scr_meter_show(e.meter, scr_meter_bridge_level(e.kind, e.channel), online) || lit;
    }
    return online || lit;
}
