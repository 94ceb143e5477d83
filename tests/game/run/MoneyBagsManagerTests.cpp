// The bag objective in small levels: which bags take part, the goal, the counter text,
// waking the monster, enough bags, the endless respawn and the monster speed override.

#include "RunScene.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerManager.h"

using namespace ng;

namespace {

// Builds small levels with a chosen number of bags per floor, takes bags and follows the effect on
// the manager, the session, the posted texts and the monsters. Each case sets the session first
// and loads afterwards, because the manager reads mode, difficulty and monster as the level
// starts. The fixture's recorders, such as statusTexts and activateEnemy, keep counting across
// loads, so tests that loop over cases clear the ones they check.
class MoneyBagsManagerTest : public test::RunScene {};

// Used only to label cases. The list has to keep the order of the Difficulty values, because the
// value is the index.
const char* Name(Difficulty difficulty) {
    static const char* names[] = {"Casual", "Easy", "Normal", "Hard", "Nightmare"};
    return names[static_cast<int>(difficulty)];
}

TEST_F(MoneyBagsManagerTest, KeepsAtMostTheFloorCountsActiveAndSetsTheGoal) {
    struct Case {
        const char* scene;
        Level menuLevel;
        Difficulty difficulty;
        Enemy enemy;
        std::array<int, 3> placed;
        std::array<int, 3> active;
        int toCollect;
        Level level; // GameSession.level after the start
    };
    // Each floor keeps the smaller of what is placed and its limit: 8 bags against a limit of 6
    // leave 6, and 3 leave 3. The goal follows the difficulty alone: 6, 12, 20, then 30 for both
    // Hard and Nightmare.
    const Case cases[] = {
        {"Mansion", Level::Mansion, Difficulty::Nightmare, Enemy::Daruro, {15, 8, 15}, {12, 6, 12}, 30, Level::Mansion},
        {"Mansion", Level::Mansion, Difficulty::Nightmare, Enemy::Daruro, {15, 3, 15}, {12, 3, 12}, 30, Level::Mansion},
        {"Mansion", Level::Mansion, Difficulty::Casual, Enemy::Charlie, {15, 8, 15}, {12, 6, 12}, 6, Level::Mansion},
        {"Hospital", Level::Hospital, Difficulty::Easy, Enemy::Daruro, {10, 10, 10}, {7, 5, 7}, 12, Level::Hospital},
        {"Hospital", Level::Hospital, Difficulty::Normal, Enemy::Charlie, {10, 10, 10}, {10, 6, 9}, 20, Level::Hospital},
        {"School", Level::Mansion, Difficulty::Easy, Enemy::Daruro, {15, 8, 15}, {12, 6, 12}, 12, Level::School},
        {"Schoolv2", Level::Hospital, Difficulty::Hard, Enemy::Dog, {15, 8, 15}, {12, 6, 12}, 30, Level::Mansion},
        // A later monster spreads them by its own speed row, as the first three do.
        {"Mansion", Level::Mansion, Difficulty::Hard, Enemy::Witch, {15, 8, 15}, {12, 6, 12}, 30, Level::Mansion},
        // No configuration (a level the tables lack), and the garage: every bag stays.
        {"FOREST", Level::Mansion, Difficulty::Normal, Enemy::Daruro, {3, 14, 5}, {3, 14, 5}, 20, Level::FOREST},
        {"garge", Level::Mansion, Difficulty::Casual, Enemy::Daruro, {15, 8, 15}, {15, 8, 15}, 6, Level::garge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << Name(c.difficulty) << " " << static_cast<int>(c.enemy));
        // Some cases start from a level other than the one loaded, to show that loading corrects
        // it: School is entered with Mansion set and ends as School.
        GameSession::level = c.menuLevel;
        GameSession::difficulty = c.difficulty;
        GameSession::enemy = c.enemy;
        Load(c.scene, c.placed);

        EXPECT_EQ(ActiveBagsPerFloor(), c.active);
        EXPECT_EQ(manager().bagsToCollect, c.toCollect);
        EXPECT_EQ(GameSession::level, c.level);
        const int kept = c.active[0] + c.active[1] + c.active[2];
        // The surplus bags must still exist, only inactive. In the first case 15 + 8 + 15 = 38 are
        // placed and 30 kept, so 8 are off.
        EXPECT_EQ(static_cast<int>(AllBags().size()) - static_cast<int>(ActiveBags().size()),
                  c.placed[0] + c.placed[1] + c.placed[2] - kept)
            << "the surplus is switched off";
        EXPECT_EQ(GameSession::bagsCollectedThisRun, 0);
    }
}

TEST_F(MoneyBagsManagerTest, PostsTheCounterAtTheStartAndAfterEachBag) {
    struct Case {
        Mode mode;
        std::string atStart, afterOne;
    };
    // No difficulty is set here, so the goal of 20 comes from the fixture's default.
    const Case cases[] = {
        {Mode::STANDARD, Counter(0, 20), Counter(1, 20)},
        {Mode::PIXEL, Counter(0, 20), Counter(1, 20)},
        {Mode::HALLOWEEN, Counter(0, 20, "CollectedTreats"), Counter(1, 20, "CollectedTreats")},
        {Mode::ENDLESS, Localization::Get("CollectedBags") + " 0", Localization::Get("CollectedBags") + " 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameSession::mode = c.mode;
        statusTexts.clear();
        Load("Mansion", {12, 6, 12});
        // The whole list is compared, so a second text posted during the load would fail.
        ASSERT_EQ(statusTexts, std::vector<std::string>{c.atStart});
        TapBag();
        EXPECT_EQ(statusTexts.back(), c.afterOne);
        EXPECT_EQ(manager().bagsCollected, 1);
        EXPECT_EQ(GameSession::bagsCollectedThisRun, 1);
    }
}

TEST_F(MoneyBagsManagerTest, TheThirdBagWakesTheMonsterOnceExceptInEndless) {
    for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN, Mode::PIXEL, Mode::ENDLESS}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameSession::mode = mode;
        activateEnemy = 0;
        Load("Mansion", {12, 6, 12});
        // Two bags stop just short of the third, which has to be the one that wakes the monster.
        TapBags(2);
        EXPECT_EQ(activateEnemy, 0);
        TapBag();
        EXPECT_EQ(activateEnemy, mode == Mode::ENDLESS ? 0 : 1);
        // Seven bags in all, still below the goal, so these only test that the wake-up is not
        // repeated.
        TapBags(4);
        EXPECT_EQ(activateEnemy, mode == Mode::ENDLESS ? 0 : 1) << "never again";
    }
}

