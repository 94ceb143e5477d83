/*
 * Runs the stop as a chain: Start sets the pictures and texts and starts the opening bar, whose
 * end calls Continue; from there ShowAd, CountDown and the advert's callback lead to
 * AdClosedContinue and StartRouting. `countingDown` and `isLoading` guard the chain, so a second
 * press, or the bar running out late, does not start it again. The session decides where the stop
 * leads, and Route changes the session's flags as it reads them, so whatever needs the old flags
 * has to run before it.
 */
#include "game/frontend/PostGameAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameConfig.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"
#include "game/frontend/LoadMenu.h"

#include <utility>

namespace ng {

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

void Fill(const Handle<Image>& bar, float amount) {
    if (Image* image = bar.Get()) image->fillAmount = amount;
}

std::string Percent(int percent) { return Localization::Format("ProgressPercent", {{"percent", std::to_string(percent)}}); }

// Relies on the enum keeping MonsterHospital to oldcity in one unbroken run; ShowPictures uses the
// same order as an index.
bool IsLaterLevel(Level level) {
    const auto number = static_cast<int32_t>(level);
    return number >= static_cast<int32_t>(Level::MonsterHospital) && number <= static_cast<int32_t>(Level::oldcity);
}

// The levels the stop itself starts when one is chosen: each has a scene of its own.
bool StartsFromTheStop(Level level) {
    return level == Level::Schoolv2 || level == Level::garge || level == Level::HOSPITALv2 || level == Level::Factory ||
           level == Level::Hospital || level == Level::FOREST || IsLaterLevel(level);
}

} // namespace

// `fromLevel` tells the two visits apart. With Factory chosen and the flag unset, the first visit
// sets it and returns the Factory scene; on the next, with the flag still set, the same level
// falls through to the menu, results or game over.
PostGameAd::Destination PostGameAd::Route() {
    const Level level = GameSession::level;
    if (!GameSession::fromLevel && (StartsFromTheStop(level) || (level == Level::Mansion && !GameSession::escaped))) {
        GameSession::fromLevel = true;
        return {std::string(ToString(level)), true};
    }
    // Both answers are taken before the flags are cleared, or the choice below would see them as
    // false. Quitting is tested first, so it wins over an escape.
    const bool toMenu = GameSession::quitToMenu;
    const bool results = GameSession::escaped || GameSession::mode == Mode::ENDLESS;
    GameSession::escaped = false;
    GameSession::quitToMenu = false;
    if (toMenu) return {std::string(MyScenes::MENU_LOADER), false};
    return {std::string(results ? MyScenes::WIN : MyScenes::GAME_OVER), false};
}

void PostGameAd::SetText(const Handle<Text>& label, std::string text) {
    if (Text* shown = label.Get()) shown->text = std::move(text);
}

void PostGameAd::Start() {
    // Sent before any routing, since Route clears `quitToMenu`.
    if (GameSession::quitToMenu && GameSession::fromLevel) SendQuitEvent();
    CloseHouseAds();
    ShowPictures();
    const int bags = GameConfig::GetBagsToCollect(GameSession::difficulty).value_or(0);
    SetText(TEC, Localization::Format("FindBagsToWin", {{"bags", std::to_string(bags)}}));
    SetText(pleaseWait, Percent(10));
    StartRoutine(OpeningBar());
}

void PostGameAd::ShowPictures() {
    const Mode mode = GameSession::mode;
    const Level level = GameSession::level;
    // Each picture shown this way hides `sa`. The tests below are separate, so two can show
    // together, as in an endless run in the Hospital.
    const auto instead = [this](const Handle<GameObject>& picture) {
        Show(picture, true);
        Show(sa, false);
    };
    if (mode == Mode::HALLOWEEN) instead(an);
    if (mode == Mode::ENDLESS) instead(endless);
    if (GameSession::enemy == Enemy::Sandbox) instead(sandbox);
    if (level == Level::Hospital) instead(hospital);
    switch (level) {
    case Level::Schoolv2: Show(school, true); break;
    case Level::FOREST: Show(forest, true); break;
    case Level::HOSPITALv2: Show(hospital2, true); break;
    case Level::Factory: Show(snow, true); break;
    case Level::Mansion: Show(mansion, true); break;
    case Level::garge: Show(garg, true); break;
    default:
        if (IsLaterLevel(level)) {
            // The distance from MonsterHospital is the index, so MonsterHospital itself takes
            // entry 0. IsLaterLevel bounds it on both sides, and `NewLevelCount` has to grow with
            // the enum's range.
            Show(newlevels[static_cast<size_t>(static_cast<int32_t>(level) - static_cast<int32_t>(Level::MonsterHospital))], true);
        }
        break;
    }
}

