// Bodies of parts on the game's own monster and player prefabs: how they are built
// (never in the way of the rules) and how the animator poses them.

#include "AllocationCounter.h"
#include "MonsterScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/ProceduralBodyAnimator.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace ng;

namespace {

// Visits an object before its children and includes the starting object, so a check on a monster
// covers its root too.
void Walk(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    visit(object);
    for (const GameObject* child : object.Children()) Walk(*child, visit);
}

// The walk does not stop at a match, so the last part with the name wins, and null means there is
// none. The const_cast is there because Walk hands out const objects while callers want to reach
// the part's components.
GameObject* Part(const GameObject& monster, std::string_view name) {
    GameObject* found = nullptr;
    Walk(monster, [&](const GameObject& object) {
        if (object.name() == name) found = const_cast<GameObject*>(&object);
    });
    return found;
}

// Where a hanging part points, in the monster's own frame: (0, -1, 0) at rest for a leg.
Vector3 Pointing(const GameObject& monster, const GameObject& part) {
    // Going back through the monster's transform cancels its own heading, leaving only the part's
    // pose. For a leg swung 15 degrees forward the result is about (0, -0.97, 0.26): z tells the
    // side of the swing, and y rises from -1 as the leg leaves the vertical.
    return monster.transform().InverseTransformDirection(part.transform().Rotation() * Vector3::Down());
}

class ProceduralBodyAnimatorTest : public test::MonsterScene {
protected:
    // A monster body standing at the origin, switched on, its agent off so only the test moves it.
    GameObject* Standing(std::string_view name) {
        GameObject* monster = Prefabs::MonsterBody(scene(), name, {0, 0, 0});
        monster->GetComponent<NavMeshAgent>()->SetEnabled(false);
        monster->SetActive(true);
        Run(Frame);
        return monster;
    }

    // Steps the frames, moving the monster forward at `speed`, and calls `sample` after each.
    void Move(GameObject* monster, float speed, double seconds, const std::function<void()>& sample) {
        // The position is set directly and no speed is passed on, so the movement between frames
        // is what shows the pace: 1.5 m/s is 0.025 m a frame. A speed of 0 still runs the frames,
        // which is how the tests let a monster stand.
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i) {
            monster->transform().SetPosition(monster->transform().Position() + Vector3{0, 0, speed * static_cast<float>(Frame)});
            Run(Frame);
            sample();
        }
    }
};

struct LegCase {
    const char* monster;
    const char* leg;      // leads the stride
    const char* opposite; // swings against it
};

// Each monster goes through three stages, standing, walking and standing again, so the stride is
// shown to start from rest and to return to it.
TEST_F(ProceduralBodyAnimatorTest, WalkingSwingsTheLegsAgainstEachOtherAndStandingStillDoesNot) {
    const LegCase cases[] = {
        {"Enemy_Daruro", "LegLeft", "LegRight"},
        {"Enemy_Dog", "LegFrontLeft", "LegFrontRight"},
        {"Enemy_Rat", "LegBackLeft", "LegBackRight"},
        {"Enemy_skeleton", "LegLeft", "LegRight"},
    };
    for (const LegCase& c : cases) {
        SCOPED_TRACE(c.monster);
        GameObject* monster = Standing(c.monster);
        GameObject* leg = Part(*monster, c.leg);
        GameObject* opposite = Part(*monster, c.opposite);
        ASSERT_TRUE(leg && opposite);

        // A unit vector's y cannot go below -1, so starting there lets the maximum keep the leg's
        // largest departure from hanging straight.
        float stillest = -1;
        Move(monster, 0, 2.0, [&] { stillest = std::max(stillest, Pointing(*monster, *leg).y); });
        EXPECT_NEAR(stillest, -1, 1e-4f) << "an idle monster's leg hangs straight down";

        float widest = 0;
        int against = 0, swings = 0;
        Move(monster, 1.5f, 2.0, [&] {
            const float swing = Pointing(*monster, *leg).z, other = Pointing(*monster, *opposite).z;
            widest = std::max(widest, std::fabs(swing));
            // Near the vertical both legs pass through zero and their signs mean little, so only
            // clear swings are judged. Legs on opposite sides give a negative product, such as 0.3
            // times -0.3.
            if (std::fabs(swing) > 0.1f) {
                ++swings;
                if (swing * other < 0) ++against;
            }
        });
        EXPECT_GT(widest, std::sin(15 * Mathf::Deg2Rad)) << "the leg swings at a walk";
        // Without this check, a leg that never swung would pass the next comparison as 0 equal to
        // 0.
        EXPECT_GT(swings, 0);
        EXPECT_EQ(against, swings) << "the other leg is always on the other side";

        float settled = 0;
        // Each frame overwrites the value, so only the pose at the end of the two seconds counts
        // and the leg has time to settle.
        Move(monster, 0, 2.0, [&] { settled = Pointing(*monster, *leg).y; });
        EXPECT_NEAR(settled, -1, 1e-3f) << "the leg comes back to rest once the monster stops";
        // The monster is removed and a frame is run before the next case places its own at the
        // same origin.
        Destroy(monster);
        Run(Frame);
    }
}

