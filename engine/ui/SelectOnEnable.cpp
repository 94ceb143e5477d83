/*
 * OnEnable raises a flag and the next Update clears it before selecting, so each showing makes at
 * most one attempt.
 */
#include "engine/ui/SelectOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiEventSystem.h"

namespace ng {

void SelectOnEnable::Update() {
    if (!pending) return;
    pending = false;
    Selectable* chosen = control ? control.Get() : gameObject().GetComponent<Selectable>();
    if (UiEventSystem* ui = UiEventSystem::TryCurrent(); ui && chosen) ui->SetSelected(chosen);
}

} // namespace ng
