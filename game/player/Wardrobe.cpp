/*
 * Turns the wardrobe about the world's vertical over one second, plays its sound and ends the
 * interaction.
 */
#include "game/player/Wardrobe.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/tween/Tween.h"

namespace ng {

void Wardrobe::Clicked() {
    // The turn is added to the present pose, so a second tap would swing it further, from -90 to
    // -180.
    Tween::RotateAdd(gameObject(), {.amount = {0, static_cast<float>(angle), 0},
                                    .time = 1,
                                    .space = Space::World,
                                    .easeType = EaseType::easeInOutQuad});
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform("fx", transform(), 1, "cupboardOpen");
    InteractionEnd();
    gameObject().SetLayer(Layers::Default); // never tapped again
}

} // namespace ng
