#pragma once
// The mechanism behind every handle this platform layer hands out (windows,
// icons): a table of 32-bit handles, each standing for a value. Handles are
// handed out in counting order from a range of the table's own and never
// again, not even after they are released, so a handle kept after its
// object went names nothing rather than a newer object. A table whose range
// is used up hands out 0 (no handle). Safe from any thread.

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

struct THandleRange {
    std::uint32_t First;
    std::uint32_t Last;
};

// The ranges of the handle kinds, apart so that no window handle is ever
// also an icon handle.
inline constexpr THandleRange WindowHandleRange{0x00010000u, 0x007FFFFFu};
inline constexpr THandleRange IconHandleRange{0x00800000u, 0xFFFFFFFFu};
static_assert(WindowHandleRange.First > 0 && WindowHandleRange.Last < IconHandleRange.First);

template <class Value> class THandleTable {
public:
    using Handle = std::uint32_t;

    explicit THandleTable(THandleRange range) : next_(range.First), last_(range.Last) {}
    THandleTable(const THandleTable&) = delete;
    THandleTable& operator=(const THandleTable&) = delete;

    // A new handle standing for the value; 0 when the range is used up.
    Handle Add(Value value) {
        std::lock_guard lock(mutex_);
        if (usedUp_) return 0;
        const Handle handle = next_;
        if (next_ == last_)
            usedUp_ = true;
        else
            ++next_;
        values_.emplace(handle, std::move(value));
        return handle;
    }

    // The value a live handle stands for; nullopt for any other handle.
    std::optional<Value> Find(Handle handle) const {
        std::lock_guard lock(mutex_);
        auto it = values_.find(handle);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    // Releases the handle and gives its value back, so that the caller frees
    // it outside the table's lock; nullopt when the handle was not live.
    std::optional<Value> Remove(Handle handle) {
        std::lock_guard lock(mutex_);
        auto it = values_.find(handle);
        if (it == values_.end()) return std::nullopt;
        std::optional<Value> value(std::move(it->second));
        values_.erase(it);
        return value;
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<Handle, Value> values_;
    Handle next_;
    Handle last_;
    bool usedUp_ = false;
};
