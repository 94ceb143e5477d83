/*
 * Checks the view, model and projection matrices by sending points through TransformPoint and
 * comparing the results with positions worked out by other means. The view and model tests share
 * one table of poses and take their expected points from quaternion arithmetic, so matrices and
 * quaternions must agree on conventions. The projection test derives frustum corners from the lens
 * itself.
 */
#include "engine/render/Matrix4.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// The tolerance is absolute and applies to each axis. Failures are reported from in here, so a
// looping caller needs SCOPED_TRACE to show which case broke.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
    Vector3 position;
    Vector3 euler; // degrees
};

// From no rotation to yaw alone, pitch with yaw, then all three angles, so a wrong rotation order
// can't hide.
const Pose poses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3.5f, 1.6f, 12.5f}, {0, 90, 0}},
    {{-2, 4, 7}, {20, 215, 0}},
    {{1, -1, 0.5f}, {-35, 300, 10}},
};

} // namespace

// In eye space the camera looks down -Z with +X to its right and +Y up, whatever its pose:
// otherwise the picture comes out mirrored, upside down or behind the player.
TEST(Matrix4Test, ViewPutsWhatTheCameraSeesInOpenGLEyeSpace) {
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << "yaw " << pose.euler.y << " pitch " << pose.euler.x);
        const Quaternion rotation = Quaternion::Euler(pose.euler);
        const Matrix4 view = Matrix4::View(pose.position, rotation);
        ExpectNear(view.TransformPoint(pose.position), {0, 0, 0});
        // Forward is +Z in the world but -Z in eye space, while right and up keep their signs: the
        // view must flip one axis besides undoing the pose.
        ExpectNear(view.TransformPoint(pose.position + rotation * Vector3{0, 0, 5}), {0, 0, -5});
        ExpectNear(view.TransformPoint(pose.position + rotation * Vector3{2, 0, 0}), {2, 0, 0});
        ExpectNear(view.TransformPoint(pose.position + rotation * Vector3{0, 3, 0}), {0, 3, 0});
    }
}

TEST(Matrix4Test, ModelMatrixPlacesALocalPointAsTheTransformDoes) {
    // The uneven scale catches scaling done after rotation; local becomes {0.6, -0.6, 6} before it
    // is turned.
    const Vector3 scales[] = {{1, 1, 1}, {2, 0.5f, 3}};
    const Vector3 local{0.3f, -1.2f, 2};
    for (const Pose& pose : poses) {
        for (const Vector3 scale : scales) {
            const Quaternion rotation = Quaternion::Euler(pose.euler);
            ExpectNear(Matrix4::TRS(pose.position, rotation, scale).TransformPoint(local),
                       pose.position + rotation * Vector3::Scale(scale, local));
        }
    }
}

TEST(Matrix4Test, ProductAppliesTheRightHandMatrixFirst) {
    const Matrix4 move = Matrix4::TRS({1, 2, 3}, Quaternion::Identity(), Vector3::One());
    const Matrix4 turn = Matrix4::TRS({}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Vector3 p{1, 0, 0};
    // The orders differ visibly in y: move * turn gives 0 * 2 + 2 = 2, turn * move gives (0 + 2) *
    // 2 = 4.
    ExpectNear((move * turn).TransformPoint(p), move.TransformPoint(turn.TransformPoint(p)));
    ExpectNear((turn * move).TransformPoint(p), turn.TransformPoint(move.TransformPoint(p)));
}

TEST(Matrix4Test, PerspectiveMapsTheFrustumOntoTheClipCube) {
    struct Lens {
        float fieldOfView, aspect, nearClip, farClip;
    };
    const Lens lenses[] = {{60, 16.0f / 9.0f, 0.05f, 100}, {90, 1, 0.3f, 1000}, {35, 0.5f, 1, 20}};
    for (const Lens& lens : lenses) {
        SCOPED_TRACE(testing::Message() << "field of view " << lens.fieldOfView << " aspect " << lens.aspect);
        const Matrix4 projection = Matrix4::Perspective(lens.fieldOfView, lens.aspect, lens.nearClip, lens.farClip);
        // The field of view is the full vertical angle in degrees; at 60, half the height is about
        // 0.577 per unit of depth. Corners scale with depth, so both reach ±1 only if
        // TransformPoint divides by w.
        const float halfHeight = std::tan(lens.fieldOfView * Mathf::Deg2Rad / 2);
        // The near plane's top right corner and the far plane's bottom left one.
        ExpectNear(projection.TransformPoint({halfHeight * lens.aspect * lens.nearClip, halfHeight * lens.nearClip, -lens.nearClip}),
                   {1, 1, -1}, 1e-3f);
        ExpectNear(projection.TransformPoint({-halfHeight * lens.aspect * lens.farClip, -halfHeight * lens.farClip, -lens.farClip}),
                   {-1, -1, 1}, 1e-3f);
    }
}
