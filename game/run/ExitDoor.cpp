/*
 * Answers a tap in one of three ways: a refusal in endless mode, an escape once MoneyBagsManager
 * has set canEscape, or a message about the missing condition. An escape writes its result to
 * GameSession before the next scene is requested. All three paths finish the interaction at the
 * end.
 */
#include "game/run/ExitDoor.h"

#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/run/MoneyBagsManager.h"

namespace ng {

// Both conditions must hold for the Outro: Charlie in STANDARD gets it, while Charlie in HALLOWEEN
// goes to PostGameAd.
std::string_view ExitDoor::NextScene(Enemy enemy, Mode mode) {
    const bool storyMonster = enemy == Enemy::Daruro || enemy == Enemy::Charlie || enemy == Enemy::Dog;
    return storyMonster && mode == Mode::STANDARD ? "Outro" : "PostGameAd";
}

void ExitDoor::Clicked() {
    if (GameSession::mode == Mode::ENDLESS) {
        Messenger::Post(MessageIds::ShowFeedback, Localization::Get("ExitDoorEndless"));
    } else if (MoneyBagsManager::Instance()->canEscape) {
        // Stored before LoadScene, because the clock counts from the load of the current level.
        GameSession::runTime = static_cast<float>(Time::timeSinceLevelLoad());
        GameSession::escaped = true;
        ScreenFader::Instance()->FadeOut();
        Messenger::Post(MessageIds::PlayerEscaped);
        SceneManager::Current().LoadScene(NextScene(GameSession::enemy, GameSession::mode));
    } else {
        Messenger::Post(MessageIds::ShowFeedback,
                        Localization::Get(GameSession::mode == Mode::HALLOWEEN ? "QuitConditionHalloween" : "QuitCondition"));
    }
    InteractionEnd();
}

} // namespace ng
