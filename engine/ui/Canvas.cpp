#include "engine/ui/Canvas.h"

#include <algorithm>

namespace ng {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint64_t NextSequence() {
    static uint64_t made = 0;
    return ++made;
}

} // namespace

Canvas::Canvas() : sequence(NextSequence()) {}

// A canvas freed without being switched off first (its engine torn down) must not stay listed.
Canvas::~Canvas() { Forget(); }

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = Registry();
    const auto at = std::upper_bound(canvases.begin(), canvases.end(), this,
                                     [](const Canvas* a, const Canvas* b) { return a->sequence < b->sequence; });
    canvases.insert(at, this);
}

void Canvas::OnDisable() { Forget(); }

void Canvas::Forget() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Registry(); }

} // namespace ng
