/*
 * Keeps a set of filter and band handles and turns them into one summed curve. Changing a handle
 * marks it dirty and wakes a one-shot timer; recompute then refreshes just the dirty responses,
 * adds them all up and repaints. Layout does the same work at once when the size or style changes.
 * Dragging goes through the same rounding and dirty marking as the setters, but also reports to
 * the callback, while frequency and gain set on the dragged handle wait for its release.
 */
#include "wdg_eq_graph.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "ui/kit/ui_font.h"
#include "ui/kit/wdg_style.h"
#include "values/eq_demo.h"
#include "values/eq_drag.h"
#include "wdg_eq_graph_paint.h"

namespace {

constexpr int UPDATE_DELAY_MS = 100;

// The resolution at which values are compared: 0.126 becomes 13.
int hundredths(double v) { return int(std::lround(v * 100.0)); }

void compute_response(const WdgEqGraphData& d, WdgEqHandle& h) {
    EqBiquad sections[EQ_MAX_SECTIONS];
    int n = eq_handle_sections(h.kind, h.freq, h.gain, h.q, h.code, sections);
    // One value per plot column. rebuild_sum relies on this length, so a new column table calls
    // for new responses first.
    h.response.resize(d.columns.size());
    eq_response(sections, n, d.columns.data(), int(d.columns.size()), h.response.data());
    h.dirty = false;
}

void rebuild_sum(WdgEqGraphData& d) {
    std::vector<const int16_t*> responses;
    // Passes bare pointers into the responses, so none of them may be resized before the sum is
    // done.
    for (WdgEqHandle* h : wdg_eq_graph_handles(d)) responses.push_back(h->response.data());
    d.sum.resize(d.columns.size());
    eq_sum_heights(responses.data(), int(responses.size()), d.plot.w, d.plot.h, d.gain_min, d.gain_max, d.sum.data());
}

WdgEqHandle* new_handle(WdgEqGraph* g, int kind, double freq, double gain, double q, int code) {
    auto h = std::make_unique<WdgEqHandle>();
    WdgEqGraphData& d = g->data();
    // The filters and the bands draw on one counter, so an id is not an index for
    // wdg_eq_graph_get_band.
    h->id = ++d.handle_count;
    h->graph = g;
    h->kind = kind;
    h->freq = freq;
    h->gain = gain;
    h->q = q;
    h->code = code;
    h->freq_r = hundredths(freq);
    h->gain_r = hundredths(gain);
    h->q_r = hundredths(q);
    // A zero response of the right length lets a layout or sum pass take in the new handle
    // straight away.
    h->response.assign(d.columns.size(), 0);
    // Fetched before the moves below, which leave h empty. The address stays good as the band list
    // grows, because the list holds pointers and not the handles themselves.
    WdgEqHandle* raw = h.get();
    if (kind == EQ_KIND_HP)
        d.hp = std::move(h);
    else if (kind == EQ_KIND_LP)
        d.lp = std::move(h);
    else
        d.bands.push_back(std::move(h));
    g->wake();
    return raw;
}

// Stores the value when its hundredths change; true when it did.
bool store_rounded(double value, double* field, int* rounded) {
    int r = hundredths(value);
    // Changes too small for the rounding are dropped whole: with 1.001 stored, 1.004 also rounds
    // to 100 and the field keeps 1.001. No recompute follows.
    if (r == *rounded) return false;
    *field = value;
    *rounded = r;
    return true;
}

void mark_dirty(WdgEqHandle* h) {
    h->dirty = true;
    h->graph->wake();
}

void move_freq(WdgEqHandle* h, double freq) {
    if (store_rounded(freq, &h->freq, &h->freq_r)) mark_dirty(h);
}

void move_gain(WdgEqHandle* h, double gain) {
    if (store_rounded(gain, &h->gain, &h->gain_r)) mark_dirty(h);
}

// True while the finger is dragging this very handle; other handles take new values at once.
bool held(const WdgEqHandle* h) { return h->graph->data().selected == h; }

}  // namespace

