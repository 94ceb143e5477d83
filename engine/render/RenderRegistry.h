#pragma once
// The components of one kind (cameras, lights, mesh renderers, static meshes) that are
// enabled on active objects, oldest first: what the render system gathers each frame,
// instead of walking every object of the scenes and asking each component what it is.
// A kind joins by deriving from Registered<Kind>; it is listed between its OnEnable and
// its OnDisable, and a component freed without being switched off (its engine torn
// down) leaves the list all the same.

#include "engine/core/Component.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ng {

namespace RenderRegistryDetail {
inline uint64_t NextSequence() {
    static uint64_t made = 0;
    return ++made;
}
} // namespace RenderRegistryDetail

template <class Kind>
class Registered : public Component {
public:
    Registered() : sequence(RenderRegistryDetail::NextSequence()) {}
    ~Registered() override { Forget(); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    void OnEnable() override {
        std::vector<Registered*>& enabled = List();
        const auto at = std::upper_bound(enabled.begin(), enabled.end(), this,
                                         [](const Registered* a, const Registered* b) { return a->sequence < b->sequence; });
        enabled.insert(at, this);
    }
    void OnDisable() override { Forget(); }

    // Oldest first; entries are this base of each component, Self() the component.
    static const std::vector<Registered*>& Enabled() { return List(); }
    const Kind& Self() const { return static_cast<const Kind&>(*this); }

private:
    static std::vector<Registered*>& List() {
        static std::vector<Registered*> enabled;
        return enabled;
    }
    void Forget() { std::erase(List(), this); }

    uint64_t sequence;
};

} // namespace ng
