#pragma once
#include <QWidget>
#include <cstdint>

class NativeEdit;
class QRect;
class ScaledView;

// The program's one window. Its display is the mixer's 1280 × 800 screen in
// logical pixels, scaled to fill the window at any size with its aspect kept
// (Qt scales the window for the monitor's DPI); pages, the top layer, the
// system layer and the native text field live on the display. At a scale of
// 1 the display is a plain child, centred on the letterbox colour, so each
// changed rectangle repaints alone; at any other scale it moves into a
// ScaledView. Closing the window ends the event loop. UI thread only.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 800;

    HostWindow();

    QWidget* display() const { return display_; }
    NativeEdit* native_edit() const { return native_edit_; }
    // A point of the display in window coordinates, where the scale puts it.
    QPoint from_display(QPoint p) const;
    double display_scale() const;

    // Centred at normal size when the screen's free area holds the display,
    // else maximised.
    void show_fitting(const QRect& available);

signals:
    // A key that reached the window unused by any widget, mapped as key_map.h says.
    void key_pressed(uint32_t lv_key);
    // Mouse wheel as the encoder: one step per wheel notch, positive towards the user.
    void encoder_turned(int steps);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool display_is_child() const;
    void place_display();
    void show_plain();
    void show_scaled();

    QWidget* display_;
    ScaledView* view_;
    NativeEdit* native_edit_;
    int wheel_rest_ = 0;  // eighths of a degree short of a whole notch
};
