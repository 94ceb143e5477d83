/*
 * Settles a won run in one pass through Awake: it picks the pictures, works out baseCoins for the
 * mode, pays, unlocks the Hospital and hands the totals to the progress bar. The order matters,
 * since ShowEndlessScore or the ShowTimes branch must set baseCoins and newBest before PayCoins
 * and the labels use them. GameSession supplies the run's data, while the stores keep the bests,
 * the day of the last win and the balance. A watched video comes back later and pays coinsEarned a
 * second time.
 */
#include "game/progress/Score.h"

#include "engine/core/GameObject.h"
#include "engine/platform/GameClock.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Storage.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/CoinBalance.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameConfig.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"
#include "game/frontend/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ng {

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Handle<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string Name(auto value) { return std::string(ToString(value)); }

// Relies on the values from Witch to Eye being consecutive. Awake subtracts Witch from them to
// index Enemys, so this range and LaterEnemyCount must change together.
bool IsLaterEnemy(Enemy enemy) {
    const auto value = static_cast<int32_t>(enemy);
    return value >= static_cast<int32_t>(Enemy::Witch) && value <= static_cast<int32_t>(Enemy::Eye);
}

// Whether the Hospital is owned, from the session when the menu has read it, else from
// its stored flag: a player who bought it must not be told again that a win unlocked it.
bool OwnsHospital() {
    // Only a stored 1 counts as owned. The answer is kept in the session, so the store is read
    // just for the first question.
    if (!GameSession::ownsHospital) {
        GameSession::ownsHospital = Storage::Current().Obscured().GetInt(ObscuredKeys::HospitalLevel, 0) == 1;
    }
    return *GameSession::ownsHospital;
}

} // namespace

