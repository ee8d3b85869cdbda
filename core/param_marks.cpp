/*
 * Merges repeated marks by keeping each slot's place in the change list, so a later mark
 * overwrites the entry in place.
 */
#include "param_marks.h"

#include <algorithm>

ParamMarks::ParamMarks() { std::fill(std::begin(index_), std::end(index_), NONE); }

void ParamMarks::mark(uint16_t slot, uint16_t value, int flag) {
    if (slot >= DC_SLOT_COUNT) return;
    if (index_[slot] != NONE) {
        changes_[size_t(index_[slot])] = {slot, value, flag};
        return;
    }
    index_[slot] = int16_t(changes_.size());
    changes_.push_back({slot, value, flag});
}

std::vector<ParamMarks::Change> ParamMarks::take() {
    // Must come before the swap, while changes_ still lists the slots to reset.
    for (const Change& c : changes_) index_[c.slot] = NONE;
    std::vector<Change> taken;
    taken.swap(changes_);
    return taken;
}
