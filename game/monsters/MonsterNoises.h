#pragma once
// The steps of the monster the level's set-up switched on, from the step sources it gave
// that monster's clip (EnemyManager's `enemysound`): one at every stride the monster
// walks, heard only while it walks the player's floor. The sources sit on one holder that
// rides with the monster from the start, so every step comes from where the monster is.
// Sources without a clip stay silent, so a monster the set-up gave nothing makes none.
// The monster's voice is EnemySounds' to play.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace ng {

class FloorManager;
class SoundSource;

class MonsterNoises : public Component {
public:
    static constexpr float StrideMetres = 1.1f;     // walked between two footsteps
    static constexpr float LongestStepMetres = 2.5f; // moved in one frame: more is a warp, not walking

    std::vector<SoundSource*> steps; // the step sources
    Handle<GameObject> monster;      // the switched-on monster, found at start when unset

    void Start() override;
    void Update() override;

private:
    // The next source of the list that holds a clip, taking turns; nullptr when none does.
    static SoundSource* NextWithClip(const std::vector<SoundSource*>& sources, size_t& turn);

    Handle<FloorManager> floors;
    Vector3 lastPosition;
    float walked = 0;
    size_t stepTurn = 0;
};

} // namespace ng
