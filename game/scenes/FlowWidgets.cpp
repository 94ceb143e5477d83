/*
 * Builds the widgets of the flow screens from the HUD prefabs, placed by an offset from the centre
 * of their parent, apart from the screen root and a bar's fill. Callers start with a Screen and
 * hang the other pieces below it; a Panel is a Group with an image, and a Bar is a Panel with a
 * second image inside. No state is kept here.
 */
#include "game/scenes/FlowWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

#include <utility>

namespace ng::FlowWidgets {

using Prefabs::HudPlaces::Centre;
using Prefabs::Place;

GameObject* Screen(Scene& scene, std::string_view name, Color backdrop) {
    GameObject* root = scene.CreateGameObject(std::string(name));
    root->AddComponent<Canvas>()->modal = true;
    root->AddComponent<Image>()->color = backdrop;
    return root;
}

GameObject* Group(Scene& scene, GameObject* parent, std::string_view name, UiPoint size, UiPoint offset) {
    GameObject* group = Prefabs::Widget(scene, parent, name);
    Place(group, Centre, size, offset);
    return group;
}

Text* Line(Scene& scene, GameObject* parent, std::string_view name, std::string text, float fontSize, UiPoint size, UiPoint offset,
           Color color) {
    Text* label = Prefabs::Label(scene, parent, name, std::move(text), fontSize);
    label->color = color;
    Place(&label->gameObject(), Centre, size, offset);
    return label;
}

Button* ActionButton(Scene& scene, GameObject* parent, std::string_view name, std::string_view term, UiPoint size, UiPoint offset) {
    Button* button = Prefabs::HudButton(scene, parent, name, Localization::Get(term));
    Place(&button->gameObject(), Centre, size, offset);
    return button;
}

Image* Panel(Scene& scene, GameObject* parent, std::string_view name, Color color, UiPoint size, UiPoint offset) {
    Image* panel = Group(scene, parent, name, size, offset)->AddComponent<Image>();
    panel->color = color;
    // Keeps the image out of pointer hits, so a button it overlaps can still be clicked.
    panel->raycastTarget = false;
    return panel;
}

// The fill is a child of the track and stretches with it, so only the track gets a size and
// offset. Callers show progress by raising fillAmount from 0.
Image* Bar(Scene& scene, GameObject* parent, std::string_view name, UiPoint size, UiPoint offset, Color fill) {
    Image* track = Panel(scene, parent, name, BarBack, size, offset);
    Image* bar = Prefabs::Widget(scene, &track->gameObject(), std::string(name) + "Fill")->AddComponent<Image>();
    bar->color = fill;
    bar->raycastTarget = false;
    bar->fillAmount = 0;
    bar->gameObject().AddComponent<RectLayout>()->Stretch(3);
    return bar;
}

} // namespace ng::FlowWidgets
