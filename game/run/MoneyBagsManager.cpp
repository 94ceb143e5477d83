/*
 * Prepares the bag objective in Start and advances it on each MoneyBagPickedUp message. The goal
 * is settled in two steps: ApplySceneRules sets it by scene name and difficulty and may set
 * GameSession::level, then SpreadBags uses that level to find a configuration whose goal replaces
 * the first. CollectBag counts towards the goal and sets canEscape. Independently, a delayed
 * routine gathers the monsters' agents, after which LateUpdate rewrites their speed every frame.
 */
#include "game/run/MoneyBagsManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Localization.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/core/LevelConfig.h"
#include "game/core/MessageIds.h"
#include "game/core/Utils.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/world/FloorManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace ng {

namespace {

// Scenes whose bag goal follows the difficulty, and the level each one stands for (none:
// the level the menu chose stays).
struct SceneRule {
    std::string_view scene;
    std::optional<Level> level;
};

// Names are matched exactly. School has its own branch in ApplySceneRules, and a scene found in
// neither place keeps its goal and level.
constexpr std::array<SceneRule, 15> GoalByDifficulty{{
    {"HOSPITALv2", Level::HOSPITALv2},
    {"FOREST", Level::FOREST},
    {"Factory", Level::Factory},
    {"Mansion", Level::Mansion},
    {"Schoolv2", Level::Mansion},
    {"garge", Level::garge},
    {"Hospital", std::nullopt},
    {"MonsterHospital", std::nullopt},
    {"MonsterCastle", std::nullopt},
    {"DesertedForest", std::nullopt},
    {"OldVillage", std::nullopt},
    {"SkullsVillage", std::nullopt},
    {"TheNewHospital", std::nullopt},
    {"MilitaryDistrict", std::nullopt},
    {"oldcity", std::nullopt},
}};

// The default branch serves Hard and Nightmare, so a difficulty added later would get 30 too.
int GoalFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Casual: return 6;
    case Difficulty::Easy: return 12;
    case Difficulty::Normal: return 20;
    default: return 30;
    }
}

} // namespace

int MoneyBagsManager::SpeedFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Casual:
    case Difficulty::Easy: return 1;
    case Difficulty::Normal: return 2;
    case Difficulty::Hard: return 4;
    case Difficulty::Nightmare: return 6;
    }
    // Reached only by a value outside the listed difficulties, which then gets the same speed as
    // Normal.
    return 2;
}

// Skips objects already in the list, so it can be called repeatedly as monsters appear. Nothing
// here removes entries, so a handle can outlive its object and readers must check Get().
void MoneyBagsManager::CollectEnemies() {
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag("Enemy")) {
        const bool known = std::any_of(allenemy.begin(), allenemy.end(), [enemy](const Handle<GameObject>& h) { return h.Get() == enemy; });
        if (!known) allenemy.emplace_back(enemy);
    }
}

void MoneyBagsManager::Start() {
    CollectEnemies();
    // The speed is picked now, from the difficulty at the start, but takes effect only after the
    // routine's delay.
    StartRoutine(ActivateSpeedOverride(SpeedFor(GameSession::difficulty)));

    GameSession::bagsCollectedThisRun = 0;
    Messenger::AddObserver(this, MessageIds::MoneyBagPickedUp, [this] { CollectBag(); });

    const std::string sceneName = gameObject().scene().name();
    // Must run before SpreadBags, which reads GameSession::level and may overwrite bagsToCollect.
    ApplySceneRules(sceneName);
    // In garge every bag stays in play and the goal by difficulty stands, for example 20 on
    // Normal.
    if (sceneName != "garge") SpreadBags();
    PostCounter();
}

Routine MoneyBagsManager::ActivateSpeedOverride(int forcedSpeed) {
    co_await WaitForSeconds(SpeedOverrideDelay);
    // The monster set-up may switch its monster on after this manager started.
    CollectEnemies();
    // The list is rebuilt from allenemy, which holds each monster once, so no agent is listed
    // twice.
    agents.clear();
    for (const Handle<GameObject>& enemy : allenemy) {
        if (GameObject* object = enemy.Get()) {
            if (NavMeshAgent* agent = object->GetComponent<NavMeshAgent>()) agents.emplace_back(agent);
        }
    }
    speed = forcedSpeed;
    // Set last: LateUpdate does nothing until this is true, and by then the agents and the speed
    // are ready.
    ACTIVE = true;
}

void MoneyBagsManager::LateUpdate() {
    if (!ACTIVE) return;
    for (const Handle<NavMeshAgent>& agent : agents) {
        if (NavMeshAgent* live = agent.Get()) live->speed = static_cast<float>(speed);
    }
}

