/*
 * Tabs and shoulder buttons both end in Show, which keeps the index and sets every page and tab
 * from it, so exactly one entry is chosen. Start wires the tabs and then calls Show to bring the
 * pages in line with that index.
 */
#include "game/frontend/OptionsPages.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/KeyBindings.h"

namespace ng {

void OptionsPages::Start() {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (Button* tab = pages[static_cast<size_t>(i)].tab.Get()) {
            // The index is copied into the listener, so each tab keeps its own number; the handle
            // covers a tab that outlives this component.
            tab->AddListener([alive = Handle<OptionsPages>(this), i] {
                if (OptionsPages* self = alive.Get()) self->Show(i);
            });
        }
    }
    Show(showing);
}

void OptionsPages::Update() {
    const int count = static_cast<int>(pages.size());
    // An empty list has to leave here, as the modulo below would divide by zero.
    if (count == 0 || KeyBindings::WaitingForKey()) return; // the shoulders are no key to bind either
    if (Input::GetKeyDown(KeyCode::JoystickRightBumper)) Show((showing + 1) % count);
    // Adding count keeps the left side from going negative: with 3 pages, going left from 0 gives
    // (0 + 3 - 1) % 3 = 2.
    if (Input::GetKeyDown(KeyCode::JoystickLeftBumper)) Show((showing + count - 1) % count);
}

void OptionsPages::Show(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    showing = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const Page& entry = pages[static_cast<size_t>(i)];
        if (GameObject* page = entry.page.Get()) page->SetActive(i == index);
        Button* tab = entry.tab.Get();
        if (Image* backdrop = tab ? tab->gameObject().GetComponent<Image>() : nullptr) backdrop->color = i == index ? chosenTabColor : tabColor;
    }
}

} // namespace ng
