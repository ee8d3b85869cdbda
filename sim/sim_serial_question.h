#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Over serial the device asks now and then for slot 0 with a bare read
// (80 05 06 00 00 13 C5) and expects the host to answer with one entry
// (slot 0, value 0): 80 07 06 00 00 00 00 7F 13. The answer is no read request.
class SimSerialQuestion {
public:
    static const std::vector<uint8_t> QUESTION;
    static const std::vector<uint8_t> ANSWER;

    explicit SimSerialQuestion(uint32_t period_ms = 0) : period_ms_(period_ms) {}

    // True when the question is due now; the next one follows a period later.
    // A period of 0 never asks.
    bool due(uint32_t now);
    // True, and counted, when a frame from the serial host is the answer.
    bool answered_by(const uint8_t* frame, size_t len);

    unsigned asked() const { return asked_; }
    unsigned answered() const { return answered_; }

private:
    uint32_t period_ms_;
    uint32_t next_ = 0;
    bool started_ = false;
    unsigned asked_ = 0;
    unsigned answered_ = 0;
};