std::vector<WdgEqHandle*> wdg_eq_graph_handles(const WdgEqGraphData& d) {
    std::vector<WdgEqHandle*> all;
    // The order also settles which handle a press picks when several overlap: high-pass, low-pass,
    // then bands as they were added.
    if (d.hp) all.push_back(d.hp.get());
    if (d.lp) all.push_back(d.lp.get());
    for (const auto& b : d.bands) all.push_back(b.get());
    return all;
}

QPoint wdg_eq_handle_center(const WdgEqGraphData& d, const WdgEqHandle& h) {
    // Only bands move vertically; the two filters sit on the zero gain line whatever their gain
    // field holds.
    double gain = h.kind == EQ_KIND_BAND ? h.gain : 0.0;
    int x = int(eq_axis_log_px(h.freq, EQ_LN_F_MIN, EQ_LN_F_MAX, d.plot.w));
    int y = int(std::lround(eq_gain_height(gain, d.gain_min, d.gain_max, d.plot.h)));
    return {d.plot.x + x, d.plot.y + d.plot.h - y};
}

WdgEqGraph::WdgEqGraph(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis, int y_count)
    : KObject(parent) {
    if (!x_axis) x_axis = EQ_X_AXIS, x_count = EQ_X_AXIS_COUNT;
    if (!y_axis) y_axis = EQ_Y_AXIS, y_count = EQ_Y_AXIS_COUNT;
    d_.x_axis.assign(x_axis, x_axis + std::max(0, x_count));
    d_.y_axis.assign(y_axis, y_axis + std::max(0, y_count));
    // The ends of the gain axis set the vertical range, so its entries have to run from lowest to
    // highest. An empty axis leaves the default range.
    if (!d_.y_axis.empty()) {
        d_.gain_min = d_.y_axis.front().value;
        d_.gain_max = d_.y_axis.back().value;
    }
    wdg_container_look(this);
    style().set_pad_all(0).set_bg_color(0x0000).set_bg_opa(255).set_border_width(0).set_radius(3);
    set_size(304, 140);
    update_timer_.setSingleShot(true);
    update_timer_.setInterval(UPDATE_DELAY_MS);
    connect(&update_timer_, &QTimer::timeout, this, &WdgEqGraph::recompute);
    connect(this, &KObject::pressed, this, &WdgEqGraph::on_pressed);
    connect(this, &KObject::pressing, this, &WdgEqGraph::on_pressing);
    connect(this, &KObject::released, this, &WdgEqGraph::on_released);
    layout_plot();
}

void WdgEqGraph::wake() {
    // Further changes within the delay join the pending run without pushing it back.
    if (d_.update_pending) return;
    d_.update_pending = true;
    update_timer_.start();
}

void WdgEqGraph::layout_plot() {
    QFontMetrics fm(ui_font(resolved_style().text_font));
    d_.label_w = d_.compact ? 0 : fm.horizontalAdvance(QStringLiteral("888"));
    d_.label_h = d_.compact ? 0 : fm.height();
    d_.label_gap = d_.compact ? 0 : 4;
    d_.plot = eq_plot_rect(width(), height(), d_.label_w, d_.label_h, d_.label_gap, d_.margins);
    d_.zero_row = eq_zero_row(d_.gain_min, d_.gain_max, d_.plot.h);
    // Frequencies are placed on a logarithmic scale and gains on a linear one, matching
    // wdg_eq_handle_center.
    eq_axis_place(d_.x_axis.data(), int(d_.x_axis.size()), EQ_LN_F_MIN, EQ_LN_F_MAX, d_.plot.w, true);
    eq_axis_place(d_.y_axis.data(), int(d_.y_axis.size()), d_.gain_min, d_.gain_max, d_.plot.h, false);
    // The columns and the responses follow the plot's width only: a layout
    // pass that keeps it (or only changes the height) reuses them.
    if (int(d_.columns.size()) != std::max(0, d_.plot.w)) d_.columns = eq_column_table(d_.plot.w);
    for (WdgEqHandle* h : wdg_eq_graph_handles(d_))
        if (h->dirty || h->response.size() != d_.columns.size()) compute_response(d_, *h);
    // Needed even when every response was reused, since the sum is stored as heights and so
    // depends on the plot's height and gain range.
    rebuild_sum(d_);
    update();
}

