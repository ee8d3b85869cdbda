#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

#include "ui/kit/kobject.h"
#include "ui/kit/pictures.h"
#include "values/fader_law.h"

// A vertical fader: track, dB scale, fill below the knob, knob picture.
// Table mode slides a float value along a value table (the fader law by
// default); linear mode an integer in min..max. Dragging the knob sends
// valueChanged once per new finger point; values set while the knob is held
// wait and the last one is shown on release. UI thread only.
class WdgFader : public KObject {
    Q_OBJECT
public:
    explicit WdgFader(QWidget* parent);

    // Set by screens after creation, before the table or range setter that lays them out.
    int tick_len = 10;
    int tick_gap = -1;  // < 0: from the knob width
    int label_gap = 4;
    int x_offset = 0;
    bool show_labels = true;
    bool center_track = false;

    void paint(QPainter& p) const override;
    // Redone on table, range and size changes.
    const FaderLayout& layout() const;
    QRect knob_rect() const;
    bool is_dragging() const { return dragging_; }

signals:
    // A drag ended; the value shown is final (a value that waited is shown now).
    void settled();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend void wdg_fader_set_knob(WdgFader* fader, const QString& path);
    friend void wdg_fader_set_table(WdgFader* fader, const float* table, int count);
    friend void wdg_fader_set_range(WdgFader* fader, int min, int max);
    friend void wdg_fader_set_value(WdgFader* fader, float value);
    friend int wdg_fader_get_mode(const WdgFader* fader);
    friend float wdg_fader_get_value(const WdgFader* fader);
    friend int wdg_fader_get_int(const WdgFader* fader);

    enum Mode { TABLE = 0, LINEAR = 1 };

    bool labelled() const;
    QSize knob_size() const;
    int position() const;
    void relayout() const;
    void show_value(float value);
    void update_travel(const QRect& was);
    bool drag_to(int y);
    void end_drag();
    void paint_scale(QPainter& p) const;

    const float* table_;
    int count_;
    int mode_ = TABLE;
    int min_ = 0, max_ = 100;
    QImage knob_;
    mutable FaderLayout layout_{};
    mutable QSize layout_size_;
    bool dragging_ = false;
    float value_ = 0;
    int int_value_ = 0;
    QPoint last_point_{-1, -1};
    std::optional<float> held_value_;  // set while dragging, shown on release
};

WdgFader* wdg_fader_create(QWidget* parent);
// The knob picture (a resource path); an unreadable one gives the plain knob.
// The layout follows at the next size, table or range change.
void wdg_fader_set_knob(WdgFader* fader, const QString& path);
// Table mode; null selects the fader law. count >= 2.
void wdg_fader_set_table(WdgFader* fader, const float* table, int count);
// Linear mode within min..max; ignored unless min < max.
void wdg_fader_set_range(WdgFader* fader, int min, int max);
// Sends no event.
void wdg_fader_set_value(WdgFader* fader, float value);
int wdg_fader_get_mode(const WdgFader* fader);
float wdg_fader_get_value(const WdgFader* fader);
int wdg_fader_get_int(const WdgFader* fader);
