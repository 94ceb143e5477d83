/*
 * Stores listeners in per-id lists and calls them synchronously, in the order they were added.
 * Each payload kind has its own table, and the kind, id and serial in a handle lead a removal back
 * to the right entry. Removal only zeroes the serial; dead entries are erased once no post is
 * running on that table, so listeners may remove each other in the middle of a post.
 */
#include "engine/messaging/MessageBus.h"

namespace ng {
namespace detail {

template <typename... Args>
uint32_t ListenerTable<Args...>::Add(int32_t id, Listener listener, uint32_t serial) {
    if (id < 0) return 0;
    // The id is used directly as an index: a first listener for id 5 creates six lists, so ids
    // should stay small and dense.
    if (static_cast<size_t>(id) >= byId.size()) byId.resize(static_cast<size_t>(id) + 1);
    byId[static_cast<size_t>(id)].push_back(Entry{serial, std::make_unique<Listener>(std::move(listener))});
    return serial;
}

template <typename... Args>
bool ListenerTable<Args...>::Remove(int32_t id, uint32_t serial) {
    if (id < 0 || static_cast<size_t>(id) >= byId.size()) return false;
    for (Entry& entry : byId[static_cast<size_t>(id)]) {
        if (entry.serial == serial) {
            entry.serial = 0; // dead: skipped by running posts, erased when none runs
            dirty = true;
            CompactIfIdle();
            return true;
        }
    }
    return false;
}

template <typename... Args>
void ListenerTable<Args...>::Post(int32_t id, Args... args) {
    if (id < 0 || static_cast<size_t>(id) >= byId.size()) return;
    auto& entries = byId[static_cast<size_t>(id)];
    const size_t count = entries.size(); // listeners added by this post's listeners wait for the next post
    // A depth rather than a flag, because a listener may post to the same table again.
    ++posting;
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].serial == 0) continue;
        Listener* call = entries[i].call.get();
        (*call)(args...);
    }
    --posting;
    CompactIfIdle();
}

template <typename... Args>
void ListenerTable<Args...>::Clear() {
    // Entries are marked instead of destroyed, since a listener being called right now may be the
    // one asking for the clear.
    for (auto& entries : byId) {
        for (Entry& entry : entries) entry.serial = 0;
    }
    dirty = true;
    CompactIfIdle();
}

template <typename... Args>
size_t ListenerTable<Args...>::Count(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= byId.size()) return 0;
    size_t live = 0;
    for (const Entry& entry : byId[static_cast<size_t>(id)]) live += entry.serial != 0;
    return live;
}

template <typename... Args>
void ListenerTable<Args...>::CompactIfIdle() {
    // With a post nested in another, `posting` falls from 2 to 1 when the inner one ends, so
    // erasing waits for the outer one. Erasing earlier would shift entries under its index and
    // destroy a callable that is still executing.
    if (posting > 0 || !dirty) return;
    for (auto& entries : byId) std::erase_if(entries, [](const Entry& e) { return e.serial == 0; });
    dirty = false;
}

// The member templates are defined in this source file, so a new payload type needs its own
// instantiation here or its users will not link.
template class ListenerTable<>;
template class ListenerTable<bool>;
template class ListenerTable<int32_t>;
template class ListenerTable<std::string_view>;

} // namespace detail

MessageBus& MessageBus::Global() {
    static MessageBus bus;
    return bus;
}

void MessageBus::RemoveObserver(ObserverHandle handle) {
    if (!handle.IsValid()) return;
    switch (handle.kind) {
    case PayloadKind::None: none.Remove(handle.id, handle.serial); break;
    case PayloadKind::Bool: bools.Remove(handle.id, handle.serial); break;
    case PayloadKind::Int: ints.Remove(handle.id, handle.serial); break;
    case PayloadKind::Text: texts.Remove(handle.id, handle.serial); break;
    }
}

void MessageBus::ClearAllMessageTables() {
    none.Clear();
    bools.Clear();
    ints.Clear();
    texts.Clear();
}

size_t MessageBus::ListenerCount(PayloadKind kind, int32_t id) const {
    switch (kind) {
    case PayloadKind::None: return none.Count(id);
    case PayloadKind::Bool: return bools.Count(id);
    case PayloadKind::Int: return ints.Count(id);
    case PayloadKind::Text: return texts.Count(id);
    }
    return 0;
}

} // namespace ng
