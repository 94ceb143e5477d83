/*
 * Reads the interaction's aimed object every late update and sets the cross's colour and the dot's
 * visibility from it.
 */
#include "game/frontend/CrosshairAim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/player/InteractionManager.h"

namespace ng {

void CrosshairAim::Start() {
    if (!interaction) interaction = Handle<InteractionManager>(FindObjectOfType<InteractionManager>());
}

void CrosshairAim::LateUpdate() {
    const InteractionManager* manager = interaction.Get();
    // Without a manager nothing counts as within reach.
    const bool inReach = manager && manager->AimedObject();
    if (Image* image = cross.Get()) image->color = inReach ? AimColor : IdleColor;
    // SetActive is called only when the state differs.
    if (GameObject* mark = dot.Get(); mark && mark->activeSelf() != inReach) mark->SetActive(inReach);
}

} // namespace ng
