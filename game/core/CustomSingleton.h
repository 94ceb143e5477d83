#pragma once
// The base of the scene managers: `Instance()` finds the scene's one component of the
// type, creates an object carrying it when there is none, and caches it. The cache lives
// only as long as the component: after a scene change the next call finds or makes the
// new scene's own.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace ng {

template <typename T>
class CustomSingleton : public Component {
public:
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        T* found = FindObjectOfType<T>();
        if (!found) found = GameObject::Create(TypeName())->template AddComponent<T>();
        instance = Handle<T>(found);
        return found;
    }

    // True when an instance exists, without creating one (for code running at teardown).
    static bool HasInstance() { return instance.Get() != nullptr || FindObjectOfType<T>() != nullptr; }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string text = status == 0 && name ? name.get() : typeid(T).name();
        const size_t colon = text.rfind("::");
        return colon == std::string::npos ? text : text.substr(colon + 2);
    }

    static inline Handle<T> instance;
};

} // namespace ng
