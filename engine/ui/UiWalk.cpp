/*
 * Visits the shown widgets of the active and the persistent scenes, canvas by canvas. FindRoots
 * queues the outermost canvases, Visit takes the lowest one pending, and Walk goes down its tree,
 * queueing nested canvases as layers of their own.
 */
#include "engine/ui/UiWalk.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace ng {

namespace {

bool Enabled(const Component* component) { return component && !component->IsDestroyed() && component->enabled(); }

// Counts a disabled canvas above as well, so a nested canvas is never a root and stays hidden
// along with its parent.
bool InsideCanvas(const GameObject& object) {
    for (const GameObject* at = object.Parent(); at; at = at->Parent()) {
        if (at->GetComponent<Canvas>()) return true;
    }
    return false;
}

// There to be seen: not destroyed, active with all its parents.
bool ShownOnScreen(const GameObject& object) { return !object.IsDestroyed() && object.activeInHierarchy(); }

} // namespace

void UiWalk::FindRoots(const Scene& scene, int surfaceWidth, int surfaceHeight) {
    for (const Canvas* canvas : Canvas::EnabledCanvases()) {
        const GameObject& object = canvas->gameObject();
        if (&object.scene() != &scene || !ShownOnScreen(object) || canvas->IsDestroyed() || InsideCanvas(object)) continue;
        layers.push_back({canvas, ScreenRectOf(object, surfaceWidth, surfaceHeight), canvas->sortingOrder,
                          static_cast<int>(layers.size())});
    }
}

void UiWalk::Walk(const GameObject& object, const ScreenRect& rect, UiVisitor& visitor, bool isLayerRoot) {
    if (!isLayerRoot) {
        if (const Canvas* nested = object.GetComponent<Canvas>()) {
            // Its own layer, walked after this one in its own order.
            if (Enabled(nested)) layers.push_back({nested, rect, nested->sortingOrder, static_cast<int>(layers.size())});
            // Returns for a disabled nested canvas too, which hides everything under it.
            return;
        }
    }
    visitor.Enter(object, rect);
    // Enter and Leave bracket the children, whose rects are laid out inside this one.
    for (const GameObject* child : object.Children()) {
        if (!ShownOnScreen(*child)) continue;
        Walk(*child, LayoutRect(rect, child->GetComponent<RectLayout>(), scale), visitor, false);
    }
    visitor.Leave(object, rect);
}

void UiWalk::Visit(Engine& engine, int surfaceWidth, int surfaceHeight, UiVisitor& visitor) {
    layers.clear();
    scale = UiScale(surfaceHeight);
    FindRoots(engine.ActiveScene(), surfaceWidth, surfaceHeight);
    FindRoots(engine.PersistentScene(), surfaceWidth, surfaceHeight);

    // Walk the lowest pending layer each time; walking a layer can add nested ones.
    // Insertion into the pending part keeps it sorted without a buffer.
    const auto before = [](const Layer& a, const Layer& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; };
    // Layers before this index are done and never reordered. A nested canvas of order 0 found in a
    // parent of order 5 is therefore walked after that parent, but ahead of a pending layer of
    // order 7.
    size_t walked = 0;
    while (walked < layers.size()) {
        for (size_t i = walked + 1; i < layers.size(); ++i) {
            for (size_t j = i; j > walked && before(layers[j], layers[j - 1]); --j) std::swap(layers[j], layers[j - 1]);
        }
        // A copy, because Walk may add to layers and move its storage while this one is in use.
        const Layer layer = layers[walked++];
        visitor.BeginLayer(*layer.canvas);
        Walk(layer.canvas->gameObject(), layer.rect, visitor, true);
    }
}

} // namespace ng