void WdgEqGraph::recompute() {
    // A direct call also takes over a pending run, so the same work is not done twice.
    update_timer_.stop();
    for (WdgEqHandle* h : wdg_eq_graph_handles(d_))
        if (h->dirty) compute_response(d_, *h);
    rebuild_sum(d_);
    // Without this, wake would take a run to be still pending and ignore later changes.
    d_.update_pending = false;
    update();
    emit recomputed();
}

void WdgEqGraph::paint(QPainter& p) const {
    KObject::paint(p);
    wdg_eq_graph_paint(p, d_, ui_font(resolved_style().text_font));
}

void WdgEqGraph::resizeEvent(QResizeEvent* e) {
    KObject::resizeEvent(e);
    layout_plot();
}

void WdgEqGraph::on_style_refreshed() { layout_plot(); }

void WdgEqGraph::on_pressed(QPoint pos) {
    d_.selected = nullptr;
    if (!d_.compact) {
        for (WdgEqHandle* h : wdg_eq_graph_handles(d_)) {
            QPoint c = wdg_eq_handle_center(d_, *h);
            // The reach is a full label height each way, so a height of 14 accepts 14 pixels on
            // either side of the centre. Compact graphs skip the search and have no draggable
            // handles.
            if (std::abs(pos.x() - c.x()) <= d_.label_h && std::abs(pos.y() - c.y()) <= d_.label_h) {
                d_.selected = h;
                break;
            }
        }
    }
    set_scroll_chain(!d_.selected);  // a handle drag scrolls no page
    update();
}

void WdgEqGraph::on_pressing(QPoint pos) {
    WdgEqHandle* h = d_.selected;
    if (!h) return;
    // Clamped to a valid column index: with plot.x 30 and a width of 200, a finger at 30 gives
    // column 1 and one at 400 gives column 199.
    int column = std::clamp(pos.x() - d_.plot.x + 1, 0, d_.plot.w - 1);
    int height = std::clamp(d_.plot.y + d_.plot.h - pos.y(), 0, d_.plot.h - 1);
    EqDragValue v = eq_drag_value(h->kind, d_.columns[column].freq, height, d_.plot.h, d_.gain_min, d_.gain_max);
    // Remembered so that the callback runs once per move, after both values are stored, and only
    // if one of them changed in its hundredths.
    int freq_r = h->freq_r, gain_r = h->gain_r;
    move_freq(h, v.freq);
    move_gain(h, v.gain);
    bool changed = h->freq_r != freq_r || h->gain_r != gain_r;
    update();
    if (changed && d_.callback) d_.callback(this, h, d_.user_data);
}

void WdgEqGraph::on_released(QPoint) {
    // Ends the drag before the parked values are applied. They go through the move functions, so
    // they mark the handle dirty but do not reach the callback.
    WdgEqHandle* h = std::exchange(d_.selected, nullptr);
    if (h) {
        if (const auto f = h->held_freq.take()) move_freq(h, *f);
        if (const auto g = h->held_gain.take()) move_gain(h, *g);
    }
    set_scroll_chain(true);
    update();
}

WdgEqGraph* wdg_eq_graph_create(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis,
                                int y_count) {
    return new WdgEqGraph(parent, x_axis, x_count, y_axis, y_count);
}

int wdg_eq_graph_add_hp(WdgEqGraph* graph, double freq, int code) {
    // A graph has room for one high-pass and one low-pass; a second request returns -1 and leaves
    // the first untouched.
    if (graph->data().hp) return -1;
    return new_handle(graph, EQ_KIND_HP, freq, 0, 0, code)->id;
}

