#pragma once
// What the monster's voice components share: the voice repeated at a fixed interval while
// the monster is on the player's floor, the player's heavy breathing and the quick blink
// of the chase warning while it is close, and the voice line the HUD reads.

#include "engine/core/Handle.h"

#include <string>
#include <string_view>

namespace ng {

class Blink;
class FloorManager;
class Transform;

struct EnemySoundRules {
    static constexpr float BreathSeconds = 2;        // between two breaths
    static constexpr float CloseBlinkSeconds = 0.25f; // the warning's blink with the monster close
    static constexpr float FarBlinkSeconds = 0.5f;
    static constexpr std::string_view BreathGroup = "breathe";

    double lastMonsterSoundStart = 0; // game time
    double lastBreathSoundStart = 0;  // game time
    Handle<Blink> blink;              // the HUD's chase warning, found at start when the level has one
    std::string voiceLine;            // what the voice says on the HUD and in the captions

    // Finds the chase warning.
    void Start();
    // One frame of an awake monster: silent unless `enemyT` is on the player's floor.
    void Update(std::string_view group, float interval, Transform& enemyT, Transform* playerT);

    // Plays the voice group at the monster, following it, and posts the line it says.
    void PlayVoice(std::string_view group, Transform& enemyT) const;
};

} // namespace ng
