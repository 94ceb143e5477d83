// The dog's meat on the player's side: picking pieces up, the hint, throwing one ahead,
// the meat button and its key, and a level without the dog, where none of it exists.

#include "app/common/GameServices.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/KeyBindings.h"
#include "game/pickups/Meat.h"
#include "game/pickups/MeatManager.h"
#include "game/prefabs/MeatPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ng;

namespace {

// Run counts whole steps of this length, so a time given in a test is rounded to the nearest
// sixtieth of a second.
constexpr double Frame = 1.0 / 60.0;

// SetUp registers the scene without building it; Load builds it. A test therefore sets wallAhead
// before Load and reads rig, placed and buttonObject after it, since they stay null until the
// scene builder has run.
class MeatTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    ScriptedInput* input = nullptr;
    std::unique_ptr<GameServices> services;
    GameObject* rig = nullptr;
    GameObject* placed = nullptr;
    GameObject* buttonObject = nullptr;
    bool wallAhead = false;
    int pickedUp = 0, left = 0;
    std::vector<std::string> feedback;

    void SetUp() override {
        GameSession::Reset();
        auto scripted = std::make_unique<ScriptedInput>();
        // Taken before the move empties scripted; from then on the services own the input, so this
        // pointer is good until TearDown resets them.
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        services->scenes().RegisterScene("MeatTest", [this](Scene& scene) {
            GameObject* floor = scene.CreateGameObject("Floor");
            // A box one metre high centred at -0.5 has its top at y = 0, the height at which the
            // rig is placed.
            floor->transform().SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>(Vector3{40, 1, 40});
            if (wallAhead) {
                GameObject* wall = scene.CreateGameObject("Wall");
                // Centred at z = 1.0 and 0.4 deep, the wall has its near face at 0.8, the limit
                // the wall test checks.
                wall->transform().SetPosition({0, 1.5f, 1.0f});
                wall->AddComponent<BoxCollider>(Vector3{6, 3, 0.4f});
            }
            rig = Prefabs::PlayerRig(scene, {0, 0, 0}, 0); // facing +Z
            placed = Prefabs::MeatSpot(scene, {3, 0, -3});
            buttonObject = scene.CreateGameObject("MeatButton");
            Prefabs::AddMeat(scene, buttonObject->AddComponent<Button>());
        });
    }
    // The observers from Load capture this fixture, so the message tables must be emptied before
    // it is destroyed. The session is static and would carry its enemy into the next test.
    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
    }
    void Load(Enemy enemy) {
        // Set before loading, because whether the meat and its button stay active depends on the
        // session's monster.
        GameSession::enemy = enemy;
        services->scenes().LoadSceneNow("MeatTest");
        Messenger::AddObserver(MessageIds::MeatPickedUp, [this] { ++pickedUp; });
        Messenger::AddObserver(MessageIds::MeatLeft, [this] { ++left; });
        Messenger::AddObserver(MessageIds::ShowFeedback, [this](std::string_view text) { feedback.emplace_back(text); });
        Run(0.1);
    }
    void Run(double seconds) {
        // The added half rounds to the nearest step: 0.1 s gives 6.5, cut to 6 frames. Without it
        // a quotient just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) services->engine().Step(Frame);
    }
    MeatManager* Manager() { return MeatManager::Instance(); }
    std::vector<GameObject*> ActivePieces() {
        std::vector<GameObject*> pieces = GameObject::FindGameObjectsWithTag("Meat");
        // A piece already picked up is inactive and must not be counted with the thrown one.
        std::erase_if(pieces, [](GameObject* piece) { return !piece->activeInHierarchy(); });
        return pieces;
    }
    int Played(std::string_view variation) {
        // The cast gives null for another backend, so this relies on SetUp asking for the
        // recording one. Counts run from the start of the test, as each SetUp creates new
        // services.
        auto* recording = dynamic_cast<RecordingAudioBackend*>(&AudioManager::TryCurrent()->Backend());
        return static_cast<int>(std::count_if(recording->Played().begin(), recording->Played().end(), [&](const auto& play) {
            return play.group == "DogFx" && play.variation == variation;
        }));
    }
    // The piece placed on the floor, picked up by a tap.
    void PickUpPlaced() { placed->GetComponent<Meat>()->TryInteract(); }
};

