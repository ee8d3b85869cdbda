/*
 * Keeps the gate's envelope in e_ and draws it as four corners: start, end of attack, end of hold
 * and end of release. As in the compressor graph, setters copy the latest value, change one field
 * and pass it to set_params, which parks it during a drag. A drag edits e_ in place through
 * env_drag, after which the base recomputes the corners and signals the change.
 */
#include "wdg_dyn_graph_env.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<EqAxisEntry> default_time_axis(int count) {
    std::vector<EqAxisEntry> axis(std::max(0, count));
    env_default_time_axis(axis.data(), count);
    return axis;
}

}  // namespace

WdgEnvGraph::WdgEnvGraph(QWidget* parent, const EqAxisEntry* time_axis, int time_count, const EqAxisEntry* level_axis,
                         int level_count)
    : WdgDynPlot(parent, time_axis, time_count, level_axis ? level_axis : ENV_LEVEL_AXIS,
                 level_axis ? level_count : ENV_LEVEL_AXIS_COUNT, "8888") {
    // A null time axis leaves the base with no x entries, so they are filled in here before the
    // layout needs them. Their number follows the level axis; time_count is not used in this case.
    if (!time_axis) d_.x_axis = default_time_axis(int(d_.y_axis.size()));
    layout_plot();
}

void WdgEnvGraph::set_params(const EnvParams& e) {
    if (held_.hold(dragging(), e)) return;
    e_ = e;
    place_points();
    update();
}

void WdgEnvGraph::show_held() {
    if (const auto e = held_.take()) set_params(*e);
}

void WdgEnvGraph::place_points() {
    if (d_.x_axis.size() < 2 || d_.y_axis.size() < 2) return;
    const EnvTimes t = env_times(e_);
    // The first and last corners use the plot's bottom row directly, so they do not depend on the
    // level axis.
    const double floor = d_.plot.y + d_.plot.h;
    const QPointF p0(d_.plot.x, floor);
    const QPointF p1(x_of(t.attack_end), y_of(e_.level));
    // Shares its level with p1, which makes the hold a flat line.
    const QPointF p2(x_of(t.hold_end), y_of(e_.level));
    const QPointF p3(x_of(t.release_end), floor);
    d_.trace = {p0, p1, p2, p3};
    d_.marks = {{p1, 'D'}, {p2, 'T'}};
}

int WdgEnvGraph::hit(QPoint pos) const {
    // The index into the trace is itself the drag mode, so the corner order in place_points must
    // match the ENV_DRAG values: a press near p2 returns 2. Where boxes overlap, the earlier
    // corner wins.
    for (int i = 1; i <= ENV_DRAG_RELEASE; ++i)
        if (wdg_dyn_near(pos, d_.trace[i], d_.label_h)) return i;  // ENV_DRAG_ATTACK .. ENV_DRAG_RELEASE
    return ENV_DRAG_NONE;
}

void WdgEnvGraph::drag(QPoint pos) {
    // The last usable column is one short of the right edge: a plot at x 30 with width 200 gives
    // 30 to 229.
    const int x = std::clamp(pos.x(), d_.plot.x, d_.plot.x + d_.plot.w - 1);
    const int y = std::clamp(pos.y(), d_.plot.y, d_.plot.y + d_.plot.h);
    env_drag(&e_, d_.mode, value_at_x(x), value_at_y(y));
}

WdgEnvGraph* wdg_env_graph_create(QWidget* parent, const EqAxisEntry* time_axis, int time_count,
                                  const EqAxisEntry* level_axis, int level_count) {
    return new WdgEnvGraph(parent, time_axis, time_count, level_axis, level_count);
}

void wdg_env_graph_set_compact(WdgEnvGraph* graph, bool on) { graph->set_compact(on); }
void wdg_env_graph_set_trace_color(WdgEnvGraph* graph, uint16_t color) { graph->set_trace_color(color); }

void wdg_env_graph_set_threshold(WdgEnvGraph* graph, float level) {
    EnvParams e = graph->latest();
    e.level = level;
    graph->set_params(e);
}

void wdg_env_graph_set_attack(WdgEnvGraph* graph, int attack) {
    EnvParams e = graph->latest();
    e.attack = attack;
    graph->set_params(e);
}

void wdg_env_graph_set_hold(WdgEnvGraph* graph, int hold) {
    EnvParams e = graph->latest();
    e.hold = hold;
    graph->set_params(e);
}

void wdg_env_graph_set_release(WdgEnvGraph* graph, int release) {
    EnvParams e = graph->latest();
    e.release = release;
    graph->set_params(e);
}

float wdg_env_graph_get_threshold(const WdgEnvGraph* graph) { return float(graph->params().level); }
// Rounds to the nearest whole number, so 12.6 reads back as 13 where a plain cast would give 12.
int wdg_env_graph_get_attack(const WdgEnvGraph* graph) { return int(std::lround(graph->params().attack)); }
int wdg_env_graph_get_hold(const WdgEnvGraph* graph) { return int(std::lround(graph->params().hold)); }
int wdg_env_graph_get_release(const WdgEnvGraph* graph) { return int(std::lround(graph->params().release)); }
