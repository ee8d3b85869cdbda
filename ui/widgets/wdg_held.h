#pragma once
#include <optional>
#include <utility>

// A value that arrives while the finger holds what shows it: it waits and is
// shown on release, so nothing moves under the finger. UI thread only.
template <typename T>
class WdgHeld {
public:
    // What a setter changes one field of: the waiting value, else the shown one.
    const T& latest(const T& shown) const { return held_ ? *held_ : shown; }
    // Keeps v while holding; false when it is to be shown now.
    bool hold(bool holding, const T& v) {
        if (!holding) return false;
        held_ = v;
        return true;
    }
    // The waiting value, once.
    std::optional<T> take() { return std::exchange(held_, std::nullopt); }

private:
    std::optional<T> held_;
};
