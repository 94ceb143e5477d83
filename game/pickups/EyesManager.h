#pragma once
// The level's eye stock: which placed eyes stay in the level (spread over the floors), how
// many eyes the player holds, and adding and spending them. Counts are per level; only the
// run facts in GameSession outlive the scene.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <vector>

namespace ng {

class Text;

class EyesManager : public CustomSingleton<EyesManager> {
public:
    static constexpr int FloorCount = 3;
    static constexpr float ResetDelay = 1.0f; // seconds after the start

    int32_t eyesAvailable = 0;
    int32_t eyesToCollect = 12; // placed eyes kept in the level
    int32_t eyesCollected = 0;
    bool firstUseOfEye = true;
    int32_t eyesCounter = 0;     // eyes spent in this level
    Handle<Text> counterText;    // reset to "0" with the stock one second after the start

    int32_t GetAvailableEyes() const { return eyesAvailable; }
    void UseEye();
    void ExtraEyesEffect();
    // A watched video gives three eyes (the more-eyes offer).
    void AddRewardedEyes();
    void AddRewardedEyes2();

    void Awake() override;
    void Start() override;

private:
    void PlaceEyes();
    void AddEye();
    void PlayEyeSound(float volume);
    Routine ResetStock();
    bool allEyesAnnounced = false;
};

} // namespace ng
