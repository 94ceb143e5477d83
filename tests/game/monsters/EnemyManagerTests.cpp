// The level start's monster set-up, on the prefab with every monster of the game.

#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/monsters/DeadPoint.h"
#include "game/monsters/EnemyManager.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/prefabs/MonsterSoundPrefabs.h"
#include "MonsterScene.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ng;

namespace {

// The tests build the prefab that holds all the monsters for a given session choice and then look
// at what its set-up switched on and which clips it handed to the sound sources. The choice has to
// be in the session before the prefab is built, as the set-up reads it when the build ends. Many
// tests look twice: right after the build, and again 0.2 seconds later, when the session's enemy
// has gone back to Daruro but the monsters and clips must have stayed. The helpers turn the scene
// into sets and maps of names, so that a comparison also catches anything extra.
class EnemyManagerTest : public test::MonsterScene {
protected:
    EnemyManager* manager = nullptr;

    // Character and camera mode are left as the session has them, so a test that cares about the
    // character sets it before calling this.
    void Build(Enemy chosen) {
        GameSession::enemy = chosen;
        BuildRoom({0, 0, 30});
        scene().BeginBuild();
        manager = Prefabs::Monsters(scene(), {0, 0, 0});
        scene().EndBuild();
    }
    // Builds the set-up with the character models a third-person level carries, all off,
    // wired before it wakes as the level editor would.
    void BuildWithModels(Enemy chosen, charcter who, cam mode) {
        GameSession::enemy = chosen;
        GameSession::character = who;
        GameSession::cameraMode = mode;
        BuildRoom({0, 0, 30});
        scene().BeginBuild();
        manager = Prefabs::Monsters(scene(), {0, 0, 0});
        // The models start switched off, so one found active later was switched on by the set-up.
        const auto model = [&](const std::string& name) {
            GameObject* object = scene().CreateGameObject(name);
            object->SetActive(false);
            return object;
        };
        manager->boy = model("boy");
        manager->girl = model("girl");
        manager->Mainplayers = model("Mainplayers");
        // The number in the name is the index in the list: third5 is entry 5 of players and first5
        // is entry 5 of players2.
        for (int k = 0; k < 9; ++k) {
            manager->players.push_back(model("third" + std::to_string(k)));
            manager->players2.push_back(model("first" + std::to_string(k)));
        }
        scene().EndBuild();
    }
    // This reads the models' pointers without a check, so it belongs after BuildWithModels, which
    // fills them.
    std::set<std::string> ActiveModels() {
        std::set<std::string> names;
        for (GameObject* object : {manager->boy, manager->girl, manager->Mainplayers}) {
            if (object->activeSelf()) names.insert(object->name());
        }
        for (GameObject* object : manager->players) {
            if (object->activeSelf()) names.insert(object->name());
        }
        for (GameObject* object : manager->players2) {
            if (object->activeSelf()) names.insert(object->name());
        }
        return names;
    }
    // The variation each source of the list holds, by index; sources without a clip left out.
    static std::map<size_t, std::string> Held(const std::vector<GameObject*>& sources) {
        // Leaving out sources without a clip means that an exact match with the expected map also
        // proves no other source was given one.
        std::map<size_t, std::string> held;
        for (size_t i = 0; i < sources.size(); ++i) {
            const SoundClip& clip = sources[i]->GetComponent<SoundSource>()->clip;
            if (!clip.Empty()) held[i] = clip.variation;
        }
        return held;
    }
    // The order of the sources is kept, so comparing with a voice set checks which source got
    // which clip and not just that the clips are there.
    std::vector<SoundClip> Voice() const {
        std::vector<SoundClip> clips;
        for (const SoundSource* source : manager->sours) clips.push_back(source->clip);
        return clips;
    }
    // The search by tag returns active objects only, which is what makes this the list of monsters
    // switched on.
    std::set<std::string> ActiveMonsters() {
        std::set<std::string> names;
        for (GameObject* monster : GameObject::FindGameObjectsWithTag("Enemy")) names.insert(monster->name());
        return names;
    }
};

TEST_F(EnemyManagerTest, EveryMonsterWaitsSwitchedOffWithItsOwnNameAndParts) {
    // Sandbox switches on no monster, so every one of them can be inspected in its waiting state.
    Build(Enemy::Sandbox);
    std::set<std::string> names;
    int layer = Layers::NameToLayer("Enemy");
    // The walk goes over all objects of the scene, since a search by tag would pass over the
    // inactive monsters.
    for (const auto& object : scene().Objects()) {
        if (!object->CompareTag("Enemy")) continue;
        SCOPED_TRACE(object->name());
        names.insert(object->name());
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->layer(), layer);
        EXPECT_NE(object->GetComponent<NavMeshAgent>(), nullptr);
        EXPECT_NE(object->GetComponent<CapsuleCollider>(), nullptr);
        // The argument includes inactive objects; without it the camera on a switched-off monster
        // would not be found.
        const Camera* view = object->GetComponentInChildren<Camera>(true);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->enabled());
        bool eyes = false;
        for (GameObject* child : object->Children()) eyes = eyes || child->name() == "RaycastOrigin";
        EXPECT_TRUE(eyes);
    }
    // Names are gathered in a set, so two monsters sharing a name would bring the count below 13.
    EXPECT_EQ(names.size(), 13u);
    EXPECT_TRUE(names.contains("Enemy_Daruro"));
    EXPECT_TRUE(names.contains("Enemy_GhostWhite"));
    EXPECT_NE(manager->daruro->GetComponent<DaruroManager>(), nullptr);
}