TEST_F(MoneyBagsManagerTest, EnoughBagsOpenTheExitAndLaterBagsStayWhereTheyAre) {
    GameSession::difficulty = Difficulty::Casual; // 6 bags
    Load("Mansion", {12, 6, 12});
    // One short of the goal, to pin the change to the sixth bag.
    TapBags(5);
    EXPECT_FALSE(manager().canEscape);
    EXPECT_EQ(statusTexts.back(), Counter(5, 6));
    EXPECT_TRUE(Events("All bags collected").empty());

    TapBag();
    EXPECT_TRUE(manager().canEscape);
    EXPECT_EQ(statusTexts.back(), Localization::Get("FindTheExitAndEscape"));
    EXPECT_EQ(Events("All bags collected").size(), 1u);
    EXPECT_EQ(Events("Bag collected").size(), 6u);

    // Remembered so that the extra bag can be shown to post no counter text.
    const size_t texts = statusTexts.size();
    // There is a bag left to try: 30 were placed within the floor limits and 6 have been taken.
    MoneyBag* extra = ActiveBags().front();
    extra->TryInteract();
    EXPECT_EQ(feedback, std::vector<std::string>{Localization::Get("YouHaveEnough")});
    EXPECT_TRUE(extra->gameObject().activeSelf()) << "the bag stays";
    EXPECT_EQ(manager().bagsCollected, 6) << "and is not counted";
    EXPECT_EQ(GameSession::bagsCollectedThisRun, 6);
    EXPECT_EQ(statusTexts.size(), texts);
    EXPECT_FALSE(Interactable::isAnyActive) << "the interaction has ended";
}

TEST_F(MoneyBagsManagerTest, InHalloweenABagShowsItsTreatInstead) {
    // The standard mode is the control: the same bag shows its own mesh there and no treat.
    for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameSession::mode = mode;
        Load("Mansion", {1, 0, 0});
        MoneyBag* bag = ActiveBags().front();
        EXPECT_EQ(bag->meshRenderer->enabled(), mode != Mode::HALLOWEEN);
        EXPECT_EQ(bag->treats->activeSelf(), mode == Mode::HALLOWEEN);
    }
}

TEST_F(MoneyBagsManagerTest, EachBagPlaysTheTakeSoundAndLeaves) {
    Load("Mansion", {12, 6, 12});
    MoneyBag* bag = ActiveBags().front();
    bag->TryInteract();
    // Outside endless a taken bag's whole object is switched off. In endless the object stays
    // active while the bag is hidden, which is why the respawn test looks at its parts instead.
    EXPECT_FALSE(bag->gameObject().activeSelf());
    EXPECT_EQ(CountPlayed("fx", "takeIt"), 1);
    EXPECT_FALSE(Interactable::isAnyActive);
}