TEST_F(ProceduralBodyAnimatorTest, AFasterGaitSwingsWiderAndStillsTheIdleBreath) {
    GameObject* monster = Standing("Enemy_Demon");
    GameObject* leg = Part(*monster, "LegLeft");
    // Each value keeps the furthest forward swing in its two seconds. The same monster is used
    // throughout, so the difference comes from pace and trigger and not from another body's
    // proportions.
    float walking = 0, running = 0;
    Move(monster, 1.2f, 2.0, [&] { walking = std::max(walking, Pointing(*monster, *leg).z); });
    Move(monster, 3.5f, 2.0, [&] { running = std::max(running, Pointing(*monster, *leg).z); });
    EXPECT_GT(running, walking + 0.15f);

    // The brain's "walk" holds the stride to a walk whatever the pace.
    monster->GetComponent<Animator>()->SetTrigger("walk");
    float held = 0;
    // The pace is the 3.5 m/s that gave the wide swing before, so matching the walking value can
    // only come from the trigger.
    Move(monster, 3.5f, 2.0, [&] { held = std::max(held, Pointing(*monster, *leg).z); });
    EXPECT_NEAR(held, walking, 0.05f);
}

struct ReachCase {
    const char* monster;
    const char* arm;
};

// However an arm hangs at rest (down at the side, out wide, held ahead), the attack
// raises it at the player.
TEST_F(ProceduralBodyAnimatorTest, TheAttackLungesWithArmsRaisedAndHoldsTheCaughtPlayerUntilTheNextTrigger) {
    const ReachCase cases[] = {
        {"Enemy_Daruro", "ArmRight"},
        {"Enemy_Scarecrow", "ArmLeft"},
        {"Enemy_GhostWhite", "ArmRight"},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.monster);
        GameObject* monster = Standing(c.monster);
        GameObject* arm = Part(*monster, c.arm);
        GameObject* body = Part(*monster, "Body");
        ASSERT_TRUE(arm && body);
        Run(0.5);
        // The resting direction is recorded for each monster, because there is no common rest pose
        // to compare the arm with after the revive.
        const Vector3 rest = Pointing(*monster, *arm);

        auto* animator = monster->GetComponent<Animator>();
        animator->SetTrigger("attack");
        // Keeps the peak of the lunge. The held pose is later required to lie between 0.05 and
        // this peak, which tells a pose that eased back and stayed from one that dropped to rest.
        float lunge = 0;
        Move(monster, 0, 0.4, [&] { lunge = std::max(lunge, body->transform().localPosition.z); });
        EXPECT_GT(lunge, 0.2f) << "the body throws itself forward";

        Run(3.0); // the player is caught: the pose holds
        // Three seconds after the trigger no new one has been set, so a raised arm here means the
        // pose does not run out by itself. A y of 0.2 puts the arm at least 11 degrees above the
        // horizontal.
        const Vector3 reach = Pointing(*monster, *arm);
        EXPECT_GT(reach.y, 0.2f) << "arms raised";
        EXPECT_GT(reach.z, 0.5f) << "and reaching forward";
        EXPECT_GT(body->transform().localPosition.z, 0.05f) << "still leaning in";
        EXPECT_LT(body->transform().localPosition.z, lunge) << "but less than at the lunge";

        animator->SetTrigger("idle"); // the revive
        Run(0.2);
        // The arm has only 0.2 s to come down. The 0.1 tolerance leaves room for breathing, since
        // the arm need not be at the same point of its breath as when rest was recorded.
        const Vector3 back = Pointing(*monster, *arm);
        EXPECT_LT((back - rest).Magnitude(), 0.1f) << "the arm is back at rest, breathing";
        Destroy(monster);
        Run(Frame);
    }
}

TEST_F(ProceduralBodyAnimatorTest, ATailCurlsOverTheBackToStrike) {
    GameObject* monster = Standing("Enemy_Scorpion");
    GameObject* tip = Part(*monster, "Stinger");
    ASSERT_TRUE(tip);
    // The tip is measured in the monster's own frame, where +z is forward, so the strike has to
    // carry the stinger at least 0.3 m ahead of where it rests.
    const float restReach = monster->transform().InverseTransformPoint(tip->transform().Position()).z;
    monster->GetComponent<Animator>()->SetTrigger("attack");
    Run(0.5);
    EXPECT_GT(monster->transform().InverseTransformPoint(tip->transform().Position()).z, restReach + 0.3f);
}

