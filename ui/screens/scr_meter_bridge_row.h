#pragma once
#include <array>

#include "ui/kit/kobject.h"

constexpr int SCR_BRIDGE_METERS = 37;
constexpr int SCR_BRIDGE_METER_WIDTH = 12;

// The bridge's row of meters: spaces its meters evenly whenever it changes
// size, half a gap before the first and after the last.
class ScrMeterBridgeRow : public KObject {
    Q_OBJECT
public:
    explicit ScrMeterBridgeRow(QWidget* parent);

    // Where meter i starts in the row's content box since the last spacing.
    int meter_x(int i) const { return xs_[size_t(i)]; }

signals:
    void spaced();  // the meters moved: their labels follow

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void space_meters();

    std::array<int, SCR_BRIDGE_METERS> xs_{};
};
