/*
 * Turns the canvas walk into a flat list of draws on the frame. GatherUi points target at the
 * frame for the length of one walk; Enter adds a widget's image before its children and Leave its
 * text after them, so list order is drawing order.
 */
#include "engine/ui/UiGatherer.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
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
    // Held to 0..1, so a tint can brighten only up to full: 0.8 times 1.5 gives 1, not 1.2.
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
    // A quad 200 wide with a fill of 0.25 is drawn 50 wide from the same left edge; a cross
    // ignores the fill.
    draw.width = draw.kind == UiDrawKind::Quad ? rect.width * std::clamp(image->fillAmount, 0.0f, 1.0f) : rect.width;
    draw.height = rect.height;
    draw.color = Tinted(*image);
    // An empty fill or a tint faded to nothing adds no draw.
    if (draw.width > 0 && draw.height > 0 && draw.color.a > 0) target->ui.push_back(draw);
}

void UiGatherer::Leave(const GameObject& object, const ScreenRect& rect) {
    const Text* text = object.GetComponent<Text>();
    if (!text || !text->IsShown() || text->color.a <= 0) return;
    UiDraw draw;
    draw.kind = UiDrawKind::Text;
    draw.x = rect.x;
    draw.y = rect.y;
    draw.width = rect.width;
    draw.height = rect.height;
    draw.color = text->color;
    // Points at the component's own string, so the draw relies on that text staying alive and
    // unchanged while it is used.
    draw.text = &text->text;
    draw.align = text->align;
    const float scale = walk.Scale();
    TextStyle style;
    // Font sizes follow the same scale as the walk's rects, so text and boxes grow together.
    style.fontSize = text->fontSize * scale;
    style.minFontSize = text->minFontSize * scale;
    style.lineSpacing = text->lineSpacing;
    style.wrap = text->wrap;
    style.bestFit = text->bestFit;
    style.align = text->align;
    style.verticalAlign = text->verticalAlign;
    std::vector<UiTextLine>& lines = target->textLines;
    // All texts share one line list, and each draw keeps its range: with 5 lines there already and
    // 2 added, firstLine is 5 and lineCount 2.
    draw.firstLine = static_cast<uint32_t>(lines.size());
    draw.fontSize = static_cast<float>(LayOutText(font, text->text, {rect.x, rect.y, rect.width, rect.height}, style, lines));
    draw.lineCount = static_cast<uint32_t>(lines.size()) - draw.firstLine;
    target->ui.push_back(draw);
}

UiGatherer::UiGatherer(const std::string& fontPath) : font(Font::Load(fontPath)) {}

void UiGatherer::GatherUi(Engine& engine, RenderFrame& frame) {
    target = &frame;
    frame.textLines.clear(); // they belong to the interface draws gathered here
    walk.Visit(engine, frame.surfaceWidth, frame.surfaceHeight, *this);
    target = nullptr;
}

} // namespace ng