// Parts only draw: the monster's capsule stays the one thing rays and triggers meet, on
// the layer the sight ray skips, and no part sits over the lens of the monster's own camera.
TEST_F(ProceduralBodyAnimatorTest, EveryMonsterIsABodyOfDrawnPartsThatTheRulesNeverMeet) {
    EnemyManager* manager = Prefabs::Monsters(scene(), {0, 0, 0});
    const int enemyLayer = Layers::NameToLayer("Enemy");
    const auto names = ProceduralMesh::Names();
    GameObject* const monsters[] = {manager->daruro, manager->charlie, manager->dog,       manager->sceleton, manager->witch,
                                    manager->Sorcerer, manager->Ghostw,  manager->Scarecrow, manager->Scorpion, manager->Demon,
                                    manager->Rat,     manager->Freak,   manager->Eye};
    for (GameObject* monster : monsters) {
        ASSERT_NE(monster, nullptr);
        SCOPED_TRACE(monster->name());
        GameObject* eye = Part(*monster, "EnemyCamera");
        ASSERT_NE(eye, nullptr);
        const Vector3 lens = eye->transform().Position();
        int colliders = 0, shapes = 0;
        Walk(*monster, [&](const GameObject& object) {
            // Colliders are counted before objects without a renderer are skipped, so one on an
            // undrawn child would still be found.
            colliders += static_cast<int>(object.GetComponents<Collider>().size());
            const auto* look = object.GetComponent<MeshRenderer>();
            if (!look) return;
            ++shapes;
            EXPECT_EQ(object.layer(), enemyLayer) << object.name();
            EXPECT_NE(std::find(names.begin(), names.end(), look->mesh), names.end()) << object.name() << ": " << look->mesh;
            // Moves the lens into the part's own space and adds the pivot, so that it is measured
            // from the centre of the recipe's box. With a height of 0.4 and a pivot of 0.2, a lens
            // at local y -0.3 becomes -0.1, within the half height of 0.2. All three axes must be
            // within bounds to count as covered, so a rounded shape is judged by its whole box.
            const ShapeRecipe recipe = ProceduralMesh::RecipeFor(look->mesh);
            const Vector3 local = object.transform().InverseTransformPoint(lens) + recipe.pivot;
            const bool inside = std::fabs(local.x) < recipe.size.x / 2 && std::fabs(local.y) < recipe.size.y / 2 &&
                                std::fabs(local.z) < recipe.size.z / 2;
            EXPECT_FALSE(inside) << object.name() << " covers the monster's own camera";
            // The portal travellers fade with the transparency global; the ghost is see-through besides.
            const bool seeThrough = monster == manager->charlie || monster == manager->Sorcerer || monster == manager->Ghostw ||
                                    monster == manager->Demon || monster == manager->Eye;
            // The type is checked both ways: a solid monster with a transparent part fails just as
            // a see-through one with an opaque part does.
            EXPECT_EQ(look->material.renderType, seeThrough ? RenderTypes::Transparent : RenderTypes::Opaque) << object.name();
            if (monster == manager->Ghostw) {
                EXPECT_LT(look->material.color.a, 1) << object.name();
            }
        });
        EXPECT_EQ(colliders, 1) << "the capsule alone";
        EXPECT_GE(shapes, 6) << "a body, not a capsule";
    }
}

TEST_F(ProceduralBodyAnimatorTest, ThePlayersBodyIsSeenByEveryCameraButHisOwnEye) {
    // This call fills in both the rig and playerView, which the checks below use.
    BuildRoom({0, 0, 0});
    const int bodyLayer = Layers::NameToLayer(Prefabs::PlayerBodyLayer);
    int shapes = 0;
    Walk(*rig, [&](const GameObject& object) {
        if (!object.GetComponent<MeshRenderer>()) return;
        ++shapes;
        EXPECT_EQ(object.layer(), bodyLayer) << object.name();
        EXPECT_EQ(object.GetComponents<Collider>().size(), 0u) << object.name();
    });
    EXPECT_GE(shapes, 5);
    // Each layer is one bit of the mask; layer 8, for example, is 256. The body's bit must be
    // clear while the enemies' is set, so a camera that drew nothing at all would not pass.
    EXPECT_EQ(playerView->cullingMask & (1u << bodyLayer), 0u);
    EXPECT_NE(playerView->cullingMask & (1u << Layers::NameToLayer("Enemy")), 0u);
}

TEST_F(ProceduralBodyAnimatorTest, PosingAFrameAllocatesNothing) {
    GameObject* monster = Standing("Enemy_Scorpion");
    auto* animator = monster->GetComponent<ProceduralBodyAnimator>();
    // Half a second of walking and the trigger come before the counter, so allocations made on
    // first use or by setting the trigger are not charged to the posing.
    Move(monster, 2, 0.5, [] {});
    monster->GetComponent<Animator>()->SetTrigger("attack");
    test::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        monster->transform().SetPosition(monster->transform().Position() + Vector3{0, 0, 0.03f});
        // Update is called directly rather than through Run, which would also count whatever the
        // rest of the engine allocates in a frame. The monster is moved each time so the animator
        // has a stride to work out.
        animator->Update();
    }
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace
