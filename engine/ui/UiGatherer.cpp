#include "engine/ui/UiGatherer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ng {

namespace {

bool Enabled(const Component* component) { return component && !component->IsDestroyed() && component->enabled(); }

Color Tinted(const Image& image) {
    const Selectable* control = image.tintedBy.Get();
    if (!control || control->IsDestroyed()) return image.color;
    const Color tint = control->Tint();
    const auto channel = [](float value, float by) { return std::clamp(value * by, 0.0f, 1.0f); };
    return {channel(image.color.r, tint.r), channel(image.color.g, tint.g), channel(image.color.b, tint.b),
            channel(image.color.a, tint.a)};
}

} // namespace

void UiGatherer::Enter(const GameObject& object, const ScreenRect& rect) {
    const Image* image = object.GetComponent<Image>();
    if (!Enabled(image) || image->color.a <= 0) return;
    UiDraw draw;
    draw.kind = image->sprite == "crosshair" ? UiDrawKind::Cross : UiDrawKind::Quad;
    draw.x = rect.x;
    draw.y = rect.y;
    draw.width = draw.kind == UiDrawKind::Quad ? rect.width * std::clamp(image->fillAmount, 0.0f, 1.0f) : rect.width;
    draw.height = rect.height;
    draw.color = Tinted(*image);
    if (draw.width > 0 && draw.height > 0 && draw.color.a > 0) target->ui.push_back(draw);
}

void UiGatherer::Leave(const GameObject& object, const ScreenRect& rect) {
    const Text* text = object.GetComponent<Text>();
    if (!text || !text->IsShown()) return;
    UiDraw draw;
    draw.kind = UiDrawKind::Text;
    draw.x = rect.x;
    draw.y = rect.y;
    draw.width = rect.width;
    draw.height = rect.height;
    draw.color = text->color;
    draw.text = &text->text;
    draw.fontSize = text->fontSize * walk.Scale();
    draw.align = text->align;
    target->ui.push_back(draw);
}

void UiGatherer::GatherUi(Engine& engine, RenderFrame& frame) {
    target = &frame;
    walk.Visit(engine, frame.surfaceWidth, frame.surfaceHeight, *this);
    target = nullptr;
}

} // namespace ng