void MoneyBagsManager::ApplySceneRules(const std::string& sceneName) {
    // Here only Easy changes the goal; the other difficulties keep the value bagsToCollect already
    // has. The level is set for all of them.
    if (sceneName == "School") {
        CollectEnemies();
        if (GameSession::difficulty == Difficulty::Easy) bagsToCollect = 12;
        GameSession::level = Level::School;
        return;
    }
    for (const SceneRule& rule : GoalByDifficulty) {
        if (rule.scene != sceneName) continue;
        CollectEnemies();
        bagsToCollect = GoalFor(GameSession::difficulty);
        if (rule.level) GameSession::level = *rule.level;
        return;
    }
}

// Shuffles the bags, then walks them once and keeps each one only while its floor has quota left,
// so the surviving set varies between runs. With quotas of 8, 6 and 6 the limit is 20: a ninth bag
// met on floor 0 is switched off, while floor 1 still accepts bags up to its sixth.
void MoneyBagsManager::SpreadBags() {
    // Every monster's speeds come from its own file (the game's table for the first three), so
    // a later monster spreads the bags as Daruro does instead of leaving every bag in play.
    const EnemySpeed speeds = MonsterCatalog::Shipped().Speed(GameSession::enemy, GameSession::difficulty);
    const auto config = LevelConfig::Create(GameSession::difficulty, GameSession::level, Platform::Mobile, speeds);
    if (!config) return; // every bag of the scene stays in play
    bagsToCollect = config->GetBagsToCollect();
    bagsToActivate = config->GetBagsToActivate();

    std::vector<GameObject*> bags = GameObject::FindGameObjectsWithTag("MoneyBag");
    Utils::Shuffle(bags);
    const int limit = bagsToActivate[0] + bagsToActivate[1] + bagsToActivate[2];
    std::array<int, 3> perFloor{0, 0, 0};
    int active = 0;
    FloorManager* floors = FloorManager::Instance();
    for (GameObject* bag : bags) {
        // Once all quotas are filled, the remaining bags are switched off without a floor lookup.
        if (active >= limit) {
            bag->SetActive(false);
            continue;
        }
        const int floor = floors->GetFloor(bag->transform().Position());
        // The range test comes first because it guards both array reads. A bag on a floor outside
        // 0 to 2 has no quota and is switched off.
        if (floor >= 0 && floor <= 2 && perFloor[static_cast<size_t>(floor)] < bagsToActivate[static_cast<size_t>(floor)]) {
            ++perFloor[static_cast<size_t>(floor)];
            ++active;
        } else {
            bag->SetActive(false);
        }
    }
}

// Gives the number collected, not the remainder: 5 bags towards a goal of 20 read "5/20" after the
// label. Endless mode has no goal to show.
std::string MoneyBagsManager::HowManyBagsLeft() const {
    switch (GameSession::mode) {
    case Mode::ENDLESS: return Localization::Get("CollectedBags") + " " + std::to_string(bagsCollected);
    case Mode::HALLOWEEN:
        return Localization::Get("CollectedTreats") + " " + std::to_string(bagsCollected) + "/" + std::to_string(bagsToCollect);
    default:
        return Localization::Get("CollectedBags") + " " + std::to_string(bagsCollected) + "/" + std::to_string(bagsToCollect);
    }
}

void MoneyBagsManager::PostCounter() const { Messenger::Post(MessageIds::BagsStatusText, HowManyBagsLeft()); }

void MoneyBagsManager::CollectBag() {
    ++bagsCollected;
    ++GameSession::bagsCollectedThisRun;
    CustomEvents::SendEvent("Bag collected");
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform("fx", transform(), 1, "takeIt");

    // Endless mode stops here, so from this method it neither wakes the monster nor sets
    // canEscape.
    if (GameSession::mode == Mode::ENDLESS) {
        PostCounter();
        return;
    }
    // The count rises by one per call, so the equality tests here and below each fire once. The
    // escape test uses >= so that it also holds for any bag counted past the goal.
    if (bagsCollected == WakeAtBag) Messenger::Post(MessageIds::ActivateEnemy);
    if (bagsCollected == bagsToCollect) CustomEvents::SendEvent("All bags collected");
    if (bagsCollected >= bagsToCollect) {
        canEscape = true;
        Messenger::Post(MessageIds::BagsStatusText, Localization::Get("FindTheExitAndEscape"));
    } else {
        PostCounter();
    }
}

} // namespace ng
