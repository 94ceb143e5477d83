/*
 * Drives bodies through the fixture's scene and checks where they end up after a given number of
 * steps. Objects come from the fixture's helpers, get a Rigidbody from Body(), and do nothing
 * until Run() advances the engine, so settings and pushes come before Run() and the checks after
 * it. Gravity, force modes, kinematic motion, component order and switching fields at runtime are
 * covered. Expected numbers rest on sixty steps making one second.
 */
#include "PhysicsScene.h"

#include "engine/physics/Rigidbody.h"

using namespace ng;
using ng::testing::PhysicsScene;

namespace {

class RigidbodyTest : public PhysicsScene {
protected:
    Rigidbody* Body(GameObject* object, float mass = 1.0f) {
        auto* body = object->AddComponent<Rigidbody>();
        body->mass = mass;
        return body;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    Ground();
    // The box is 0.4 m high and comes to rest with its centre at 0.2, which puts the top of the
    // ground at y = 0.
    GameObject* meat = Box("meat", {0, 10, 0}, {0.4f, 0.4f, 0.4f});
    Rigidbody* body = Body(meat);
    // The formula gives a drop of 4.905 m. A stepper that updates speed before position would drop
    // 4.987 m in 60 steps, which still fits the 0.1 tolerance.
    Run(60);
    // Free fall for one second: about half of g, and a speed of g.
    EXPECT_NEAR(meat->transform().Position().y, 10.0f - 0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(body->velocity.y, -9.81f, 0.05f);
    // The fall to the floor takes about 1.4 s, so these three further seconds leave time to
    // settle.
    Run(180);
    EXPECT_NEAR(meat->transform().Position().y, 0.2f, 0.03f) << "resting on the ground";
    EXPECT_NEAR(body->velocity.Magnitude(), 0.0f, 0.05f);
    // The ray starts above the box and would reach its top before the floor, so a stale query
    // position would return the wrong object or the ground.
    const auto hit = world.Raycast({0, 5, 0}, Vector3::Down(), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, meat) << "queries see it where it landed";
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 push;
        Vector3 expected; // velocity after one step
    } cases[] = {
        {ForceMode::Impulse, 2.0f, {10, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, 2.0f, {0, 0, 3}, {0, 0, 3}},
        {ForceMode::Force, 2.0f, {120, 0, 0}, {1, 0, 0}},      // 60 m/s² for a sixtieth of a second
        {ForceMode::Acceleration, 5.0f, {0, 60, 0}, {0, 1, 0}}, // mass does not matter
    };
    // Balls from earlier cases stay in the scene. Starting each one 5 m further along x keeps them
    // from touching.
    float x = 0;
    for (const Case& c : cases) {
        GameObject* ball = Sphere("ball", {x += 5, 0, 0}, 0.2f);
        Rigidbody* body = Body(ball, c.mass);
        // Without this, gravity would add to the velocity and the expected values would no longer
        // hold the push alone.
        body->useGravity = false;
        // Impulse divides by mass: 10 / 2 = 5. Force divides by mass and scales by the step: 120 /
        // 2 / 60 = 1.
        body->AddForce(c.push, c.mode);
        Run(1);
        EXPECT_NEAR(Vector3::Distance(body->velocity, c.expected), 0.0f, 1e-3f) << static_cast<int>(c.mode);
        Run(1);
        EXPECT_NEAR(Vector3::Distance(body->velocity, c.expected), 0.0f, 1e-3f) << "a force lasts one step only";
        EXPECT_GT(Vector3::Distance(ball->transform().Position(), {x, 0, 0}), 0.01f) << "and it moved";
    }
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
    Ground();
    GameObject* cupboard = Box("cupboard", {0, 1, 0}, {1, 2, 1});
    Body(cupboard)->isKinematic = true;
    // The crate's near side is at x = 0.95 and the cupboard's at 0.5, so they start 0.45 m apart
    // and the crate settles untouched.
    GameObject* crate = Box("crate", {1.2f, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    Body(crate);
    Run(30);
    EXPECT_NEAR(cupboard->transform().Position().y, 1.0f, 1e-6f) << "gravity does not move it";
    // Thirty moves of 0.05 m carry the cupboard's leading face from 0.5 to 2.0. A crate 0.5 m wide
    // pushed ahead of it must then have its centre near 2.25.
    for (int i = 0; i < 30; ++i) {
        cupboard->transform().Translate({0.05f, 0, 0}, Space::World);
        Run(1);
    }
    EXPECT_GT(crate->transform().Position().x, 2.0f) << "shoved along by the moving cupboard";
    const auto hit = world.Raycast({1, 1, 5}, Vector3::Back(), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, cupboard);
    // The target is checked after one step, not straight after the call.
    cupboard->GetComponent<Rigidbody>()->MovePosition({-3, 1, 0});
    Run(1);
    EXPECT_NEAR(cupboard->transform().Position().x, -3.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ABodyWorksWhicheverOfItAndItsColliderComesFirst) {
    GameObject* colliderFirst = Box("collider first", {0, 5, 0}, {1, 1, 1});
    Body(colliderFirst);
    GameObject* bodyFirst = scene().CreateGameObject("body first");
    bodyFirst->transform().SetPosition({3, 5, 0});
    Body(bodyFirst);
    bodyFirst->AddComponent<SphereCollider>(0.5f);
    // Half a second of free fall is about 1.2 m, from 5 to roughly 3.8, so both bodies must have
    // fallen for nearly the whole time to get below 4.
    Run(30);
    EXPECT_LT(colliderFirst->transform().Position().y, 4.0f);
    EXPECT_LT(bodyFirst->transform().Position().y, 4.0f);
}

TEST_F(RigidbodyTest, SwitchingItsFieldsTakesEffectAtTheNextStep) {
    GameObject* lamp = Sphere("lamp", {0, 5, 0}, 0.2f);
    Rigidbody* body = Body(lamp);
    body->useGravity = false;
    Run(10);
    EXPECT_FLOAT_EQ(lamp->transform().Position().y, 5.0f);
    // Both fields change before the same step: kinematic has to win over gravity.
    body->isKinematic = true;
    body->useGravity = true;
    Run(10);
    EXPECT_FLOAT_EQ(lamp->transform().Position().y, 5.0f) << "kinematic";
    body->isKinematic = false;
    // Ten steps of gravity from rest drop the lamp about 0.14 m, enough to pass below 4.9.
    Run(10);
    EXPECT_LT(lamp->transform().Position().y, 4.9f) << "dynamic again, with gravity";
    body->SetEnabled(false);
    // The lamp is still falling when its body is disabled, so an unchanged height shows that the
    // motion stops at once rather than coasting on.
    const float y = lamp->transform().Position().y;
    Run(10);
    EXPECT_FLOAT_EQ(lamp->transform().Position().y, y) << "without its body it is a static collider";
    EXPECT_TRUE(world.Raycast({0, 10, 0}, Vector3::Down(), 20)) << "still there for queries";
}

} // namespace