TEST_F(MeatTest, WithoutTheDogThereIsNoMeatAndNoButton) {
    Load(Enemy::Daruro);
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_FALSE(buttonObject->activeSelf());
    // Posted by hand, as if a piece had been taken, to show that the manager ignores it without
    // the dog.
    Messenger::Post(MessageIds::MeatPickedUp);
    EXPECT_EQ(Manager()->GetAvailableMeat(), 0) << "the meat manager does nothing at all";
    EXPECT_TRUE(feedback.empty());
}

TEST_F(MeatTest, APickupCountsPlaysAndTheHintComesOnlyOnce) {
    Load(Enemy::Dog);
    PickUpPlaced();
    EXPECT_EQ(pickedUp, 1);
    EXPECT_EQ(Manager()->GetAvailableMeat(), 1);
    EXPECT_EQ(Played("meatCollect"), 1);
    // The piece need not vanish within the tap itself; it is expected to be inactive one frame
    // later.
    Run(Frame);
    EXPECT_FALSE(placed->activeInHierarchy());
    PickUpPlaced();
    EXPECT_EQ(pickedUp, 1) << "a piece is taken once";

    Messenger::Post(MessageIds::MeatPickedUp); // a second piece elsewhere
    EXPECT_EQ(Manager()->GetAvailableMeat(), 2);
    EXPECT_EQ(feedback, std::vector<std::string>{Localization::Get("PressTheMeatButton")});
}

TEST_F(MeatTest, ThrowingWithNoMeatDoesNothing) {
    Load(Enemy::Dog);
    const size_t before = GameObject::FindGameObjectsWithTag("Meat").size();
    buttonObject->GetComponent<Button>()->Click();
    // Long enough for a late throw sound to show up too, since a real throw is heard within about
    // half a second.
    Run(1.0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Meat").size(), before);
    EXPECT_EQ(Played("meatThrow"), 0);
}

TEST_F(MeatTest, AThrownPieceFliesAheadAndCanBePickedUpAgain) {
    Load(Enemy::Dog);
    PickUpPlaced();
    // After this frame the placed piece is inactive, which leaves the thrown one as the single
    // active piece below.
    Run(Frame);
    // As in a level, where the monster set-up has put the session's monster back to Daruro
    // a moment after the start: a thrown piece is the dog's all the same.
    GameSession::enemy = Enemy::Daruro;
    KeyBindings::Load();
    input->Tap(KeyCode::T); // the meat button's default key
    Run(Frame * 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Manager()->GetAvailableMeat(), 0);
    const auto pieces = ActivePieces();
    // Stops the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(pieces.size(), 1u);
    GameObject* thrown = pieces.front();
    EXPECT_GT(thrown->GetComponent<Rigidbody>()->velocity.z, 1.0f) << "pushed along the player's forward";
    EXPECT_EQ(Played("meatThrow"), 0) << "the throw is heard a moment later";
    Run(0.5);
    EXPECT_EQ(Played("meatThrow"), 1);
    Run(1.5);
    EXPECT_GT(thrown->transform().Position().z, 1.5f);
    EXPECT_LT(thrown->transform().Position().y, 0.5f) << "it lands on the floor";
    Run(2.0);
    EXPECT_TRUE(thrown->GetComponent<Rigidbody>()->isKinematic) << "at rest it is pinned where it lies";

    thrown->GetComponent<Meat>()->TryInteract();
    EXPECT_EQ(Manager()->GetAvailableMeat(), 1);
    EXPECT_EQ(feedback.size(), 1u) << "the hint was for the first pickup only";
}

TEST_F(MeatTest, APieceThrownAtAWallStaysOnThePlayersSide) {
    wallAhead = true;
    Load(Enemy::Dog);
    PickUpPlaced();
    Manager()->LeaveMeat();
    Run(2.0);
    const auto pieces = ActivePieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_LT(pieces.front()->transform().Position().z, 0.8f);
    // The floor's top is at y = 0, so a piece below -0.1 would have sunk through it.
    EXPECT_GT(pieces.front()->transform().Position().y, -0.1f);
}

} // namespace
