#pragma once
// References between objects that know when their target is gone. A handle to a destroyed
// object resolves to nothing instead of dangling.

#include <memory>

namespace ng {

struct ObjectToken {
    void* target = nullptr;
};

// Base of everything a handle can point to (game objects and components).
class TrackedObject {
public:
    TrackedObject() : token(std::make_shared<ObjectToken>()) { token->target = this; }
    virtual ~TrackedObject() { token->target = nullptr; }
    TrackedObject(const TrackedObject&) = delete;
    TrackedObject& operator=(const TrackedObject&) = delete;

    const std::shared_ptr<ObjectToken>& Token() const { return token; }

private:
    std::shared_ptr<ObjectToken> token;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) token = static_cast<const TrackedObject*>(object)->Token();
    }

    // The target, or nullptr once it has been destroyed.
    T* Get() const {
        return token && token->target ? static_cast<T*>(static_cast<TrackedObject*>(token->target)) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { token.reset(); }

private:
    std::shared_ptr<ObjectToken> token;
};

} // namespace ng