struct SetUpCase {
    Enemy chosen;
    std::set<std::string> active;
};

// Custom brings out the same monster as Daruro, and Double is the one choice here with two.
// Comparing whole sets makes a monster left on by mistake fail as surely as a missing one.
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
        // Together with the step before, this makes 0.2 seconds, past the tenth of a second after
        // which the session's choice is reset.
        Run(0.15);
        EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
        EXPECT_EQ(ActiveMonsters(), c.active) << "the reset switches no monster";
    }
}

TEST_F(EnemyManagerTest, CurrentEnemyIsTheActiveBrain) {
    Build(Enemy::Daruro);
    // The pointers are compared, so it has to be the very brain on the Daruro object and not just
    // one of the same type.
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

namespace {

// Both ends are included: 0 to 4 gives five entries and 6 to 14 gives nine. If first is greater
// than last the map is empty.
std::map<size_t, std::string> Range(size_t first, size_t last, const std::string& clip) {
    std::map<size_t, std::string> held;
    for (size_t i = first; i <= last; ++i) held[i] = clip;
    return held;
}

// A missing index means that source must stay without a clip, so an empty map expects none at all.
struct ClipCase {
    Enemy chosen;
    std::map<size_t, std::string> steps; // enemysound index -> clip
    std::map<size_t, std::string> calls; // enemysound2 index -> clip
};

// Choosing a monster and giving out its clips are separate matters: Custom and Double do switch
// monsters on, yet their sources stay empty just as Sandbox's do.
TEST_F(EnemyManagerTest, GivesTheChosenMonstersClipsToItsSources) {
    const ClipCase cases[] = {
        {Enemy::Daruro, {{0, "daruro"}}, {}},
        {Enemy::Charlie, {{1, "charlie"}}, {}},
        {Enemy::Dog, {{1, "dog"}}, {}},
        {Enemy::Eye, {{1, "eye"}}, {{5, "eye"}}},
        {Enemy::Freak, {{0, "freak"}}, Range(0, 4, "freak")},
        {Enemy::GhostW, {{1, "ghost"}}, {{5, "ghost"}}},
        {Enemy::Rat, {{2, "rat"}}, Range(6, 14, "rat")},
        {Enemy::Scarecrow, {{0, "scarecrow"}}, Range(0, 4, "scarecrow")},
        {Enemy::sceleton, {{0, "skeleton"}}, Range(0, 4, "skeleton")},
        {Enemy::Scorpion, {{0, "scorpion"}}, Range(0, 4, "scorpion")},
        {Enemy::Sorcerer, {{1, "sorcerer"}}, {{5, "sorcerer"}}},
        {Enemy::Witch, {{1, "witch"}}, {{5, "witch"}}},
        {Enemy::Demon, {{1, "demon"}}, {{5, "demon"}}},
        {Enemy::Custom, {}, {}},
        {Enemy::Sandbox, {}, {}},
        {Enemy::Double, {}, {}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.chosen)));
        TearDown();
        SetUp();
        Build(c.chosen);
        // The sizes are fixed first because the tables use indexes up to 2 in one list and up to
        // 14 in the other.
        ASSERT_EQ(manager->enemysound.size(), 3u);
        ASSERT_EQ(manager->enemysound2.size(), 15u);
        EXPECT_EQ(Held(manager->enemysound), c.steps);
        EXPECT_EQ(Held(manager->enemysound2), c.calls);
        Run(0.2);
        EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
        EXPECT_EQ(Held(manager->enemysound), c.steps) << "the session's reset takes no clip back";
    }
}

// Voice, models and camera mode follow the character and not the monster, so Sandbox still gets
// the knight's voice and models. In third person the knight has both his models on and Mainplayers
// stays off.
TEST_F(EnemyManagerTest, DoubleShowsBothMonstersAndSandboxNoneButTheCharacterStillSpeaks) {
    BuildWithModels(Enemy::Double, charcter::Knight, cam::fps);
    EXPECT_EQ(ActiveMonsters(), (std::set<std::string>{"Enemy_Daruro", "Enemy_Charlie"}));
    EXPECT_TRUE(Held(manager->enemysound).empty());

    TearDown();
    SetUp();
    BuildWithModels(Enemy::Sandbox, charcter::Knight, cam::third);
    EXPECT_TRUE(ActiveMonsters().empty());
    EXPECT_TRUE(Held(manager->enemysound).empty() && Held(manager->enemysound2).empty());
    EXPECT_EQ(Voice(), Prefabs::VoiceClips("knight"));
    EXPECT_EQ(ActiveModels(), (std::set<std::string>{"third5", "first5"}));
    EXPECT_TRUE(DeadPoint::Instance()->thirdperson);
}

