#pragma once
#include <cstdint>
#include <vector>

#include "scr_pager.h"

class KLabel;
class ScrIcon;
class WdgMiniStrip;
class WdgPageStack;

constexpr uint8_t BF_NONE = 0xFF;

struct BfFader {
    WdgMiniStrip* strip;
    int kind;
    int channel;
};

struct ScrBriefFaderState : ScrPageState {
    WdgPageStack* stack = nullptr;
    std::vector<BfFader> faders;
    uint8_t map[60] = {};
    KObject* page_button = nullptr;
    KLabel* page_label = nullptr;
    ScrIcon* page_icon = nullptr;
    KObject* footer = nullptr;
};

// Builds the fader strips and the sub-page button into the content row.
void bf_build(ScrBriefFaderState* st, KObject* row);
