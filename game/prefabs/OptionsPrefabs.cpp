#include "game/prefabs/OptionsPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

namespace ng::Prefabs {

Canvas* OptionsWindow(Scene& scene, GameObject* parent, int sortingOrder) {
    Canvas* window = Window(scene, parent, OptionsWindowName, sortingOrder);
    Button* close = HudButton(scene, &window->gameObject(), OptionsCloseButton, Localization::Get("MenuClose"));
    close->AddListener([window = Handle<GameObject>(&window->gameObject())] {
        if (window) window->SetActive(false);
    });
    window->cancelButton = Handle<Button>(close);
    StackInMiddle(&window->gameObject());
    return window;
}

} // namespace ng::Prefabs
