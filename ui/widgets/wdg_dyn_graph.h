#pragma once

#include "values/dynamics_transfer.h"
#include "wdg_dyn_graph_plot.h"
#include "wdg_held.h"

// The compressor's transfer curve (output over input level in dB) with the
// threshold handle "T" and the ratio handle "R" at the end of the curve. A
// drag sends valueChanged; the screen reads the values back.
class WdgDynGraph : public WdgDynPlot {
    Q_OBJECT
public:
    WdgDynGraph(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis, int y_count);

    const DynTransfer& transfer() const { return t_; }
    // The value the setters build on: one set during a drag waits for its end.
    const DynTransfer& latest() const { return held_.latest(t_); }
    void set_transfer(const DynTransfer& t);
    void set_interactive(bool on);

protected:
    void fit_plot(EqPlotRect& r) override;
    void place_points() override;
    int hit(QPoint pos) const override;
    void drag(QPoint pos) override;
    void show_held() override;

private:
    DynTransfer t_;
    WdgHeld<DynTransfer> held_;
};

// Null axes select DYN_AXIS for both.
WdgDynGraph* wdg_dyn_graph_create(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis,
                                  int y_count);
void wdg_dyn_graph_set_compact(WdgDynGraph* graph, bool on);
void wdg_dyn_graph_set_interactive(WdgDynGraph* graph, bool on);
void wdg_dyn_graph_set_trace_color(WdgDynGraph* graph, uint16_t color);
void wdg_dyn_graph_set_threshold(WdgDynGraph* graph, double threshold);
void wdg_dyn_graph_set_ratio(WdgDynGraph* graph, double ratio);
void wdg_dyn_graph_set_gain(WdgDynGraph* graph, double gain);
double wdg_dyn_graph_get_threshold(const WdgDynGraph* graph);
double wdg_dyn_graph_get_ratio(const WdgDynGraph* graph);
