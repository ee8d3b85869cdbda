#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Fuzz inputs made of records: an op byte, a length byte and that many bytes
// (fewer when the input ends first). Harnesses read them, the seed writer
// builds them.

struct FuzzRecord {
    uint8_t op;
    std::vector<uint8_t> bytes;  // a copy of its own size, so that reads past it are caught
};

class FuzzRecords {
public:
    FuzzRecords(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool next(FuzzRecord& record) {
        if (at_ + 2 > size_) return false;
        record.op = data_[at_];
        size_t len = data_[at_ + 1];
        at_ += 2;
        if (len > size_ - at_) len = size_ - at_;
        record.bytes.assign(data_ + at_, data_ + at_ + len);
        at_ += len;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

inline void fuzz_record_append(std::vector<uint8_t>& input, uint8_t op, const std::vector<uint8_t>& bytes) {
    input.push_back(op);
    input.push_back(uint8_t(bytes.size() < 255 ? bytes.size() : 255));
    input.insert(input.end(), bytes.begin(), bytes.begin() + long(input.back()));
}
