#pragma once
#include "wdg_strip_base.h"

// The previous / next channel selector: a left arrow area, the channel name,
// a right arrow area. Default size 120 x 60. Codes: 0 left area, 1 right area
// (short click).
enum : int { WDG_SWITCH_PREV = 0, WDG_SWITCH_NEXT = 1 };

class WdgChannelSwitch : public WdgStripBase {
    Q_OBJECT
public:
    explicit WdgChannelSwitch(QWidget* parent);

    KObject* left() const { return left_; }
    KLabel* name() const { return name_; }
    KObject* right() const { return right_; }

private:
    KObject* left_;
    KLabel* name_;
    KObject* right_;
};

WdgChannelSwitch* wdg_channel_switch_create(QWidget* parent);
void wdg_channel_switch_set_name(WdgChannelSwitch* sw, const char* text);
