/*
 * Decides when the serial question is due and recognizes its answer, counting both.
 */
#include "sim/sim_serial_question.h"

#include <algorithm>

#include "sim/sim_time.h"

const std::vector<uint8_t> SimSerialQuestion::QUESTION = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
const std::vector<uint8_t> SimSerialQuestion::ANSWER = {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13};

bool SimSerialQuestion::due(uint32_t now) {
    if (period_ms_ == 0) return false;
    if (!started_) {  // the first question waits a period too
        started_ = true;
        next_ = now + period_ms_;
    }
    if (!sim_reached(now, next_)) return false;
    // Counted from now, not from the old next_, so a late call does not set off a burst of
    // questions.
    next_ = now + period_ms_;
    ++asked_;
    return true;
}

bool SimSerialQuestion::answered_by(const uint8_t* frame, size_t len) {
    // Given both ends, std::equal also compares lengths, so a longer frame that merely begins like
    // the answer fails.
    if (!std::equal(frame, frame + len, ANSWER.begin(), ANSWER.end())) return false;
    ++answered_;
    return true;
}
