/*
 * Keeps the compressor's parameters in t_ and turns them into a three-point trace with two handles
 * for the shared plot base. Setters go through set_transfer, which parks the value while a handle
 * is held; a drag instead edits t_ directly, and the base then replaces the points and signals the
 * change.
 */
#include "wdg_dyn_graph.h"

#include <algorithm>

namespace {
enum { MODE_THRESHOLD = 1, MODE_RATIO = 2 };
}

WdgDynGraph::WdgDynGraph(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis,
                         int y_count)
    : WdgDynPlot(parent, x_axis ? x_axis : DYN_AXIS, x_axis ? x_count : DYN_AXIS_COUNT, y_axis ? y_axis : DYN_AXIS,
                 y_axis ? y_count : DYN_AXIS_COUNT, "888") {
    // Has to run here and not in the base constructor, because fit_plot and place_points reach
    // this class's versions only once the base is complete.
    layout_plot();
}

void WdgDynGraph::set_transfer(const DynTransfer& t) {
    if (held_.hold(dragging(), t)) return;
    t_ = t;
    place_points();
    update();
}

void WdgDynGraph::show_held() {
    // The base clears the drag mode before calling this, so set_transfer applies the value instead
    // of parking it again.
    if (const auto t = held_.take()) set_transfer(*t);
}

void WdgDynGraph::set_interactive(bool on) {
    d_.interactive = on;
    update();
}

// Square, centred in the space the labels leave (the odd pixel goes to the end).
void WdgDynGraph::fit_plot(EqPlotRect& r) {
    // A space of 300 x 201 gives a side of 201: x moves by 49 and 50 pixels remain on the right.
    int side = std::min(r.w, r.h);
    r.x += (r.w - side) / 2;
    r.y += (r.h - side) / 2;
    r.w = r.h = side;
}

void WdgDynGraph::place_points() {
    // Without two entries an axis has no range to scale by. The trace then stays empty, and the
    // base does not call hit on an empty trace.
    if (d_.x_axis.size() < 2 || d_.y_axis.size() < 2) return;
    const double in_lo = d_.x_axis.front().value, in_hi = d_.x_axis.back().value;
    const QPointF start(x_of(in_lo), y_of(dyn_transfer_output(t_, in_lo)));
    // The knee lies at the threshold raised by the gain: threshold -20 with gain 5 puts it at
    // input -20, output -15.
    const QPointF knee(x_of(t_.threshold), y_of(t_.threshold + t_.gain));
    const QPointF end(x_of(in_hi), y_of(dyn_transfer_output(t_, in_hi)));
    d_.trace = {start, knee, end};
    d_.marks = {{knee, 'T'}, {end, 'R'}};
}

int WdgDynGraph::hit(QPoint pos) const {
    // Tested first, so the threshold handle wins where the two boxes overlap.
    if (wdg_dyn_near(pos, d_.trace[1], d_.label_h)) return MODE_THRESHOLD;
    if (wdg_dyn_near(pos, d_.trace[2], d_.label_h)) return MODE_RATIO;
    return 0;
}

void WdgDynGraph::drag(QPoint pos) {
    const int x = std::clamp(pos.x(), d_.plot.x, d_.plot.x + d_.plot.w);
    const int y = std::clamp(pos.y(), d_.plot.y + 1, d_.plot.y + d_.plot.h);
    if (d_.mode == MODE_THRESHOLD) {
        double threshold = value_at_x(x);
        if (dyn_differs(threshold, t_.threshold)) t_.threshold = threshold;
        return;
    }
    double ratio = 0;
    // The ratio stays as it was when no ratio can be derived for the output under the finger, or
    // when the new one does not differ.
    if (dyn_ratio_for_output(t_, d_.x_axis.back().value, value_at_y(y), &ratio) && dyn_differs(ratio, t_.ratio))
        t_.ratio = ratio;
}

WdgDynGraph* wdg_dyn_graph_create(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis,
                                  int y_count) {
    return new WdgDynGraph(parent, x_axis, x_count, y_axis, y_count);
}

void wdg_dyn_graph_set_compact(WdgDynGraph* graph, bool on) { graph->set_compact(on); }
void wdg_dyn_graph_set_interactive(WdgDynGraph* graph, bool on) { graph->set_interactive(on); }
void wdg_dyn_graph_set_trace_color(WdgDynGraph* graph, uint16_t color) { graph->set_trace_color(color); }

void wdg_dyn_graph_set_threshold(WdgDynGraph* graph, double threshold) {
    // Starting from latest() lets setters add up during a drag: a threshold and then a ratio set
    // while a handle is held both survive until release.
    DynTransfer t = graph->latest();
    t.threshold = threshold;
    graph->set_transfer(t);
}

void wdg_dyn_graph_set_ratio(WdgDynGraph* graph, double ratio) {
    DynTransfer t = graph->latest();
    t.ratio = ratio;
    graph->set_transfer(t);
}

void wdg_dyn_graph_set_gain(WdgDynGraph* graph, double gain) {
    DynTransfer t = graph->latest();
    t.gain = gain;
    graph->set_transfer(t);
}

// Reads the transfer in use, which during a drag is the dragged one and not a parked value.
double wdg_dyn_graph_get_threshold(const WdgDynGraph* graph) { return graph->transfer().threshold; }
double wdg_dyn_graph_get_ratio(const WdgDynGraph* graph) { return graph->transfer().ratio; }
