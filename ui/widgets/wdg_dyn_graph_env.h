#pragma once

#include "values/dynamics_envelope.h"
#include "wdg_dyn_graph_plot.h"
#include "wdg_held.h"

// The gate's envelope (level over time): up to the threshold level over the
// attack ("D"), held until "T", released to the floor. A drag sends
// valueChanged; the screen reads the values back.
class WdgEnvGraph : public WdgDynPlot {
    Q_OBJECT
public:
    WdgEnvGraph(QWidget* parent, const EqAxisEntry* time_axis, int time_count, const EqAxisEntry* level_axis,
                int level_count);

    const EnvParams& params() const { return e_; }
    // The value the setters build on: one set during a drag waits for its end.
    const EnvParams& latest() const { return held_.latest(e_); }
    void set_params(const EnvParams& e);

protected:
    void place_points() override;
    int hit(QPoint pos) const override;
    void drag(QPoint pos) override;
    void show_held() override;

private:
    EnvParams e_;
    WdgHeld<EnvParams> held_;
};

// Null axes select ENV_LEVEL_AXIS and an unlabelled 0 .. 5000 time axis of as many entries.
WdgEnvGraph* wdg_env_graph_create(QWidget* parent, const EqAxisEntry* time_axis, int time_count,
                                  const EqAxisEntry* level_axis, int level_count);
void wdg_env_graph_set_compact(WdgEnvGraph* graph, bool on);
void wdg_env_graph_set_trace_color(WdgEnvGraph* graph, uint16_t color);
void wdg_env_graph_set_threshold(WdgEnvGraph* graph, float level);
void wdg_env_graph_set_attack(WdgEnvGraph* graph, int attack);
void wdg_env_graph_set_hold(WdgEnvGraph* graph, int hold);
void wdg_env_graph_set_release(WdgEnvGraph* graph, int release);
float wdg_env_graph_get_threshold(const WdgEnvGraph* graph);
int wdg_env_graph_get_attack(const WdgEnvGraph* graph);
int wdg_env_graph_get_hold(const WdgEnvGraph* graph);
int wdg_env_graph_get_release(const WdgEnvGraph* graph);
