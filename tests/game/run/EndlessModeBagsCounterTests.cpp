// The endless run's bag counter on the level's HUD.

#include "RunScene.h"

#include "engine/ui/Text.h"
#include "game/pickups/EndlessModeBagsCounter.h"
#include "game/player/PlayerManager.h"
#include "game/prefabs/HudPrefabs.h"

namespace ng::test {
namespace {

class EndlessModeBagsCounterTest : public RunScene {
protected:
    GameObject* counter = nullptr;

    // The Mansion's rules with one bag at the player's feet, the HUD, and a landing upstairs.
    void LoadIn(Mode mode) {
        GameSession::mode = mode;
        Load("Mansion", {1, 0, 0}, [](Scene& scene) {
            Prefabs::Hud(scene);
            GameObject* landing = scene.CreateGameObject("Landing");
            landing->transform().SetPosition({50, 2.75f, 0});
            landing->AddComponent<BoxCollider>(Vector3{20, 0.5f, 20});
        });
        counter = Prefabs::FindInHud(scene(), Prefabs::HudNames::EndlessBagsCounter);
        ASSERT_NE(counter, nullptr);
    }
    std::string Shown() const { return counter->GetComponent<Text>()->text; }
    std::string Line(int bags) const { return Localization::Get("CollectedBags") + " " + std::to_string(bags); }
};

TEST_F(EndlessModeBagsCounterTest, CountsEveryBagTheSameOneAgainOnceItIsBack) {
    LoadIn(Mode::ENDLESS);
    EXPECT_TRUE(counter->activeInHierarchy());
    EXPECT_EQ(Shown(), Line(0));
    MoneyBag* bag = AllBags().at(0);
    bag->TryInteract();
    EXPECT_EQ(Shown(), Line(1));

    PlayerManager::Instance()->Player()->transform().SetPosition({50, 3, 0});
    Run(61); // back at the first check after the player has left its floor
    ASSERT_FALSE(bag->IsWaitingToRespawn());
    bag->TryInteract();
    EXPECT_EQ(Shown(), Line(2));
    EXPECT_EQ(counter->GetComponent<EndlessModeBagsCounter>()->Count(), 2);
}

TEST_F(EndlessModeBagsCounterTest, NeverShownOutsideEndless) {
    for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN, Mode::PIXEL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TearDown();
        SetUp();
        LoadIn(mode);
        EXPECT_FALSE(counter->activeInHierarchy());
    }
}

} // namespace
} // namespace ng::test
