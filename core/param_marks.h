#pragma once
#include <cstdint>
#include <vector>

#include "dc_store.h"

// Store changes waiting for the next display frame: each slot once, with the
// last value and flag it was told, in the order slots were first marked.
// UI thread only.
class ParamMarks {
public:
    struct Change {
        uint16_t slot;
        uint16_t value;
        int flag;
    };

    ParamMarks();

    void mark(uint16_t slot, uint16_t value, int flag);  // slots past the store are ignored
    bool empty() const { return changes_.empty(); }
    // The marked changes; the marks are cleared, so changes made while the
    // caller hands them on wait for the next frame.
    std::vector<Change> take();

private:
    static constexpr int16_t NONE = -1;
    std::vector<Change> changes_;
    int16_t index_[DC_SLOT_COUNT];  // the slot's place in changes_, or NONE
};
