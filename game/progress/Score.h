#pragma once
// The results screen after an escape: shows the escape time and the best time (or the
// endless score and best), pays the run's coins (twice as many on the first win of the
// day), unlocks the Hospital on the first win while it is not owned, shows the run's
// monster, and counts the coins up. A video can double the coins once per visit.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>

namespace ng {

class GameObject;
class Image;
class ProgressBar;
class Text;

class Score : public Component {
public:
    static constexpr int LaterEnemyCount = 10; // Witch to Eye

    Handle<GameObject> normalPanel, endlessPanel;
    Handle<Text> currentTime, bestTimeLabel;
    Handle<Text> endlessScore, endlessBestScore;
    Handle<GameObject> doubleYourScore;
    Handle<GameObject> mansionBackground, hospitalBackground;
    Handle<GameObject> enemyDaruro, enemyCharlie, enemyDog;
    Handle<Image> enemyCharlieImage; // switched off when a later monster's picture is used
    std::array<Handle<GameObject>, LaterEnemyCount> Enemys; // by enemy value minus 6
    Handle<GameObject> hospitalUnlockedPanel;
    Handle<ProgressBar> progressBar;
    Handle<GameObject> firstWinLabel; // shown when the first win of the day doubled the coins
    Handle<GameObject> newBestLabel;  // shown when the run set a new best

    // What the visit worked out; read them once the screen has been created.
    float bestTime = 0;          // seconds
    int baseCoins = 0;
    int firstWinMultiplier = 1;  // 2 on the first win of the day
    int coinsEarned = 0;
    int coinsTotal = 0;          // the balance after the payment
    bool newBest = false;        // the run beat the stored best time or endless score
    bool hospitalUnlocked = false;
    bool videoRequested = false;

    void Awake() override;

    void PlayAgain();
    void BackToMenu();
    void GoToStore();
    void ContinueToHospital();
    // The double-coins button: one video per visit pays the run's coins once more.
    void WatchAVideo();

    // 2 on the first win of the day (and records the day), else 1. Only the day of the
    // year is compared, not the year.
    static int IsTheFirstWinOfTheDay();
    // Minutes and seconds of a duration, "mm:ss"; whole hours are left out.
    static std::string FormatTime(float seconds);

private:
    void ShowEnemy();
    void ShowEndlessScore();
    void ShowTimes(const std::string& bestTimeKey);
    void PayCoins(bool sandbox);
    void UnlockHospital();
    void OnDoubleCoinsVideo(bool watched);
};

} // namespace ng