// This ties the two sources to fixed places in the manager's clip lists, entry 11 of ENE and entry
// 8 of ENE2. Reordering either list would give the witch another clip.
TEST_F(EnemyManagerTest, TheWitchIsOnWithHerClipsAndTheSessionReadsDaruroSoonAfter) {
    Build(Enemy::Witch);
    EXPECT_TRUE(manager->witch->activeSelf());
    EXPECT_EQ(manager->enemysound[1]->GetComponent<SoundSource>()->clip, manager->ENE[11]);
    EXPECT_EQ(manager->enemysound2[5]->GetComponent<SoundSource>()->clip, manager->ENE2[8]);
    Run(0.2);
    EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
    EXPECT_TRUE(manager->witch->activeSelf());
    EXPECT_FALSE(manager->daruro->activeSelf()) << "reading Daruro switches no monster";
}

struct VoiceCase {
    charcter who;
    std::string set;
};

// Twelve characters share seven voice sets: four use the male one, three the female one, and the
// other five have a set each.
TEST_F(EnemyManagerTest, TheCharacterChoosesThePlayersVoice) {
    const VoiceCase cases[] = {
        {charcter::male, "male"},          {charcter::female, "female"},      {charcter::BusinessMan, "male"},
        {charcter::Girl2, "female"},       {charcter::Prisoner, "male"},      {charcter::Rebel, "male"},
        {charcter::Soldier_Gas, "soldier"}, {charcter::Knight, "knight"},     {charcter::Warrior, "warrior"},
        {charcter::Witchcraft, "witchcraft"}, {charcter::catgirl, "cat"},     {charcter::soon, "female"},
    };
    for (const VoiceCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.who)));
        TearDown();
        SetUp();
        GameSession::character = c.who;
        Build(Enemy::Daruro);
        ASSERT_EQ(manager->sours.size(), 8u);
        EXPECT_EQ(Voice(), Prefabs::VoiceClips(c.set));
    }
}

// Two snapshots are needed because the models, unlike the monsters, can change once the session
// has been reset.
struct ModelCase {
    charcter who;
    cam mode;
    std::set<std::string> atStart;  // switched on right after the set-up
    std::set<std::string> settled;  // once the session has been reset
};

// The male character in first person is the case that changes: the boy is on after the build and
// off again 0.2 seconds later, while Mainplayers stays. The other rows must look the same both
// times.
TEST_F(EnemyManagerTest, TheCharacterAndCameraModeSwitchOnTheirModels) {
    const ModelCase cases[] = {
        {charcter::soon, cam::fps, {"Mainplayers"}, {"Mainplayers"}},
        {charcter::soon, cam::third, {}, {}},
        {charcter::Knight, cam::fps, {"first5", "Mainplayers"}, {"first5", "Mainplayers"}},
        {charcter::Knight, cam::third, {"third5", "first5"}, {"third5", "first5"}},
        {charcter::male, cam::fps, {"boy", "Mainplayers"}, {"Mainplayers"}},
        {charcter::female, cam::third, {"girl"}, {"girl"}},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.who)) + (c.mode == cam::fps ? " first person" : " third person"));
        TearDown();
        SetUp();
        BuildWithModels(Enemy::Daruro, c.who, c.mode);
        EXPECT_EQ(ActiveModels(), c.atStart);
        Run(0.2);
        EXPECT_EQ(ActiveModels(), c.settled);
    }
}

TEST_F(EnemyManagerTest, EveryClipTheSetUpHandsOutIsABuiltInSound) {
    Build(Enemy::Daruro);
    const AudioManager& audio = AudioManager::Current();
    // The list is copied, so gathering the other clips into it leaves the manager's own list as it
    // was.
    std::vector<SoundClip> all = manager->ENE;
    for (const auto* list : {&manager->ENE2, &manager->aud, &manager->soldier, &manager->knight, &manager->woriar,
                             &manager->craft, &manager->cat}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    // The clips the sources really hold are added to those in the lists, so the voice now in use
    // is checked as well.
    const std::vector<SoundClip> own = Voice();
    all.insert(all.end(), own.begin(), own.end());
    // The loop below can judge only clips that are present. A list that lost an entry would pass
    // unnoticed without these two sizes.
    EXPECT_EQ(manager->ENE.size(), 13u);
    EXPECT_EQ(manager->ENE2.size(), 10u);
    for (const SoundClip& clip : all) EXPECT_TRUE(audio.HasVariation(clip.group, clip.variation)) << clip.group << "/" << clip.variation;
}

} // namespace