std::string Score::FormatTime(float seconds) {
    // Negative times count as zero and fractions are dropped: 75.9 becomes 75, written "01:15".
    // For 3725 the 62 minutes wrap to 2, giving "02:05".
    const auto whole = static_cast<long long>(std::floor(std::max(0.0f, seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    return text;
}

int Score::IsTheFirstWinOfTheDay() {
    const int today = GameClock::Today().DayOfYear();
    // Asking uses up the bonus: the first call of a day records it and returns 2, and the next one
    // returns 1. Call it only when coins are really being paid.
    if (GameSession::CurrentDay() == today) return 1;
    GameSession::currentDay = today;
    Storage::Current().Preferences().SetInt(PreferenceKeys::LastWinDay, today);
    return 2;
}

void Score::Awake() {
    const Enemy enemy = GameSession::enemy;
    if (IsLaterEnemy(enemy)) {
        // Witch lands in slot 0, the enemy after it in slot 1, and so on.
        Show(Enemys[static_cast<size_t>(static_cast<int32_t>(enemy) - static_cast<int32_t>(Enemy::Witch))], true);
        if (enemyCharlieImage) enemyCharlieImage->SetEnabled(false);
    }
    // The results file every run under the Mansion: its best times and its analytics.
    GameSession::level = Level::Mansion;
    CustomEvents::SendEvent("Level finished", {"Reason", std::string("Win"), "Enemy", Name(enemy), "Level", Name(GameSession::level),
                                               "Difficulty", Name(GameSession::difficulty), "Mode", Name(GameSession::mode),
                                               "Game duration", static_cast<int32_t>(GameSession::runTime), "Eyes used",
                                               GameSession::eyeUsedThisRun});
    Show(mansionBackground, true);
    Show(hospitalBackground, false);
    ShowEnemy();

    const Difficulty difficulty = GameSession::difficulty;
    // A difficulty without a bag count gives 0, which PayCoins takes as nothing to pay.
    const int bagsToCollect = GameConfig::GetBagsToCollect(difficulty).value_or(0);
    const bool sandbox = enemy == Enemy::Sandbox;
    if (!sandbox && GameSession::mode == Mode::ENDLESS) {
        ShowEndlessScore();
    } else {
        baseCoins = bagsToCollect;
        // With 8 bags and a counter of 3 this gives 24; a counter of 0 leaves nothing to pay.
        if (!sandbox && GameSession::mode == Mode::HALLOWEEN) baseCoins *= GameSession::pumpkinCounter;
        // Sandbox runs have a best time of their own; runs against the other enemies share the one
        // kept under Daruro.
        ShowTimes(PreferenceKeys::BestTimeKey(difficulty, Level::Mansion, sandbox ? Enemy::Sandbox : Enemy::Daruro).value_or(""));
    }
    PayCoins(sandbox);
    Show(firstWinLabel, firstWinMultiplier == 2);
    Show(newBestLabel, newBest);
    // Must follow PayCoins, which may show the double-coins button that a fresh unlock hides
    // again.
    UnlockHospital();
    if (progressBar) progressBar->UpdateProgressBar(coinsEarned, coinsTotal, !hospitalUnlocked);
    // Reset last, because ShowEnemy reads the session's enemy and not the local copy.
    GameSession::enemy = Enemy::Charlie;
}

void Score::ShowEnemy() {
    const Enemy enemy = GameSession::enemy;
    const bool daruro = enemy == Enemy::Daruro || enemy == Enemy::Custom;
    Show(enemyDaruro, daruro);
    Show(enemyCharlie, enemy == Enemy::Charlie);
    Show(enemyDog, enemy == Enemy::Dog);
}

void Score::ShowEndlessScore() {
    Show(endlessPanel, true);
    Show(normalPanel, false);
    const int bags = GameSession::bagsCollectedThisRun;
    const std::string moneyBags = " " + Localization::Get("MoneyBags");
    Write(endlessScore, Localization::Get("YourScore") + ": " + std::to_string(bags) + moneyBags);
    PreferenceStore& preferences = Storage::Current().Preferences();
    int best = SettingRanges::Count.Read(PreferenceKeys::EndlessBestScore, PreferenceDefaults::EndlessBestScore);
    // Equalling the best changes nothing and does not count as a new one.
    if (best < bags) {
        best = bags;
        preferences.SetInt(PreferenceKeys::EndlessBestScore, best);
        newBest = true;
    }
    Write(endlessBestScore, Localization::Get("YourBestScore") + ": " + std::to_string(best) + moneyBags);
    // Integer division rounds down: 7 bags give 3 coins, and a single bag gives none.
    baseCoins = bags / 2;
}

void Score::ShowTimes(const std::string& bestTimeKey) {
    Show(normalPanel, true);
    Show(endlessPanel, false);
    const float runTime = GameSession::runTime;
    Write(currentTime, Localization::Format("YouEscapedIn", {{"time", FormatTime(runTime)}}));
    bestTime = PreferenceDefaults::BestTime;
    // An empty key means there is no record to compare with: the default time is shown and nothing
    // is stored.
    if (!bestTimeKey.empty()) {
        PreferenceStore& preferences = Storage::Current().Preferences();
        bestTime = SettingRanges::BestTime.Read(bestTimeKey, PreferenceDefaults::BestTime);
        // Lower is better here, the reverse of the endless score.
        if (bestTime > runTime) {
            preferences.SetFloat(bestTimeKey, runTime);
            bestTime = runTime;
            newBest = true;
        }
    }
    Write(bestTimeLabel, Localization::Get("YouEscapedInBestTime") + " " + FormatTime(bestTime));
}

void Score::PayCoins(bool sandbox) {
    coinsTotal = CoinBalance::Load();
    // Leaving before IsTheFirstWinOfTheDay is asked keeps the day's bonus for a later win that
    // does pay.
    if (baseCoins <= 0) {
        Show(doubleYourScore, false);
        return;
    }
    if (sandbox) {
        firstWinMultiplier = 1;
        // Sandbox pays half, rounded down, and does not touch the day's bonus: 15 bags give 7
        // coins.
        coinsEarned = baseCoins / 2;
    } else {
        firstWinMultiplier = IsTheFirstWinOfTheDay();
        // A base of 20 pays 40 on the first win of the day and 20 afterwards.
        coinsEarned = firstWinMultiplier * baseCoins;
    }
    coinsTotal = SettingRanges::Coins.Add(coinsTotal, coinsEarned);
    CoinBalance::Save(coinsTotal);
    CustomEvents::SendEvent("Coins", {"Earned", coinsEarned});
    Trace("paid " + std::to_string(coinsEarned) + " coins, balance " + std::to_string(coinsTotal));
    Show(doubleYourScore, AdsManager::Instance()->IsRewardedAdAvailable());
}

void Score::UnlockHospital() {
    // An owned Hospital leaves hospitalUnlocked false, so Awake passes true as the progress bar's
    // last argument.
    if (OwnsHospital()) return;
    GameSession::ownsHospital = true;
    Storage::Current().Obscured().SetInt(ObscuredKeys::HospitalLevel, 1);
    hospitalUnlocked = true;
    Show(hospitalUnlockedPanel, true);
    Show(doubleYourScore, false);
    Trace("the Hospital is unlocked");
}

void Score::WatchAVideo() {
    if (videoRequested) return;
    videoRequested = true;
    AdsManager* ads = AdsManager::Instance();
    if (!ads->IsRewardedAdAvailable()) return;
    // The screen may be gone when the video ends; the handle then yields null and no coins are
    // added.
    ads->ShowRewardedAd([alive = Handle<Score>(this)](bool watched) {
        if (Score* self = alive.Get()) self->OnDoubleCoinsVideo(watched);
    });
}

void Score::OnDoubleCoinsVideo(bool watched) {
    Show(doubleYourScore, false);
    if (!watched) {
        videoRequested = false;
        return;
    }
    // The amount already includes the first-win bonus: a base of 20 that earned 40 adds 40 more,
    // and the bar is given 80. videoRequested stays set, so WatchAVideo cannot start another.
    coinsTotal = SettingRanges::Coins.Add(coinsTotal, coinsEarned);
    CoinBalance::Save(coinsTotal);
    CustomEvents::SendEvent("Coins", {"Earned", coinsEarned});
    Trace("the video doubled the coins, balance " + std::to_string(coinsTotal));
    if (progressBar) progressBar->UpdateProgressBar(2 * coinsEarned, coinsTotal, true);
}

void Score::PlayAgain() { SceneManager::Current().LoadScene("Loading"); }

void Score::BackToMenu() { SceneManager::Current().LoadScene("MenuLoader"); }

void Score::GoToStore() {
    GameSession::openStoreOnMenu = true;
    SceneManager::Current().LoadScene("MenuLoader");
}

void Score::ContinueToHospital() {
    GameSession::level = Level::Hospital;
    GameSession::fromLevel = false;
    SceneManager::Current().LoadScene("PostGameAd");
}

} // namespace ng