int wdg_eq_graph_add_lp(WdgEqGraph* graph, double freq, int code) {
    if (graph->data().lp) return -1;
    return new_handle(graph, EQ_KIND_LP, freq, 0, 0, code)->id;
}

int wdg_eq_graph_add_band(WdgEqGraph* graph, double freq, double gain, double q) {
    return new_handle(graph, EQ_KIND_BAND, freq, gain, q, 0)->id;
}

void wdg_eq_graph_add_demo_bands(WdgEqGraph* graph, int n) {
    // Shared by all graphs and started from the default seed, so each run of the program yields
    // the same sequence.
    static std::minstd_rand random;  // any spread of gains will do for a demonstration
    for (int i = 0; i < n; ++i) wdg_eq_graph_add_band(graph, eq_demo_band_freq(i, n), eq_demo_band_gain(random()), 1.0);
}

WdgEqHandle* wdg_eq_graph_get_hp(WdgEqGraph* graph) { return graph->data().hp.get(); }
WdgEqHandle* wdg_eq_graph_get_lp(WdgEqGraph* graph) { return graph->data().lp.get(); }

WdgEqHandle* wdg_eq_graph_get_band(WdgEqGraph* graph, int i) {
    auto& bands = graph->data().bands;
    return i >= 0 && i < int(bands.size()) ? bands[i].get() : nullptr;
}

int wdg_eq_graph_band_count(const WdgEqGraph* graph) { return int(graph->data().bands.size()); }

void wdg_eq_graph_set_callback(WdgEqGraph* graph, WdgEqHandleCb cb, void* user_data) {
    graph->data().callback = cb;
    graph->data().user_data = user_data;
}

void wdg_eq_graph_set_compact(WdgEqGraph* graph, bool on) {
    graph->data().compact = on;
    // Compact mode drops the labels, which changes the plot rectangle, so a repaint alone would
    // not do.
    graph->layout_plot();
}

void wdg_eq_graph_set_plain_grid(WdgEqGraph* graph, bool on) {
    graph->data().plain_grid = on;
    graph->layout_plot();
}

void wdg_eq_graph_set_curve_color(WdgEqGraph* graph, uint16_t color) {
    graph->data().curve_color = color;
    graph->update();
}

void wdg_eq_graph_set_line(WdgEqGraph* graph, bool on) {
    graph->data().draw_line = on;
    graph->update();
}

void wdg_eq_graph_set_fill_opa(WdgEqGraph* graph, uint8_t opa) {
    graph->data().fill_opa = opa;
    graph->update();
}

void wdg_eq_handle_set_freq(WdgEqHandle* handle, double freq) {
    // Parked while this handle is dragged, so that an incoming value does not pull it from under
    // the finger; on_released applies it.
    if (!handle->held_freq.hold(held(handle), freq)) move_freq(handle, freq);
}

void wdg_eq_handle_set_gain(WdgEqHandle* handle, double gain) {
    if (!handle->held_gain.hold(held(handle), gain)) move_gain(handle, gain);
}

void wdg_eq_handle_set_q(WdgEqHandle* handle, double q) {
    // A drag does not touch q, so it needs no parking and takes effect even on a held handle.
    if (store_rounded(q, &handle->q, &handle->q_r)) mark_dirty(handle);
}

void wdg_eq_handle_set_filter(WdgEqHandle* handle, int code) {
    // Setting the same code again costs no recompute.
    if (handle->code == code) return;
    handle->code = code;
    mark_dirty(handle);
}

// Returns the stored value, unrounded; one parked during a drag does not show here until release.
double wdg_eq_handle_get_freq(const WdgEqHandle* handle) { return handle->freq; }
double wdg_eq_handle_get_gain(const WdgEqHandle* handle) { return handle->gain; }
