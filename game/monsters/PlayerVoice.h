#pragma once
// The player's own voice, from the eight sources whose clips the level's set-up chose by
// character (EnemyManager's `sours`): a scream when the monster catches him, panting when
// a sprint runs out, a gasp when a chase starts and a sigh once he has got away. Each of
// those moments has two sources, used in turn, so a repeat does not sound the same.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <vector>

namespace ng {

class FirstPersonController;
class SoundSource;

class PlayerVoice : public Component {
public:
    // Each moment's first source in `sours`; the one after it is its other take.
    enum class Moment { Caught = 0, Exhausted = 2, Startled = 4, Relieved = 6 };
    static constexpr size_t Sources = 8;
    // A lost chase gets its sigh only if no catch follows at once (a chase that ends in a
    // catch reports its end first).
    static constexpr float ReliefDelaySeconds = 0.8f;

    std::vector<SoundSource*> sours;
    Handle<FirstPersonController> controller; // whose "Run" ending is a sprint running out; the player's when unset

    void Say(Moment moment);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine SighOnceSafe();

    std::array<bool, Sources / 2> secondTake{};
    RoutineHandle relief;
    bool wasRunning = false;
    bool caught = false; // from the catch until a revive: he has other things to say
};

} // namespace ng
