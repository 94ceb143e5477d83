#pragma once
// Walks what the canvases of the active and the kept scenes show, in drawing order, for
// whoever needs the interface as it stands on screen: the gatherer that draws it and the
// pointer that hits it. Canvases go in sorting order (lowest first, ties in scene order);
// a canvas inside another is its own layer, by its own order, and only while everything
// above it is shown. Inside a layer a widget is entered before its children and left
// after them (an image goes under the children, a text over them).
//
// Its list of layers keeps its capacity, so walking a steady interface allocates nothing.

#include "engine/ui/RectLayout.h"

#include <vector>

namespace ng {

class Canvas;
class Engine;
class Scene;

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    // Everything entered until the next layer begins lies on this canvas.
    virtual void BeginLayer(const Canvas& /*canvas*/) {}
    virtual void Enter(const GameObject& widget, const ScreenRect& rect) = 0;
    virtual void Leave(const GameObject& widget, const ScreenRect& rect) = 0;
};

class UiWalk {
public:
    void Visit(Engine& engine, int surfaceWidth, int surfaceHeight, UiVisitor& visitor);
    // Pixels per reference pixel of the surface last walked.
    float Scale() const { return scale; }

private:
    struct Layer {
        const Canvas* canvas = nullptr;
        ScreenRect rect; // the canvas object's own rect
        int order = 0;
        int sequence = 0;
    };

    void FindRoots(const Scene& scene, int surfaceWidth, int surfaceHeight);
    void Walk(const GameObject& object, const ScreenRect& rect, UiVisitor& visitor, bool isLayerRoot);

    std::vector<Layer> layers; // reused each walk
    float scale = 1;
};

} // namespace ng
