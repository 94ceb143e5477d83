#pragma once
// Callbacks the game hangs on an engine event (the controller paused, the player hurt).
// The engine only calls them; what they mean is up to the game.
//
// A callback may subscribe or unsubscribe others, itself included, while the list runs:
// ones added then first run on the next call, ones removed then are skipped.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ng {

template <typename... Args>
class HookList {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Unsubscribe (never 0).
    int Subscribe(Callback callback) {
        entries.push_back(std::make_unique<Entry>(Entry{++lastId, std::move(callback)}));
        return lastId;
    }

    void Unsubscribe(int id) {
        for (auto& entry : entries) {
            if (entry->id == id) entry->id = 0;
        }
        if (depth == 0) Compact();
    }

    void Clear() {
        for (auto& entry : entries) entry->id = 0;
        if (depth == 0) Compact();
    }

    void Invoke(Args... args) {
        ++depth;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            // Held by pointer: a callback that grows the list moves the pointers, never itself.
            Entry& entry = *entries[i];
            if (entry.id != 0) entry.callback(args...);
        }
        if (--depth == 0) Compact();
    }

    bool Empty() const {
        for (const auto& entry : entries) {
            if (entry->id != 0) return false;
        }
        return true;
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };

    void Compact() {
        std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return entry->id == 0; });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    int lastId = 0;
    int depth = 0;
};

} // namespace ng