// Cosmetic: the stop shows it is getting ready while the player reads the objective.
Routine PostGameAd::OpeningBar() {
    Show(loadingPanel, true);
    co_await WaitForRealSeconds(0.1f);
    SetText(pleaseWait, Percent(0));
    struct Step {
        float wait, fill;
        int percent;
    };
    // Each wait comes before its fill, so the bar is full after 0.5 + 1 + 0.2 + 3 = 4.7 seconds
    // and Continue follows at once.
    for (const Step step : {Step{0.5f, 0.1f, 10}, Step{1.0f, 0.3f, 20}, Step{0.2f, 0.5f, 50}, Step{3.0f, 1.0f, 100}}) {
        co_await WaitForRealSeconds(step.wait);
        // Tested after the wait, because the flags can change during it; going on would write over
        // the countdown's text.
        if (isLoading || countingDown) co_return; // the player went on already
        Fill(image2, step.fill);
        SetText(pleaseWait, Percent(step.percent));
    }
    Continue();
}

void PostGameAd::Continue() {
    if (isLoading || countingDown) return;
    ShowHouseAds();
    ShowAd();
}

void PostGameAd::ShowAd() {
    if (isLoading || countingDown) return;
    // Set before the routine starts, so a further call is turned away by the test above while the
    // countdown runs.
    countingDown = true;
    StartRoutine(CountDown());
}

Routine PostGameAd::CountDown() {
    for (int left = AdCountdown; left > 0; --left) {
        SetText(pleaseWait, Localization::Get("PleaseWait") + " " + std::to_string(left));
        co_await WaitForRealSeconds(1.0f);
    }
    countingDown = false;
    // The facade has no interstitial to show: its answer comes at once.
    Handle<PostGameAd> alive(this);
    // The callback holds a handle and not `this`, so an answer that comes after the component is
    // gone does nothing.
    AdsManager::Instance()->ShowInterstitialAdIfAvailable([alive](bool /*shown*/) {
        if (PostGameAd* self = alive.Get()) {
            self->CloseHouseAds();
            self->AdClosedContinue();
        }
    });
}

void PostGameAd::AdClosedContinue() {
    if (isLoading) return;
    Show(continueButton, false);
    // From here on Continue, ShowAd and a repeated advert answer all return early, which keeps the
    // routing to one run.
    isLoading = true;
    SetText(pleaseWait, Percent(0));
    Fill(image2, 0);
    StartRouting();
}

void PostGameAd::StartRouting() {
    Destination next = Route();
    sceneToLoad = std::move(next.scene);
    // A level loads after a timed wait in a routine of its own; the other scenes load
    // asynchronously, and Update draws their progress from `async`.
    if (next.level) {
        StartRoutine(LoadLevelLater(sceneToLoad));
        return;
    }
    async = SceneManager::Current().LoadSceneAsync(sceneToLoad);
}

Routine PostGameAd::LoadLevelLater(std::string level) {
    // The wait fills the bar, so the stop does not look stuck at nought.
    constexpr int Steps = 10;
    for (int step = 1; step <= Steps; ++step) {
        // Ten waits of 5 / 10 = 0.5 seconds: after the fifth, 2.5 seconds in, the share is 0.5 and
        // the label reads 50.
        co_await WaitForRealSeconds(LevelStartDelay / Steps);
        const float share = static_cast<float>(step) / Steps;
        Fill(image, share);
        SetText(pleaseWait, Percent(static_cast<int>(share * 100)));
    }
    SceneManager& scenes = SceneManager::Current();
    // The scene name is the level's enum name, so a level with no scene called that ends at the
    // menu loader.
    if (!scenes.HasScene(level)) {
        Log::Warning("the level \"" + level + "\" has no scene; back to the menu");
        level = std::string(MyScenes::MENU_LOADER);
    }
    scenes.LoadScene(level);
}

void PostGameAd::Update() {
    if (!async || async->isDone()) return;
    const float progress = async->progress();
    // Only a rise is drawn, so the bar does not move back and an unchanged value costs no redraw.
    if (progress <= lastProgress) return;
    ShowProgress(progress, image.Get(), pleaseWait.Get());
    lastProgress = progress;
}

void PostGameAd::ShowHouseAds() {
    // Closing the panel does not reset the flag, so the panel and its event come at most once per
    // stop.
    if (houseAdsAlreadyShown) return;
    houseAdsAlreadyShown = true;
    Show(loadingPanel, false);
    Show(houseAds, true);
    CustomEvents::SendEvent("House ad shown");
}

void PostGameAd::CloseHouseAds() {
    Show(loadingPanel, true);
    Show(houseAds, false);
    CustomEvents::SendEvent("House ad closed");
}

void PostGameAd::SendQuitEvent() {
    // The list alternates name and value, so an addition has to be a pair.
    CustomEvents::SendEvent("Level finished",
                            {"Reason", std::string("Quit to menu"), "Enemy", std::string(ToString(GameSession::enemy)), "Level",
                             std::string(ToString(GameSession::level)), "Difficulty", std::string(ToString(GameSession::difficulty)),
                             "Mode", std::string(ToString(GameSession::mode)), "Game duration", static_cast<int32_t>(GameSession::runTime),
                             "Bags collected", GameSession::bagsCollectedThisRun, "Eyes used", GameSession::eyeUsedThisRun});
}

} // namespace ng
