/*
 * Compares the stored day of the last reward with today and pays, keeps or restarts the streak.
 * Start loads the count, and RewardCheck relies on it; when the check runs, it writes the day and
 * the count back together. Update takes no part in paying: it only blinks the icon while
 * isBlinking is set.
 */
#include "game/progress/StreakManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/LastPlayDate.h"
#include "game/progress/TimeCheating.h"

namespace ng {

namespace {
PreferenceStore& Preferences() { return Storage::Current().Preferences(); }

void Show(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void StreakManager::Start() {
    GameSession::showIntro = false;
    streakCounter = SettingRanges::Count.Read(PreferenceKeys::Streak, PreferenceDefaults::Streak);
    // Done before the connection check, so the stored count is shown offline too; RewardCheck
    // shows it again once it is settled.
    ShowCounter();
    // Offline the device clock is all there is, and it can be turned: the streak is
    // neither paid nor broken until the check can run.
    if (!TimeCheating::Instance()->IsInternerConnectionAvailable()) {
        Show(labelFail, true);
        Show(labelSuccess, false);
        return;
    }
    RewardCheck();
    Show(labelSuccess, true);
    Show(labelFail, false);
}

void StreakManager::RewardCheck() {
    const CivilDate today = GameClock::Today();
    lastTimePlay = Preferences().GetString(PreferenceKeys::LastTimePlay);
    // Has to run between reading the stored day and parsing it, since it may replace lastTimePlay
    // with a date made from the old key.
    MigrateLastLaunchDay(today);

    std::optional<CivilDate> lastPaid;
    if (!lastTimePlay.empty()) {
        lastPaid = LastPlayDate::Parse(lastTimePlay);
        // Nothing better can be made of it: the streak starts again, as on a first launch.
        if (!lastPaid) {
            Log::Warning(std::string("streak: ") + std::string(PreferenceKeys::LastTimePlay) + " holds \"" + lastTimePlay +
                         "\", which is no date; the streak starts again");
        }
    }

    if (!lastPaid) {
        lastTimePlayData = today;
        ShowReward(CoinsManager::Instance()->GetStreakDailyReward());
        isBlinking = true;
        // A count of 1 can never be a seventh day, so this branch pays the daily reward without
        // looking at the weekly one.
        streakCounter = 1;
        CoinsManager::Instance()->AddCoinsForDailyStreak();
        CustomEvents::SendEvent("Streak", {"Streak", streakCounter});
    } else if (*lastPaid == today) {
        // Already paid today: the count stays, no coins are added and the icon holds steady.
        lastTimePlayData = *lastPaid;
        ShowReward(CoinsManager::Instance()->GetStreakDailyReward());
        isBlinking = false;
        SetIconShown(true);
    } else if (lastPaid->AddDays(1) == today) {
        // Raised before PayToday, which tests and reports the count. Paid on the 9th with a count
        // of 6 and back on the 10th, the player reaches 7 and gets the weekly bonus.
        streakCounter = SettingRanges::Count.Add(streakCounter, 1);
        PayToday(today);
    } else {
        // Also a clock set back before the last paid day: it is not the next day.
        streakCounter = 1;
        PayToday(today);
    }

    ShowCounter();
    lastTimePlay = LastPlayDate::Format(lastTimePlayData);
    // The stored day is what keeps a second start on the same day from paying again.
    Preferences().SetString(PreferenceKeys::LastTimePlay, lastTimePlay);
    Preferences().SetInt(PreferenceKeys::Streak, streakCounter);
}

void StreakManager::PayToday(const CivilDate& today) {
    CoinsManager* coins = CoinsManager::Instance();
    coins->AddCoinsForDailyStreak();
    // On counts 7, 14 and so on the weekly coins come on top of the daily ones.
    if (streakCounter % 7 == 0) {
        coins->AddCoinsForWeeklyStreak();
        ShowReward(coins->GetStreakWeeklyReward());
    } else {
        ShowReward(coins->GetStreakDailyReward());
    }
    lastTimePlayData = today;
    isBlinking = true;
    CustomEvents::SendEvent("Streak", {"Streak", streakCounter});
}

void StreakManager::MigrateLastLaunchDay(const CivilDate& today) {
    PreferenceStore& preferences = Preferences();
    // Needs the count already loaded by Start. With no streak or no old key, lastTimePlay stays as
    // it was read.
    if (streakCounter <= 0 || !preferences.HasKey(PreferenceKeys::LastLaunchDay)) return;
    lastLaunchDay = SettingRanges::DayOfYear.Clamp(PreferenceKeys::LastLaunchDay,
                                                   preferences.GetInt(PreferenceKeys::LastLaunchDay, PreferenceDefaults::LastLaunchDay));
    // Only the day of the year was kept, so the year it belongs to is taken as this one.
    const int dayOfYear = today.DayOfYear();
    // With today as day 120, a stored 119 becomes yesterday and the streak goes on, and 120
    // becomes today and pays nothing more. Any other value, say 110, becomes three days ago, which
    // RewardCheck treats as a missed day.
    const CivilDate launched = dayOfYear == lastLaunchDay + 1 ? today.AddDays(-1) : dayOfYear == lastLaunchDay ? today : today.AddDays(-3);
    lastTimePlay = LastPlayDate::Format(launched);
    // Removed so that later starts go by the full date alone.
    preferences.DeleteKey(PreferenceKeys::LastLaunchDay);
}

void StreakManager::Update() {
    if (!isBlinking) return;
    const double now = Time::time();
    if (now - lastTimeCheck <= BlinkSeconds) return;
    lastTimeCheck = now;
    // The next state is read from the icon, or from the label if there is no icon, and given to
    // both, so the two blink in step.
    const bool shown = streakMenuIconImage ? !streakMenuIconImage->enabled()
                                           : streakCounterLabelInMenu && !streakCounterLabelInMenu->enabled();
    SetIconShown(shown);
}

void StreakManager::SetIconShown(bool shown) {
    if (streakCounterLabelInMenu) streakCounterLabelInMenu->SetEnabled(shown);
    if (streakMenuIconImage) streakMenuIconImage->SetEnabled(shown);
}

void StreakManager::OpenWindow() { Show(streakWindow, true); }

void StreakManager::CloseWindow() {
    isBlinking = false;
    // The blink may have stopped while the icon was hidden, so it is shown again.
    SetIconShown(true);
    Show(streakWindow, false);
}

void StreakManager::ShowCounter() {
    const std::string count = std::to_string(streakCounter);
    if (streakCounterLabel) streakCounterLabel->text = count;
    if (streakCounterLabelInMenu) streakCounterLabelInMenu->text = count;
}

void StreakManager::ShowReward(int coins) {
    if (rewardLabel) rewardLabel->text = std::to_string(coins);
}

} // namespace ng
