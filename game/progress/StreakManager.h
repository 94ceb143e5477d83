#pragma once
// The daily streak of the menu: playing on consecutive days pays the daily reward each
// day and the weekly bonus on every seventh; a missed day starts the count again. The
// check runs once when the menu starts, and only online. A new reward makes the menu's
// streak icon blink until the player closes the streak window.

#include "engine/core/Handle.h"
#include "engine/platform/GameClock.h"
#include "game/core/CustomSingleton.h"

#include <string>

namespace ng {

class Image;
class Text;

class StreakManager : public CustomSingleton<StreakManager> {
public:
    static constexpr float BlinkSeconds = 0.5f;

    Handle<Text> streakCounterLabel;       // in the window
    Handle<Text> streakCounterLabelInMenu; // beside the menu's streak icon
    Handle<GameObject> streakWindow;
    Handle<Image> streakMenuIconImage;
    Handle<Text> rewardLabel;              // the coins paid today
    Handle<GameObject> labelSuccess;       // the check ran
    Handle<GameObject> labelFail;          // offline: it could not
    bool isBlinking = false;
    CivilDate lastTimePlayData;            // the day of the last paid reward
    std::string lastTimePlay;              // the same, as stored
    int streakCounter = 0;                 // consecutive days
    int lastLaunchDay = 0;                 // day of the year, from the key older builds kept
    double lastTimeCheck = 0;              // game seconds at the last blink

    void Start() override;
    void Update() override;

    void OpenWindow();
    void CloseWindow();

private:
    void RewardCheck();
    void MigrateLastLaunchDay(const CivilDate& today);
    // Pays the day that starts or continues the streak.
    void PayToday(const CivilDate& today);
    void ShowCounter();
    void ShowReward(int coins);
    void SetIconShown(bool shown);
};

} // namespace ng
