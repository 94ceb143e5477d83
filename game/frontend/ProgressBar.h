#pragma once
// The coins counter of the results and game-over screens: counts the coins earned up
// from 0, then hints at what the balance can unlock in the store.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace ng {

class Text;
class GameObject;

class ProgressBar : public Component {
public:
    Handle<Text> progressBarLabel;
    Handle<Text> progressBarUnlockNewFeatures;
    Handle<GameObject> goToStoreButton;
    Handle<Text> onlyCoinsLeftLabel;   // its term takes the parameter "coins"
    Handle<GameObject> youCanUnlockLabel;
    std::string onlyCoinsLeftTerm = "OnlyCoinsLeft";
    float stepSeconds = 0.05f;
    int coins = 0;
    int coinsAvailable = 0;

    void UpdateProgressBar(int c, int coinsA, bool showLabel);

    // Steps of the count-up for an amount (the label shows each of 0..steps).
    static int CountUpSteps(int amount);
    // The cost of the next unlock the hint is about, 0 when no hint is due.
    static int NextUnlockCost();

private:
    Routine CountUp(bool showLabel);
    Routine BlinkUnlock();
    void ShowCoinsLeft(int left);
};

} // namespace ng
