#pragma once
// The monster is heard before it is seen: its voice repeats at a fixed interval while it
// is on the player's floor, the player breathes heavily and the chase warning blinks
// faster while it is close, and looking through its eyes plays the voice at once (and
// cuts it off when the look ends). The voice and its interval follow the monster
// object's name. For the custom monster with a recorded voice, EnemyCustomSounds takes
// over.

#include "engine/core/Component.h"
#include "game/monsters/EnemySoundRules.h"

#include <string>

namespace ng {

class EnemyCustomSounds;
class Transform;

class EnemySounds : public Component {
public:
    std::string soundVariationName; // the audio group of the monster's voice; empty: none
    float interval = 0;             // seconds between two voice plays
    Transform* playerT = nullptr;   // the player's heart, found at start
    EnemyCustomSounds* enemyCustomSounds = nullptr; // set by the prefab on the monster that may wear the custom voice
    Transform* enemyT = nullptr;    // where the voice plays: the monster's eyes
    bool isActive = false;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnVisionChanged(bool on);

    EnemySoundRules rules;
};

} // namespace ng
