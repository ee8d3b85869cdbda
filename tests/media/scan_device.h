#pragma once
#include <string>
#include <vector>

#include "media/media_fixture.h"

// A USB disk as the device lists it to the scanner: items of a folder are
// numbered from 0; entering a folder answers its item 0 (or "empty"), the next
// item after x answers item x + 1 of the folder entered last.
struct Entry {
    std::string name;
    bool is_file;
    Bytes id;
    std::vector<Entry> children;
};

inline Entry file(const std::string& name, uint32_t id) {
    return {name, true, {uint8_t(id >> 24), uint8_t(id >> 16), uint8_t(id >> 8), uint8_t(id)}, {}};
}
inline Entry folder(const std::string& name, Bytes id, std::vector<Entry> children) {
    return {name, false, std::move(id), std::move(children)};
}

class ScanDevice {
public:
    explicit ScanDevice(std::vector<Entry> items) : root_(folder("ROOT", {0, 0, 0, 0}, std::move(items))) {}

    Bytes operator()(const Bytes& request) {
        requests.push_back(request);
        if (request.size() == 9 && request[6] == 0x02) {
            current_ = find(root_, {request[1], request[0], request[4], request[3]});
            return item(0);
        }
        if (request.size() == 6 && request[3] == 0x08) return item(size_t(request[0] | request[1] << 8) + 1);
        return {};
    }

    std::vector<Bytes> requests;

private:
    static const Entry* find(const Entry& at, const Bytes& id) {
        if (!at.is_file && at.id == id) return &at;
        for (const Entry& child : at.children)
            if (const Entry* hit = find(child, id)) return hit;
        return nullptr;
    }

    Bytes item(size_t i) const {
        if (!current_) return {};
        const std::vector<Entry>& items = current_->children;
        if (items.empty()) return listing_frame(2, 0, 0, {0, 0, 0, 0}, {0});
        if (i >= items.size()) return {};
        const Entry& e = items[i];
        const uint8_t flags = uint8_t((e.is_file ? 0x01 : 0) | (i + 1 == items.size() ? 0x40 : 0));
        Bytes name = text(e.name);
        name.push_back(0);
        return listing_frame(1, uint16_t(i), flags, e.id, name);
    }

    Entry root_;
    const Entry* current_ = nullptr;
};
