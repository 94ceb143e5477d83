#pragma once
// The custom monster's recorded voice in place of the built-in one: the recording joins
// its sound group at start and repeats by the same rules as EnemySounds, more often.
// Switched on by EnemySounds when the custom monster has a recording; idle otherwise.

#include "engine/core/Component.h"
#include "game/monsters/EnemySoundRules.h"

#include <string>

namespace ng {

class Transform;

class EnemyCustomSounds : public Component {
public:
    static constexpr std::string_view VariationName = "customSound";

    std::string soundGroupName = "CustomDaruro";
    float interval = 3.3f;        // seconds between two voice plays
    Transform* enemyT = nullptr;  // the current monster's eyes, found at start
    Transform* playerT = nullptr; // the player's heart, found at start
    bool isActive = false;

    void Start() override;
    void Update() override;

private:
    EnemySoundRules rules;
    bool customVoice = false; // the custom monster with its recording: otherwise this does nothing
};

} // namespace ng
