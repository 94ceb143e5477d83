/*
 * Checks rotations, parent and child transforms and angle helpers against values worked out by
 * hand. Pure maths is tested without an engine, and tests that need objects create their own.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
    // Angles are given from 0 up to 360 because they come back that way: 350 must not return as
    // -10. Pitch stays short of 90, where yaw and roll can no longer be told apart.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {0, 0, 45}, {10, 200, 30}, {350, 15, 5}, {80, 270, 0}};
    for (const Vector3 euler : cases) {
        SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
        ExpectNear(Quaternion::Euler(euler).EulerAngles(), euler, 2e-3f);
    }
}

TEST(Transform, YawTurnsForwardTowardsRightAndPitchLooksDown) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
}

TEST(Transform, ChildFollowsParentInWorldSpace) {
    Engine engine;
    GameObject* parent = engine.ActiveScene().CreateGameObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().localScale = {2, 2, 2};
    GameObject* child = engine.ActiveScene().CreateGameObject("child", parent);
    child->transform().localPosition = {0, 0, 1};

    // Scale comes first, then rotation, then translation: {0,0,1} becomes {0,0,2}, yaw turns it to
    // {2,0,0}, and adding {10,0,0} gives {12,0,0}.
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().Forward(), Vector3::Right());
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child->transform().SetPosition({10, 5, 0});
    ExpectNear(child->transform().Position(), {10, 5, 0});

    child->SetParent(nullptr); // world position stays
    // Under the parent the local position was {0,2.5,0}, so detaching has to rewrite it.
    ExpectNear(child->transform().localPosition, {10, 5, 0});
}

TEST(Transform, LookAtFacesTheTarget) {
    Engine engine;
    GameObject* eye = engine.ActiveScene().CreateGameObject("eye");
    eye->transform().SetPosition({1, 1, 1});
    eye->transform().LookAt({1, 1, -5});
    ExpectNear(eye->transform().Forward(), Vector3::Back());
    EXPECT_NEAR(eye->transform().EulerAngles().y, 180.0f, 1e-3f);
    // Here the view direction is parallel to the up axis, where their cross product is zero.
    eye->transform().LookAt({1, 11, 1}); // straight up: still a valid rotation
    ExpectNear(eye->transform().Forward(), Vector3::Up());
}

TEST(Transform, AngleHelpersWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat360(-90), 270);
    EXPECT_FLOAT_EQ(Mathf::Repeat360(720), 0);
    // The shortest signed turn: 10 - 350 is -340, and adding 360 gives 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
}

} // namespace
