#include "desktop/DesktopActs.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/MessageIds.h"
#include "game/monsters/Vision.h"
#include "game/pickups/EyesManager.h"
#include "game/player/PlayerManager.h"


namespace ng::desktop {

namespace {

void LookThroughTheMonster(Scene& scene) {
    EyesManager* eyes = scene.FindObjectOfType<EyesManager>();
    Vision* vision = scene.FindObjectOfType<Vision>(true);
    if (!eyes || !vision) return Log::Warning("act eye: this scene has no eyes to look through");
    eyes->AddRewardedEyes();
    vision->EnemyVision();
}

// Wakes the monster one step in front of the player, looking at him.
void BringTheMonster(Scene& scene) {
    GameObject* player = PlayerManager::Instance() ? PlayerManager::Instance()->Player() : nullptr;
    std::vector<GameObject*> monsters;
    scene.FindGameObjectsWithTag("Enemy", monsters);
    NavMeshAgent* agent = nullptr;
    for (GameObject* monster : monsters) {
        if (monster->activeInHierarchy()) agent = monster->GetComponent<NavMeshAgent>();
        if (agent) break;
    }
    if (!player || !agent) return Log::Warning("act catch: this scene has no player or no monster awake");
    const Transform& at = player->transform();
    // Woken first: waking sends it to one of its starting places.
    Messenger::Post(MessageIds::ActivateEnemy);
    if (!agent->Warp(at.Position() + at.Forward() * 1.5f)) return Log::Warning("act catch: the monster cannot stand in front of the player");
    Log::Trace("act", "catch: " + agent->gameObject().name() + " brought face to face with the player");
}

} // namespace

void RunDueActs(const std::vector<DesktopAct>& acts, int frame, Engine& engine) {
    for (const DesktopAct& act : acts) {
        if (act.frame != frame) continue;
        if (act.name == "eye") LookThroughTheMonster(engine.ActiveScene());
        else if (act.name == "catch") BringTheMonster(engine.ActiveScene());
        else engine.SendApplicationFocus(false);
    }
}

} // namespace ng::desktop
