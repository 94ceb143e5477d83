#pragma once
// The noises of the monster the level's set-up switched on, from the sound sources it
// gave that monster's clips (EnemyManager's `enemysound` and `enemysound2`): a footstep
// at every stride the monster walks, from its step source, and once it is awake a call
// every few seconds, from its call sources in turn. The sources sit on one holder that
// rides with the monster from the start, so every noise comes from where the monster is.
// Sources without a clip stay silent, so a monster the set-up gave nothing makes none.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <random>
#include <vector>

namespace ng {

class SoundSource;

class MonsterNoises : public Component {
public:
    static constexpr float StrideMetres = 1.1f;     // walked between two footsteps
    static constexpr float LongestStepMetres = 2.5f; // moved in one frame: more is a warp, not walking
    static constexpr float FirstCallSeconds = 1.5f;  // after waking up
    static constexpr float CallSeconds = 7;          // between calls, give or take CallSpread
    static constexpr float CallSpread = 2.5f;

    std::vector<SoundSource*> steps; // the step sources
    std::vector<SoundSource*> calls; // the call sources
    Handle<GameObject> monster;      // the switched-on monster, found at start when unset

    bool IsAwake() const { return awake; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The next source of the list that holds a clip, taking turns; nullptr when none does.
    static SoundSource* NextWithClip(const std::vector<SoundSource*>& sources, size_t& turn);
    void ScheduleCall(float seconds);

    std::minstd_rand spread; // its own, so the noises never shift the level's random rolls
    Vector3 lastPosition;
    float walked = 0;
    double nextCallAt = 0;
    size_t stepTurn = 0;
    size_t callTurn = 0;
    bool awake = false;
};

} // namespace ng
