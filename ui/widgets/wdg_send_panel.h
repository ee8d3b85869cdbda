#pragma once
#include <array>
#include <cstdint>

#include "ui/kit/kobject.h"
#include "wdg_send_map.h"

class WdgBar;

// The send overview of one channel: boxes of level bars for its AUX, FX and
// MAIN sends; a bar turns green while its send is PRE. The FX and MAIN boxes
// are sized after every size change so that the bar rows of all three boxes
// are equally spaced; a panel too low for the bars' numbers shows the bars
// alone. Default size 128 x 258. UI thread only.
class WdgSendPanel : public KObject {
    Q_OBJECT
public:
    explicit WdgSendPanel(QWidget* parent);

    KObject* group(int g) const { return boxes_[g]; }
    WdgBar* bar(int g, int i) const;
    KLabel* label(int g, int i) const;
    int kind() const { return kind_; }
    int channel() const { return channel_; }

    void set_channel(int kind, int channel);
    void param_changed(uint16_t slot, uint16_t value);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The box of group g with its WDG_SEND_BARS[g] bars and their labels.
    KObject* make_group(int g, const char* title, const char* const* names);
    void resize_groups();

    std::array<KObject*, WDG_SEND_GROUPS> boxes_{};
    std::array<WdgBar*, 12> bars_{};  // AUX 1-8, FX 1-2, MAIN L-R
    std::array<KLabel*, 12> labels_{};
    int kind_ = 0, channel_ = 0;
    bool resize_pending_ = false;
};

WdgSendPanel* wdg_send_panel_create(QWidget* parent);
// Kind 3 (AUX and main) shows no box; kind 2 (FX) shows AUX and MAIN; others all three.
void wdg_send_panel_set_channel(WdgSendPanel* panel, int kind, int channel);
// Moves the bar of a send-level slot of the panel's channel to the value.
void wdg_send_panel_param_changed(WdgSendPanel* panel, uint16_t slot, uint16_t value);
