/*
 * Loads a room with one piece of furniture holding an eye, taps the piece by calling TryInteract
 * and steps time through its movement. Load builds the scene and then subscribes to the feedback
 * and journal messages, whose texts gather in two lists on the fixture. The checks compare poses
 * before and after, whether colliders are enabled, and the sounds recorded. The journal test loads
 * several times within one level object, so stored preferences carry over from load to load and
 * the lists have to be cleared by hand.
 */
#include "TestLevel.h"

#include "engine/physics/Collider.h"
#include "game/core/JournalData.h"
#include "game/core/MessageIds.h"
#include "game/core/PlayerPrefz.h"
#include "game/player/Cupboard.h"
#include "game/player/Drawer.h"
#include "game/player/Freezer.h"
#include "game/player/Suitcase.h"
#include "game/player/Wardrobe.h"
#include "game/prefabs/ObjectivePrefabs.h"
#include "game/prefabs/WorldPrefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

class FurnitureTest : public ::testing::Test {
protected:
    test::TestLevel level;
    std::vector<std::string> feedback;
    std::vector<std::string> unlocked;

    // One piece two metres ahead of the player, holding an eye, brought to life by the
    // objective prefab as a level would be.
    void Load(const char* kind) {
        level.Load("Room", [kind](Scene& scene) {
            Prefabs::Furniture(scene, kind, {-0.5f, 0, 2}, {0.5f, 1.8f, 2.6f}, 180, "eyes");
            Prefabs::AddObjective(scene);
        });
        Messenger::AddObserver(MessageIds::ShowFeedback, [this](std::string_view t) { feedback.emplace_back(t); });
        Messenger::AddObserver(MessageIds::JournalEntryUnlocked, [this](std::string_view t) { unlocked.emplace_back(t); });
        level.Run(0.05);
    }
    template <typename T>
    T* Piece() { return level.scene().FindObjectOfType<T>(); }
    // Finds the eye by the tag that Load passes as the content; null if no such object is found.
    Collider* Content() { return GameObject::FindWithTag("eyes") ? GameObject::FindWithTag("eyes")->GetComponent<Collider>() : nullptr; }
};

TEST_F(FurnitureTest, ACupboardOpensAndClosesAndLetsItsContentBeTappedOnlyWhileOpen) {
    Load("cupboard");
    auto* cupboard = Piece<Cupboard>();
    ASSERT_NE(cupboard, nullptr);
    Collider* content = Content();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->enabled());
    // Read before the first tap, since the closed pose is gone once the cupboard turns.
    const Quaternion closed = cupboard->transform().Rotation();
    const Quaternion open = cupboard->endTransform->transform().Rotation();

    cupboard->TryInteract();
    EXPECT_TRUE(cupboard->isOpen);
    EXPECT_TRUE(content->enabled());
    EXPECT_FALSE(Interactable::isAnyActive) << "the tap ends the interaction at once";
    EXPECT_EQ(level.CountPlayed("cupboard"), 1);
    // A quarter second is mid-swing; with the 0.35 s below that makes 0.6 s, by which time the
    // swing is over and the collider is back.
    level.Run(0.25);
    EXPECT_FALSE(cupboard->ownCollider->enabled()) << "no taps mid-swing";
    level.Run(0.35);
    EXPECT_TRUE(cupboard->ownCollider->enabled());
    EXPECT_LT(Quaternion::Angle(cupboard->transform().Rotation(), open), 0.5f);

    cupboard->TryInteract();
    EXPECT_FALSE(cupboard->isOpen);
    EXPECT_FALSE(content->enabled());
    level.Run(0.6);
    EXPECT_LT(Quaternion::Angle(cupboard->transform().Rotation(), closed), 0.5f);
}

TEST_F(FurnitureTest, ADrawerSlidesOutWithItsContentAndStaysTappable) {
    Load("drawer");
    auto* drawer = Piece<Drawer>();
    ASSERT_NE(drawer, nullptr);
    Collider* content = Content();
    ASSERT_NE(content, nullptr);
    const Vector3 contentStart = content->transform().Position();
    const Vector3 target = drawer->endTransform->transform().Position();

    drawer->TryInteract();
    level.Run(0.25);
    // Unlike the cupboard, the drawer keeps its collider on while it moves.
    EXPECT_TRUE(drawer->gameObject().GetComponent<Collider>()->enabled());
    level.Run(0.35);
    EXPECT_LT(Vector3::Distance(drawer->transform().Position(), target), 1e-3f);
    EXPECT_GT(Vector3::Distance(content->transform().Position(), contentStart), 0.3f);
    EXPECT_TRUE(content->enabled());
    EXPECT_EQ(level.CountPlayed("drawer"), 1);
}

TEST_F(FurnitureTest, AWardrobeTurnsAsideOnceAndIsNeverTappedAgain) {
    Load("wardrobe");
    auto* wardrobe = Piece<Wardrobe>();
    ASSERT_NE(wardrobe, nullptr);
    const float yaw = wardrobe->transform().EulerAngles().y;
    wardrobe->TryInteract();
    level.Run(1.1);
    // Measured from the starting yaw and folded into -180 to 180, so a turn from 10 to 280 degrees
    // reads as -90.
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, wardrobe->transform().EulerAngles().y), -90, 0.5f);
    EXPECT_EQ(wardrobe->gameObject().layer(), Layers::Default);
    EXPECT_EQ(level.CountPlayed("fx", "cupboardOpen"), 1);
    EXPECT_FALSE(Interactable::isAnyActive);
}

TEST_F(FurnitureTest, TheFreezerAndSuitcasePagesAreFoundOnlyOnTheirFirstUseEver) {
    struct Case {
        const char* kind;
        const char* entry;
        int papers; // the freezer rustles the page where it lies
    };
    for (const Case& c : {Case{"freezer", "HOSPITAL_FRIDGE", 1}, Case{"suitcase", "SUITCASE", 0}}) {
        SCOPED_TRACE(c.kind);
        // The lists belong to the fixture and may still hold texts from the previous case.
        feedback.clear();
        unlocked.clear();
        Load(c.kind);
        // The base type finds either piece, so one loop serves both.
        auto* piece = Piece<Furniture>();
        ASSERT_NE(piece, nullptr);
        piece->TryInteract();
        EXPECT_EQ(unlocked, std::vector<std::string>{c.entry});
        ASSERT_EQ(feedback.size(), 1u);
        EXPECT_TRUE(PlayerPrefz::GetBool(std::string("journal_") + c.entry, false));
        // For the suitcase papers is 0, so the check holds whatever was played; it asks for at
        // least one rustle from the freezer.
        EXPECT_EQ(level.CountPlayed("fx", "paper") >= c.papers, true);
        level.Run(0.6);
        piece->TryInteract();
        level.Run(0.6);

        // A later level: the stored page stays found.
        feedback.clear();
        unlocked.clear();
        // The same TestLevel, and with it the same data folder, is kept, so the journal flag
        // stored by the first use is still there.
        Load(c.kind);
        Piece<Furniture>()->TryInteract();
        EXPECT_TRUE(feedback.empty());
        EXPECT_TRUE(unlocked.empty());
    }
}

} // namespace
