#pragma once
// The message bus: listeners by integer id, one table per payload kind, synchronous posts.
//
// A listener may remove itself or any other listener while a post is running; a removed
// listener is not called again, not even later in the same post. A listener added while
// a post is running is not called by that post. Posting allocates nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/messaging/MessageId.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ng {

// Names one registered listener, for removal.
struct ObserverHandle {
    PayloadKind kind = PayloadKind::None;
    int32_t id = -1;
    uint32_t serial = 0; // 0 never names a listener
    bool IsValid() const { return serial != 0; }
};

namespace detail {

template <typename... Args>
class ListenerTable {
public:
    using Listener = std::function<void(Args...)>;

    uint32_t Add(int32_t id, Listener listener, uint32_t serial);
    bool Remove(int32_t id, uint32_t serial);
    void Post(int32_t id, Args... args);
    void Clear();
    size_t Count(int32_t id) const;

private:
    struct Entry {
        uint32_t serial;
        std::unique_ptr<Listener> call; // stable address while the table grows during a post
    };
    void CompactIfIdle();

    std::vector<std::vector<Entry>> byId;
    int posting = 0;
    bool dirty = false;
};

} // namespace detail

class MessageBus {
public:
    // The bus the game's components talk over.
    static MessageBus& Global();

    template <typename P, typename F>
    ObserverHandle AddObserver(MessageId<P> id, F&& listener);
    void RemoveObserver(ObserverHandle handle);

    void Post(MessageId<NoPayload> id) { none.Post(id.value); }
    template <typename P, typename A>
        requires(!std::is_same_v<P, NoPayload>) &&
                (std::is_same_v<std::remove_cvref_t<A>, P> ||
                 (std::is_same_v<P, TextPayload> && std::is_convertible_v<A, std::string_view>))
    void Post(MessageId<P> id, A&& payload);

    // Empties every listener table of every payload kind.
    void ClearAllMessageTables();
    size_t ListenerCount(PayloadKind kind, int32_t id) const;

private:
    detail::ListenerTable<> none;
    detail::ListenerTable<bool> bools;
    detail::ListenerTable<int32_t> ints;
    detail::ListenerTable<std::string_view> texts;
    uint32_t nextSerial = 1;
};

// Short forms over the global bus, as game code uses it.
namespace Messenger {
template <typename P, typename F>
ObserverHandle AddObserver(MessageId<P> id, F&& listener) {
    return MessageBus::Global().AddObserver(id, std::forward<F>(listener));
}
inline void RemoveObserver(ObserverHandle handle) { MessageBus::Global().RemoveObserver(handle); }
inline void Post(MessageId<NoPayload> id) { MessageBus::Global().Post(id); }
template <typename P, typename A>
void Post(MessageId<P> id, A&& payload)
    requires requires(MessageBus& bus) { bus.Post(id, std::forward<A>(payload)); }
{
    MessageBus::Global().Post(id, std::forward<A>(payload));
}
inline void ClearAllMessageTables() { MessageBus::Global().ClearAllMessageTables(); }

// Registers a listener that belongs to a component: once the component is destroyed the
// listener does nothing, even if no scene change has cleared the tables yet.
template <typename P, typename F>
ObserverHandle AddObserver(Component* owner, MessageId<P> id, F&& listener) {
    Handle<Component> alive(owner);
    if constexpr (std::is_same_v<P, NoPayload>) {
        return AddObserver(id, [alive, call = std::forward<F>(listener)]() mutable {
            if (alive) call();
        });
    } else {
        using Argument = typename PayloadTraits<P>::Argument;
        return AddObserver(id, [alive, call = std::forward<F>(listener)](Argument value) mutable {
            if (alive) call(value);
        });
    }
}
} // namespace Messenger

template <typename P, typename F>
ObserverHandle MessageBus::AddObserver(MessageId<P> id, F&& listener) {
    const uint32_t serial = nextSerial++;
    if constexpr (std::is_same_v<P, NoPayload>) {
        static_assert(std::is_invocable_v<F>, "a listener of a message without payload takes no argument");
        none.Add(id.value, std::forward<F>(listener), serial);
    } else if constexpr (std::is_same_v<P, bool>) {
        static_assert(std::is_invocable_v<F, bool>, "this message carries a bool");
        bools.Add(id.value, std::forward<F>(listener), serial);
    } else if constexpr (std::is_same_v<P, int32_t>) {
        static_assert(std::is_invocable_v<F, int32_t>, "this message carries an int");
        ints.Add(id.value, std::forward<F>(listener), serial);
    } else {
        static_assert(std::is_same_v<P, TextPayload>, "unknown payload kind");
        static_assert(std::is_invocable_v<F, std::string_view>, "this message carries a text");
        texts.Add(id.value, std::forward<F>(listener), serial);
    }
    return ObserverHandle{PayloadTraits<P>::kind, id.value, serial};
}

template <typename P, typename A>
    requires(!std::is_same_v<P, NoPayload>) &&
            (std::is_same_v<std::remove_cvref_t<A>, P> ||
             (std::is_same_v<P, TextPayload> && std::is_convertible_v<A, std::string_view>))
void MessageBus::Post(MessageId<P> id, A&& payload) {
    if constexpr (std::is_same_v<P, bool>) {
        bools.Post(id.value, payload);
    } else if constexpr (std::is_same_v<P, int32_t>) {
        ints.Post(id.value, payload);
    } else {
        texts.Post(id.value, std::string_view(payload));
    }
}

} // namespace ng
