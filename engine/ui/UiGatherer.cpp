#include "engine/ui/UiGatherer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace ng {

namespace {

bool Shown(const GameObject& object) { return !object.IsDestroyed() && object.activeInHierarchy(); }

bool Enabled(const Component* component) { return component && !component->IsDestroyed() && component->enabled(); }

bool InsideCanvas(const GameObject& object) {
    for (const GameObject* at = object.Parent(); at; at = at->Parent()) {
        if (at->GetComponent<Canvas>()) return true;
    }
    return false;
}

} // namespace

void UiGatherer::FindRoots(const Scene& scene, const RenderFrame& frame) {
    for (const auto& object : scene.Objects()) {
        if (!Shown(*object)) continue;
        const Canvas* canvas = object->GetComponent<Canvas>();
        if (!Enabled(canvas) || InsideCanvas(*object)) continue;
        layers.push_back({object.get(), ScreenRectOf(*object, frame.surfaceWidth, frame.surfaceHeight), canvas->sortingOrder,
                          static_cast<int>(layers.size())});
    }
}

void UiGatherer::EmitImage(const GameObject& object, const ScreenRect& rect, RenderFrame& frame) {
    if (const Image* image = object.GetComponent<Image>(); Enabled(image) && image->color.a > 0) {
        UiDraw draw;
        draw.kind = image->sprite == "crosshair" ? UiDrawKind::Cross : UiDrawKind::Quad;
        draw.x = rect.x;
        draw.y = rect.y;
        draw.width = draw.kind == UiDrawKind::Quad ? rect.width * std::clamp(image->fillAmount, 0.0f, 1.0f) : rect.width;
        draw.height = rect.height;
        draw.color = image->color;
        if (draw.width > 0 && draw.height > 0) frame.ui.push_back(draw);
    }
}

void UiGatherer::EmitText(const GameObject& object, const ScreenRect& rect, RenderFrame& frame) {
    if (const Text* text = object.GetComponent<Text>(); text && text->IsShown()) {
        UiDraw draw;
        draw.kind = UiDrawKind::Text;
        draw.x = rect.x;
        draw.y = rect.y;
        draw.width = rect.width;
        draw.height = rect.height;
        draw.color = text->color;
        draw.text = &text->text;
        draw.fontSize = text->fontSize * scale;
        draw.align = text->align;
        frame.ui.push_back(draw);
    }
}

void UiGatherer::Walk(const GameObject& object, const ScreenRect& rect, RenderFrame& frame, bool isLayerRoot) {
    if (!isLayerRoot) {
        if (const Canvas* nested = object.GetComponent<Canvas>()) {
            // Its own layer, drawn after this one in its own order.
            if (Enabled(nested)) layers.push_back({&object, rect, nested->sortingOrder, static_cast<int>(layers.size())});
            return;
        }
    }
    EmitImage(object, rect, frame);
    for (const GameObject* child : object.Children()) {
        if (!Shown(*child)) continue;
        Walk(*child, LayoutRect(rect, child->GetComponent<RectLayout>(), scale), frame, false);
    }
    EmitText(object, rect, frame);
}

void UiGatherer::GatherUi(Engine& engine, RenderFrame& frame) {
    layers.clear();
    scale = UiScale(frame.surfaceHeight);
    FindRoots(engine.ActiveScene(), frame);
    FindRoots(engine.PersistentScene(), frame);

    // Draw the lowest pending layer each time; walking a layer can add nested ones.
    // Insertion into the pending part keeps it sorted without a buffer.
    const auto before = [](const Layer& a, const Layer& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; };
    drawn = 0;
    while (drawn < layers.size()) {
        for (size_t i = drawn + 1; i < layers.size(); ++i) {
            for (size_t j = i; j > drawn && before(layers[j], layers[j - 1]); --j) std::swap(layers[j], layers[j - 1]);
        }
        const Layer layer = layers[drawn++];
        Walk(*layer.object, layer.rect, frame, true);
    }
}

} // namespace ng
