#pragma once
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/kit/kobject.h"
#include "values/eq_axis.h"
#include "values/eq_layout.h"
#include "wdg_held.h"

// The EQ response graph: the summed magnitude response of a high-pass, a
// low-pass and any number of peaking bands over 14 Hz .. 24 kHz, with handles
// the user drags. Changes to the handles are coalesced: the curve is
// recomputed by a 100 ms one-shot timer, once per burst. UI thread only.

class WdgEqGraph;

struct WdgEqHandle {
    int id = 0;
    WdgEqGraph* graph = nullptr;
    int kind = 0;  // EqKind
    double freq = 0, gain = 0, q = 0;
    int code = 0;                         // filter code of the high-pass / low-pass
    std::vector<int16_t> response;        // per plot column, hundredths of a dB
    int freq_r = 0, gain_r = 0, q_r = 0;  // the values x 100, rounded
    bool dirty = true;
    WdgHeld<double> held_freq, held_gain;  // set while the finger holds this handle
};

using WdgEqHandleCb = void (*)(WdgEqGraph* graph, WdgEqHandle* handle, void* user_data);

struct WdgEqGraphData {
    WdgEqHandleCb callback = nullptr;
    void* user_data = nullptr;
    bool compact = false;
    bool plain_grid = false;
    bool draw_line = true;
    uint8_t fill_opa = 102;
    uint16_t curve_color = 0xF206;
    EqMargins margins;
    int label_w = 0, label_h = 0, label_gap = 4;
    EqPlotRect plot{0, 0, 1, 1};
    int zero_row = 0;
    double gain_min = -12, gain_max = 12;
    std::vector<EqColumn> columns;
    std::vector<EqAxisEntry> x_axis, y_axis;
    std::unique_ptr<WdgEqHandle> hp, lp;
    std::vector<std::unique_ptr<WdgEqHandle>> bands;
    std::vector<int> sum;  // curve heights above the plot bottom
    bool update_pending = false;
    WdgEqHandle* selected = nullptr;  // the handle under the finger
    int handle_count = 0;
};

// High-pass, low-pass, then the bands: the drawing and hit-testing order.
std::vector<WdgEqHandle*> wdg_eq_graph_handles(const WdgEqGraphData& d);

// Centre of a handle in graph coordinates (the filters sit on the 0 dB line).
QPoint wdg_eq_handle_center(const WdgEqGraphData& d, const WdgEqHandle& h);

class WdgEqGraph : public KObject {
    Q_OBJECT
public:
    WdgEqGraph(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis, int y_count);

    WdgEqGraphData& data() { return d_; }
    const WdgEqGraphData& data() const { return d_; }

    // A handle changed: schedules the recomputation unless one is pending.
    void wake();
    // Label sizes, plot rectangle, axis positions and column table; then every handle.
    void layout_plot();
    // The deferred work, now: responses of the dirty handles, the sum curve, a repaint.
    void recompute();

    void paint(QPainter& p) const override;

signals:
    void recomputed();  // after each deferred recomputation

protected:
    void resizeEvent(QResizeEvent* e) override;
    void on_style_refreshed() override;

private:
    void on_pressed(QPoint pos);
    void on_pressing(QPoint pos);
    void on_released(QPoint pos);

    WdgEqGraphData d_;
    QTimer update_timer_;
};

// Null axes select EQ_X_AXIS and EQ_Y_AXIS.
WdgEqGraph* wdg_eq_graph_create(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis,
                                int y_count);

// The filters exist at most once: a second add returns -1 and changes nothing.
int wdg_eq_graph_add_hp(WdgEqGraph* graph, double freq, int code);
int wdg_eq_graph_add_lp(WdgEqGraph* graph, double freq, int code);
int wdg_eq_graph_add_band(WdgEqGraph* graph, double freq, double gain, double q);
void wdg_eq_graph_add_demo_bands(WdgEqGraph* graph, int n);

WdgEqHandle* wdg_eq_graph_get_hp(WdgEqGraph* graph);
WdgEqHandle* wdg_eq_graph_get_lp(WdgEqGraph* graph);
WdgEqHandle* wdg_eq_graph_get_band(WdgEqGraph* graph, int i);
int wdg_eq_graph_band_count(const WdgEqGraph* graph);

void wdg_eq_graph_set_callback(WdgEqGraph* graph, WdgEqHandleCb cb, void* user_data);
void wdg_eq_graph_set_compact(WdgEqGraph* graph, bool on);
void wdg_eq_graph_set_plain_grid(WdgEqGraph* graph, bool on);
void wdg_eq_graph_set_curve_color(WdgEqGraph* graph, uint16_t color);
void wdg_eq_graph_set_line(WdgEqGraph* graph, bool on);
void wdg_eq_graph_set_fill_opa(WdgEqGraph* graph, uint8_t opa);

// Setters change nothing when the value rounds to the same hundredth. While the
// finger holds the handle, frequency and gain wait and are shown on release.
void wdg_eq_handle_set_freq(WdgEqHandle* handle, double freq);
void wdg_eq_handle_set_gain(WdgEqHandle* handle, double gain);
void wdg_eq_handle_set_q(WdgEqHandle* handle, double q);
void wdg_eq_handle_set_filter(WdgEqHandle* handle, int code);
double wdg_eq_handle_get_freq(const WdgEqHandle* handle);
double wdg_eq_handle_get_gain(const WdgEqHandle* handle);
