/*
 * Start prepares the screen from the session: it shows one objective group and begins loading the
 * level with its activation held back. Update moves the bar while the load runs, and
 * ClickToContinue releases the level. The shared async handle decides the outcome of that click:
 * when it is null there is no level to release, and the menu loader is loaded instead.
 */
#include "game/frontend/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"

#include <string>

namespace ng {

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

} // namespace

// The order settles overlaps: the Dog in the ENDLESS mode at the Hospital gives the Dog group,
// because the monster is tested before the mode and the level.
LoadingScene::ObjectiveGroup LoadingScene::GroupFor() {
    if (GameSession::enemy == Enemy::Sandbox) return ObjectiveGroup::Sandbox;
    if (GameSession::enemy == Enemy::Dog) return ObjectiveGroup::Dog;
    if (GameSession::mode == Mode::ENDLESS) return ObjectiveGroup::Endless;
    if (GameSession::mode == Mode::HALLOWEEN) return ObjectiveGroup::Halloween;
    if (GameSession::level == Level::Hospital) return ObjectiveGroup::Hospital;
    return ObjectiveGroup::Standard;
}

Handle<GameObject>& LoadingScene::Group(ObjectiveGroup group) {
    switch (group) {
    case ObjectiveGroup::Halloween: return objectivesGroupHalloween;
    case ObjectiveGroup::Endless: return objectivesGroupEndless;
    case ObjectiveGroup::Hospital: return objectivesGroupHospital;
    case ObjectiveGroup::Dog: return objectivesGroupDog;
    case ObjectiveGroup::Sandbox: return objectivesGroupSandbox;
    case ObjectiveGroup::Standard: break;
    }
    return objectivesGroupStandard;
}

void LoadingScene::Start() {
    Show(objectivesPanel, false);
    Application::SetNeverSleep(true);
    // A difficulty without a bag count shows 0.
    const int bags = GameConfig::GetBagsToCollect(GameSession::difficulty).value_or(0);
    if (Text* line = objectivesMoneyBags.Get()) line->text = Localization::Get("MoneyBagsToFind") + " " + std::to_string(bags);
    AdsManager::Instance()->ShowBannerTop();

    // Hides every group first, so the one shown next stands alone whatever the scene had switched
    // on.
    for (ObjectiveGroup group : {ObjectiveGroup::Standard, ObjectiveGroup::Halloween, ObjectiveGroup::Endless,
                                 ObjectiveGroup::Hospital, ObjectiveGroup::Dog, ObjectiveGroup::Sandbox}) {
        Show(Group(group), false);
    }
    Show(Group(GroupFor()), true);
    Show(objectivesPanel, true);

    async = SceneManager::Current().LoadSceneAsync(ToString(GameSession::level));
    // Without this the level could take over as soon as it was loaded, before the player had read
    // the objective.
    if (async) async->allowSceneActivation = false;
    Show(continueButton, true);
}

void LoadingScene::Update() {
    if (!async || async->isDone()) return;
    const float progress = async->progress();
    // Equal or lower progress is dropped, so the bar does not move back.
    if (progress <= lastProgress) return;
    if (Image* bar = image.Get()) bar->fillAmount = progress;
    lastProgress = progress;
}

void LoadingScene::ClickToContinue() {
    if (GameSession::level == Level::FOREST) {
        // This comes before the isLoading check, so another call on the Forest stops the running
        // timer and starts the three seconds afresh.
        StopRoutine(forestTimer);
        forestTimer = StartRoutine(LoadFactoryLater());
    }
    // From here on a second call does nothing, so the level is released or the menu loaded just
    // once.
    if (isLoading) return;
    Show(continueButton, false);
    isLoading = true;
    if (Text* text = pleaseWait.Get()) text->text = Localization::Get("PleaseWait");
    if (async) {
        async->allowSceneActivation = true;
        return;
    }
    // The chosen level has no scene in this build: back to the menu rather than a screen
    // that never moves on.
    Log::Warning("the level \"" + std::string(ToString(GameSession::level)) + "\" has no scene; back to the menu");
    SceneManager::Current().LoadScene(MyScenes::MENU_LOADER);
}

Routine LoadingScene::LoadFactoryLater() {
    // Counts real time, so a paused or slowed game clock does not stretch the wait.
    co_await WaitForRealSeconds(ForestToFactorySeconds);
    // In the background, so that it takes the place of the Forest's load still under way:
    // the Forest can no longer pull the player out of the Factory once it is ready.
    SceneManager::Current().LoadSceneAsync(ToString(Level::Factory));
}

void LoadingScene::OnDestroy() {
    // The instance is fetched only if there is one, since the manager may be gone when this screen
    // is destroyed.
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
}

} // namespace ng
