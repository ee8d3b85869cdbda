#pragma once
#include "ui/kit/kobject.h"

constexpr int SCR_BRIDGE_METERS = 37;
constexpr int SCR_BRIDGE_METER_WIDTH = 12;

// The bridge's row of meters: spaces its meters evenly whenever it changes
// size, half a gap before the first and after the last.
class ScrMeterBridgeRow : public KObject {
    Q_OBJECT
public:
    explicit ScrMeterBridgeRow(QWidget* parent);

signals:
    void spaced();  // the meters moved; labels follow once the layout settles

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void space_meters();
};