TEST_F(MoneyBagsManagerTest, InEndlessAPickedBagComesBackOnceThePlayerHasLeftItsFloor) {
    GameSession::mode = Mode::ENDLESS;
    Load("Mansion", {1, 1, 0}, [](Scene& scene) {
        // A landing on floor 1, away from the bags, for the player to go up to.
        GameObject* landing = scene.CreateGameObject("Landing");
        // The box is 0.5 m high around y = 2.75, so its top is at 3, the height the player is
        // later set to.
        landing->transform().SetPosition({50, 2.75f, 0});
        landing->AddComponent<BoxCollider>(Vector3{20, 0.5f, 20});
    });
    MoneyBag* upstairs = nullptr;
    MoneyBag* here = nullptr;
    // Picks the pointer to assign by height: a bag above Floor1 goes to upstairs, the other to
    // here.
    for (MoneyBag* bag : ActiveBags()) (bag->transform().Position().y > Floor1 ? upstairs : here) = bag;
    ASSERT_TRUE(upstairs && here);
    // All three have to agree, since a hidden bag keeps its object active: it must be visible,
    // touchable and no longer waiting.
    auto shown = [](MoneyBag* bag) {
        return bag->meshRenderer->enabled() && bag->bagCollider->enabled() && !bag->IsWaitingToRespawn();
    };

    upstairs->TryInteract();
    EXPECT_TRUE(shown(upstairs)) << "the player is on another floor: back at the first check, at once";
    EXPECT_TRUE(upstairs->gameObject().activeSelf());

    // The player is on this bag's floor, so the check made at once fails and the bag has to wait
    // for the next one.
    here->TryInteract();
    EXPECT_FALSE(shown(here));
    // Leaving the floor does not bring the bag back by itself. The player moves at 30 seconds, the
    // bag is still hidden at 59, and it shows at 60.2, after the check at 60.
    Run(30);
    PlayerManager::Instance()->Player()->transform().SetPosition({50, 3, 0});
    Run(29);
    ASSERT_EQ(FloorManager::Instance()->GetFloor(PlayerManager::Instance()->Heart()->transform().Position()), 1);
    EXPECT_FALSE(shown(here)) << "hidden until the next check";
    Run(1.2);
    EXPECT_TRUE(shown(here)) << "back at the check 60 seconds after the pickup";
    EXPECT_FALSE(manager().canEscape) << "endless has no way out";
    EXPECT_EQ(manager().bagsCollected, 2);
}

// Stands for a monster's own logic, which sets its agent's speed every frame.
class OwnSpeed : public Component {
public:
    float speed = 9;
    // Needs a NavMeshAgent on the same object, so the agent is added before this component.
    void Update() override { gameObject().GetComponent<NavMeshAgent>()->speed = speed; }
};

TEST_F(MoneyBagsManagerTest, ThreeSecondsAfterTheStartEveryMonsterMovesAtTheSpeedOfTheDifficulty) {
    struct Case {
        Difficulty difficulty;
        Mode mode;
        float speed;
    };
    // The mode plays no part: Normal gives 2 in both standard and endless. Each speed is below the
    // 9 and 8 the monsters set for themselves, so a missing override shows.
    const Case cases[] = {
        {Difficulty::Casual, Mode::STANDARD, 1}, {Difficulty::Easy, Mode::STANDARD, 1},  {Difficulty::Normal, Mode::STANDARD, 2},
        {Difficulty::Hard, Mode::STANDARD, 4},   {Difficulty::Nightmare, Mode::PIXEL, 6}, {Difficulty::Normal, Mode::ENDLESS, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.difficulty));
        GameSession::difficulty = c.difficulty;
        GameSession::mode = c.mode;
        // Made anew for each case, because the agents belong to the scene loaded in it.
        std::vector<NavMeshAgent*> agents;
        Load("Mansion", {12, 6, 12}, [&agents](Scene& scene) {
            for (int i = 0; i < 2; ++i) {
                GameObject* monster = scene.CreateGameObject("Monster");
                monster->SetTag("Enemy");
                monster->transform().SetPosition({5.0f + 3.0f * static_cast<float>(i), 0, 5});
                agents.push_back(monster->AddComponent<NavMeshAgent>());
                // The monsters get different speeds, 9 and 8, so ending up equal can only come
                // from the override.
                monster->AddComponent<OwnSpeed>()->speed = 9.0f - static_cast<float>(i);
            }
        });
        // The checks bracket the third second: 2.9 here and 3.1 after the next run.
        Run(2.9);
        EXPECT_FALSE(manager().ACTIVE);
        EXPECT_FLOAT_EQ(agents[0]->speed, 9) << "before 3 seconds the monster's own speed holds";
        Run(0.2);
        EXPECT_TRUE(manager().ACTIVE);
        for (NavMeshAgent* agent : agents) EXPECT_FLOAT_EQ(agent->speed, c.speed);
        // OwnSpeed writes its speed again in every frame, so the override has to be repeated after
        // it each time. Set only once, it would be lost on the next frame.
        Run(1);
        for (NavMeshAgent* agent : agents) EXPECT_FLOAT_EQ(agent->speed, c.speed) << "and keeps holding";
    }
}

} // namespace
