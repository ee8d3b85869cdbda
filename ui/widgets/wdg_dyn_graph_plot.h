#pragma once
#include <QPointF>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "ui/kit/kobject.h"
#include "values/eq_axis.h"
#include "values/eq_layout.h"

// What the compressor and gate graphs share: two linear axes with labels and
// a solid grid, a trace filled below, lettered handles the user drags, and a
// 100 ms one-shot repaint that coalesces the moves of a drag. UI thread only.

struct WdgDynMark {
    QPointF at;
    char letter;
};

struct WdgDynPlotData {
    std::vector<EqAxisEntry> x_axis, y_axis;
    bool compact = false;
    bool interactive = true;
    uint16_t trace_color = 0x055E;
    EqMargins margins;
    int label_w = 0, label_h = 0, label_gap = 4;
    EqPlotRect plot{0, 0, 1, 1};
    bool update_pending = false;
    int mode = 0;                // the point being dragged, 0 = none
    std::vector<QPointF> trace;  // the corners of the trace, left to right
    std::vector<WdgDynMark> marks;
};

class WdgDynPlot : public KObject {
    Q_OBJECT
public:
    const WdgDynPlotData& data() const { return d_; }

    void set_compact(bool on);
    void set_trace_color(uint16_t color);
    void paint(QPainter& p) const override;

protected:
    // sample: the widest label text, which sizes the label boxes.
    WdgDynPlot(QWidget* parent, const EqAxisEntry* x_axis, int x_count, const EqAxisEntry* y_axis, int y_count,
               const char* sample);

    // Pixel position of an axis value and the value at a pixel position.
    double x_of(double v) const;
    double y_of(double v) const;
    double value_at_x(int x) const;
    double value_at_y(int y) const;

    void layout_plot();
    void wake();

    // The plot rectangle as the labels leave it, made to fit the graph.
    virtual void fit_plot(EqPlotRect&) {}
    // Trace and marks from the parameters.
    virtual void place_points() = 0;
    // The drag mode of a press, 0 for none.
    virtual int hit(QPoint pos) const = 0;
    // Applies a drag of the current mode to the parameters.
    virtual void drag(QPoint pos) = 0;
    // The drag ended: show what was set while the finger held a handle.
    virtual void show_held() = 0;
    bool dragging() const { return d_.mode != 0; }

    void resizeEvent(QResizeEvent* e) override;
    void on_style_refreshed() override;

    WdgDynPlotData d_;

private:
    void on_pressed(QPoint pos);
    void on_pressing(QPoint pos);
    void on_released(QPoint pos);

    const char* sample_;
    QTimer refresh_timer_;
};

// Whether pos lies in the box of side `size` centred on the point.
bool wdg_dyn_near(QPoint pos, QPointF point, int size);
