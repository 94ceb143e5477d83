// The level start's monster set-up, on the prefab with every monster of the game.

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/monsters/EnemyManager.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "MonsterScene.h"

#include <set>
#include <string>

using namespace ng;

namespace {

class EnemyManagerTest : public test::MonsterScene {
protected:
    EnemyManager* manager = nullptr;

    void Build(Enemy chosen) {
        GameSession::enemy = chosen;
        BuildRoom({0, 0, 30});
        scene().BeginBuild();
        manager = Prefabs::Monsters(scene(), {0, 0, 0});
        scene().EndBuild();
    }
    std::set<std::string> ActiveMonsters() {
        std::set<std::string> names;
        for (GameObject* monster : GameObject::FindGameObjectsWithTag("Enemy")) names.insert(monster->name());
        return names;
    }
};

TEST_F(EnemyManagerTest, EveryMonsterWaitsSwitchedOffWithItsOwnNameAndParts) {
    Build(Enemy::Sandbox);
    std::set<std::string> names;
    int layer = Layers::NameToLayer("Enemy");
    for (const auto& object : scene().Objects()) {
        if (!object->CompareTag("Enemy")) continue;
        SCOPED_TRACE(object->name());
        names.insert(object->name());
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->layer(), layer);
        EXPECT_NE(object->GetComponent<NavMeshAgent>(), nullptr);
        EXPECT_NE(object->GetComponent<CapsuleCollider>(), nullptr);
        const Camera* view = object->GetComponentInChildren<Camera>(true);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->enabled());
        bool eyes = false;
        for (GameObject* child : object->Children()) eyes = eyes || child->name() == "RaycastOrigin";
        EXPECT_TRUE(eyes);
    }
    EXPECT_EQ(names.size(), 13u);
    EXPECT_TRUE(names.contains("Enemy_Daruro"));
    EXPECT_TRUE(names.contains("Enemy_GhostWhite"));
    EXPECT_NE(manager->daruro->GetComponent<DaruroManager>(), nullptr);
}

struct SetUpCase {
    Enemy chosen;
    std::set<std::string> active;
};

TEST_F(EnemyManagerTest, SwitchesOnExactlyTheChosenMonster) {
    const SetUpCase cases[] = {
        {Enemy::Daruro, {"Enemy_Daruro"}},
        {Enemy::Custom, {"Enemy_Daruro"}},
        {Enemy::Charlie, {"Enemy_Charlie"}},
        {Enemy::Double, {"Enemy_Daruro", "Enemy_Charlie"}},
        {Enemy::Dog, {"Enemy_Dog"}},
        {Enemy::Witch, {"Enemy_Witch"}},
        {Enemy::sceleton, {"Enemy_skeleton"}},
        {Enemy::GhostW, {"Enemy_GhostWhite"}},
        {Enemy::Eye, {"Enemy_Eye"}},
        {Enemy::Sandbox, {}},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.chosen)));
        TearDown();
        SetUp();
        Build(c.chosen);
        EXPECT_EQ(ActiveMonsters(), c.active);
        Run(0.05);
        EXPECT_EQ(GameSession::enemy, c.chosen) << "the choice holds for the first tenth of a second";
        Run(0.15);
        EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
        EXPECT_EQ(ActiveMonsters(), c.active) << "the reset switches no monster";
    }
}

TEST_F(EnemyManagerTest, CurrentEnemyIsTheActiveBrain) {
    Build(Enemy::Daruro);
    EXPECT_EQ(manager->CurrentEnemy(), manager->daruro->GetComponent<DaruroManager>());
}

TEST_F(EnemyManagerTest, TheFirstPersonRigStaysOnForEveryCharacter) {
    for (charcter who : {charcter::male, charcter::Knight, charcter::soon}) {
        SCOPED_TRACE(std::string(ToString(who)));
        TearDown();
        SetUp();
        GameSession::character = who;
        Build(Enemy::Daruro);
        Run(0.2);
        EXPECT_TRUE(rig->activeInHierarchy());
        EXPECT_TRUE(manager->daruro->activeSelf());
    }
}

} // namespace
