/*
 * Stands up fresh game services for each monster test and steps them frame by frame. SetUp resets
 * the session, seeds Random and registers observers that fill the counters and the chasing list
 * while Run steps the engine. BuildRoom sets the rig and playerView, so MovePlayer needs it first.
 */
#include "MonsterScene.h"

#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"

#include <cmath>

namespace ng::test {

void MonsterScene::SetUp() {
    GameSession::Reset();
    Random::Seed(11);
    caught = inputDisabled = inputEnabled = 0;
    chasing.clear();
    services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
    Messenger::ClearAllMessageTables();
    Messenger::AddObserver(MessageIds::PlayerCaught, [this] { ++caught; });
    Messenger::AddObserver(MessageIds::InputDisabled, [this] { ++inputDisabled; });
    Messenger::AddObserver(MessageIds::InputEnabled, [this] { ++inputEnabled; });
    Messenger::AddObserver(MessageIds::EnemyChasingChanged, [this](bool on) { chasing.push_back(on); });
}

void MonsterScene::TearDown() {
    // The observers capture this fixture, so the tables are emptied before it dies; a later post
    // would otherwise call into a dead object.
    services.reset();
    Messenger::ClearAllMessageTables();
}

void MonsterScene::Run(double seconds, double step) {
    // Rounding keeps a quotient such as 29.9999 from losing a frame: 0.5 s at 1/60 s is 30 steps.
    const int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i) services->engine().Step(step);
}

void MonsterScene::BuildRoom(Vector3 playerFeet) {
    Wall({0, -0.5f, 0}, {80, 1, 80});
    rig = Prefabs::PlayerRig(scene(), playerFeet, 0);
    GameObject* camera = scene().Find("MainCamera");
    playerView = camera->GetComponent<Camera>();
    playerView->fieldOfView = 65;
}

GameObject* MonsterScene::Wall(Vector3 centre, Vector3 size) {
    GameObject* wall = scene().CreateGameObject("Wall");
    wall->transform().SetPosition(centre);
    wall->AddComponent<BoxCollider>(size);
    return wall;
}

DaruroManager* MonsterScene::Daruro(Vector3 feet) {
    GameObject* body = Prefabs::MonsterBody(scene(), "Enemy_Daruro", feet);
    DaruroManager* brain = Prefabs::AddBrain<DaruroManager>(body);
    body->SetActive(true);
    return brain;
}

void MonsterScene::MovePlayer(Vector3 feet) { rig->transform().SetPosition(feet); }

Vector3 MonsterScene::FeetAtEyeDistance(float distance) {
    // Distance is the hypotenuse and rise one leg: with a rise of 0.6, a distance of 1 gives z =
    // 0.8. A distance shorter than the rise would yield NaN.
    const float rise = MonsterCatalog::Shipped().Find(Enemy::Daruro)->eyes.y - Prefabs::HeartHeight;
    return {0, 0, std::sqrt(distance * distance - rise * rise)};
}

} // namespace ng::test
