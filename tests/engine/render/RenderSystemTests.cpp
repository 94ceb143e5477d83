#include "engine/render/RenderSystem.h"

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShaderGlobals::Clear();
        rendering->SetSurfaceSize(320, 180);
    }
    void TearDown() override { ShaderGlobals::Clear(); }

    GameObject* Make(const char* name, Vector3 position = {}) {
        GameObject* object = engine.ActiveScene().CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }
    Camera* MakeCamera(float depth, Vector3 position = {}) {
        auto* camera = Make("Camera", position)->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }

    std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    std::vector<uint32_t> indices{0, 1, 2};
    HeadlessRenderer backend;
    Engine engine;
    std::unique_ptr<RenderSystem> rendering = std::make_unique<RenderSystem>(engine, backend);
};

std::vector<float> DepthsOf(const RenderFrame& frame) {
    std::vector<float> depths;
    for (const CameraView& view : frame.cameras) depths.push_back(view.depth);
    return depths;
}

} // namespace

TEST_F(RenderSystemTest, ViewsComeInDepthOrderAndOnlyFromCamerasThatDrawToTheScreen) {
    MakeCamera(5);
    MakeCamera(-1);
    MakeCamera(2);
    MakeCamera(0)->SetEnabled(false);
    MakeCamera(1)->gameObject().SetActive(false);
    MakeCamera(3)->targetTexture = "MonsterView";
    EXPECT_EQ(DepthsOf(rendering->Gather()), (std::vector<float>{-1, 2, 5}));
}

TEST_F(RenderSystemTest, EachViewsProjectionFitsItsShareOfTheSurface) {
    Camera* left = MakeCamera(0);
    left->rect = {0, 0, 0.5f, 1};
    left->fieldOfView = 75;
    const RenderFrame& frame = rendering->Gather();
    ASSERT_EQ(frame.cameras.size(), 1u);
    const Matrix4& projection = frame.cameras[0].projection;
    EXPECT_NEAR(projection.At(1, 1), 1 / std::tan(75 * Mathf::Deg2Rad / 2), 1e-5f);
    EXPECT_NEAR(projection.At(1, 1) / projection.At(0, 0), 160.0f / 180.0f, 1e-5f);
}

// The player rig's "MainCamera" has no camera of its own; a level still shows through it.
TEST_F(RenderSystemTest, TheMainCameraObjectStandsInWhileNoCameraIsOn) {
    GameObject* eyes = Make("MainCamera", {1, 2, 3});
    eyes->SetTag("MainCamera");
    MakeCamera(4)->SetEnabled(false);
    ASSERT_EQ(rendering->Gather().cameras.size(), 1u);
    EXPECT_EQ(rendering->LastFrame().cameras[0].position, (Vector3{1, 2, 3}));
    EXPECT_EQ(rendering->LastFrame().cameras[0].depth, 0);

    // It follows the object, and a new one after the first is gone.
    eyes->transform().SetPosition({4, 5, 6});
    EXPECT_EQ(rendering->Gather().cameras[0].position, (Vector3{4, 5, 6}));
    Destroy(eyes);
    engine.FlushDestroyed();
    Make("MainCamera", {7, 8, 9})->SetTag("MainCamera");
    EXPECT_EQ(rendering->Gather().cameras[0].position, (Vector3{7, 8, 9}));

    // A real camera takes over.
    MakeCamera(1, {0, 1, 0});
    EXPECT_EQ(DepthsOf(rendering->Gather()), (std::vector<float>{1}));
}

TEST_F(RenderSystemTest, DrawsWhatIsShownAndLightsWhatIsOn) {
    GameObject* bag = Make("Bag", {2, 0, -3});
    auto* bagMesh = bag->AddComponent<MeshRenderer>();
    bagMesh->mesh = "bag";
    bagMesh->material.color = {0.8f, 0.6f, 0.1f, 1};
    bag->SetLayer(3);
    Make("Picked")->AddComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* treats = Make("Treats");
    treats->AddComponent<MeshRenderer>();
    treats->SetActive(false);

    auto* lamp = Make("Light", {0, 2.8f, 0})->AddComponent<Light>();
    lamp->color = {1, 0.5f, 0.25f, 1};
    lamp->intensity = 2;
    lamp->range = 9;
    Make("Off")->AddComponent<Light>()->SetEnabled(false);

    const RenderFrame& frame = rendering->Gather();
    ASSERT_EQ(frame.draws.size(), 1u);
    EXPECT_EQ(*frame.draws[0].mesh, "bag");
    EXPECT_EQ(frame.draws[0].color, bagMesh->material.color);
    EXPECT_EQ(frame.draws[0].layer, 3);
    EXPECT_EQ(frame.draws[0].model.TransformPoint({0, 0, 0}), (Vector3{2, 0, -3}));
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_EQ(frame.lights[0].position, (Vector3{0, 2.8f, 0}));
    EXPECT_EQ(frame.lights[0].color, (Color{2, 1, 0.5f, 1}));
    EXPECT_EQ(frame.lights[0].range, 9);
}

TEST_F(RenderSystemTest, TheLookComesFromTheGlobalsOrTheDefaults) {
    struct Case {
        const char* what;
        void (*set)();
        FrameLook expected;
    };
    const LookDefaults defaults;
    const Case cases[] = {
        {"nothing set", [] {}, {defaults.falloffFactor, defaults.falloffColor, defaults.brightness, defaults.ambient}},
        {"falloff set",
         [] {
             ShaderGlobals::SetFloat("_FalloffFactor", 0.3f);
             ShaderGlobals::SetColor("_FalloffColor", {0.2f, 0, 0, 1});
         },
         {0.3f, {0.2f, 0, 0, 1}, defaults.brightness, defaults.ambient}},
        {"dim option in a blackout",
         [] {
             ShaderGlobals::SetFloat("_ShaderBrightness", 0.5f);
             ShaderGlobals::SetFloat("_BlackoutBrightness", 0.15f);
         },
         {defaults.falloffFactor, defaults.falloffColor, 0.075f, defaults.ambient}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShaderGlobals::Clear();
        c.set();
        const FrameLook& look = rendering->Gather().look;
        EXPECT_FLOAT_EQ(look.falloffFactor, c.expected.falloffFactor);
        EXPECT_EQ(look.falloffColor, c.expected.falloffColor);
        EXPECT_FLOAT_EQ(look.brightness, c.expected.brightness);
        EXPECT_EQ(look.ambient, c.expected.ambient);
    }
}

TEST_F(RenderSystemTest, TheLevelGeometryIsDrawnWhileItsObjectLives) {
    GameObject* level = Make("LevelGeometry", {0, -1, 0});
    rendering->SetWorldMesh(level, vertices, indices);
    const RenderFrame& frame = rendering->Gather();
    EXPECT_EQ(frame.world.vertices, &vertices);
    EXPECT_EQ(frame.world.indices, &indices);
    EXPECT_EQ(frame.world.model.TransformPoint({1, 0, 0}), (Vector3{1, -1, 0}));
    const uint64_t first = frame.world.revision;
    EXPECT_EQ(rendering->Gather().world.revision, first) << "the same mesh is not uploaded again";

    level->SetActive(false);
    EXPECT_EQ(rendering->Gather().world.vertices, nullptr);
    level->SetActive(true);
    rendering->SetWorldMesh(level, vertices, indices);
    EXPECT_NE(rendering->Gather().world.revision, first) << "a replaced mesh is uploaded";

    Destroy(level);
    engine.FlushDestroyed();
    EXPECT_FALSE(rendering->HasWorldMesh());
    EXPECT_EQ(rendering->Gather().world.vertices, nullptr);
}

TEST_F(RenderSystemTest, TheFrameLoopDrawsOncePerFrameUntilTheSystemGoes) {
    MakeCamera(0);
    Make("Box")->AddComponent<MeshRenderer>()->mesh = "box";
    for (int i = 0; i < 3; ++i) engine.Step(Frame);
    EXPECT_EQ(backend.framesDrawn, 3);
    EXPECT_EQ(backend.lastCameraCount, 1);
    EXPECT_EQ(backend.lastDrawCount, 1);
    rendering.reset();
    engine.Step(Frame);
    EXPECT_EQ(backend.framesDrawn, 3);
}

TEST_F(RenderSystemTest, GatheringASteadySceneAllocatesNothing) {
    for (int i = 0; i < 4; ++i) {
        MakeCamera(static_cast<float>(i), {0, 1, static_cast<float>(i)});
        Make("Light")->AddComponent<Light>();
        Make("Mesh")->AddComponent<MeshRenderer>()->mesh = "capsule";
    }
    rendering->SetWorldMesh(Make("LevelGeometry"), vertices, indices);
    ShaderGlobals::SetFloat("_FalloffFactor", 0.2f);
    rendering->Gather();
    {
        test::AllocationCounter allocations;
        rendering->Gather();
        EXPECT_EQ(allocations.Count(), 0u);
    }

    // The stand-in view too, once it has been found.
    for (Camera* camera : FindObjectsOfType<Camera>()) camera->SetEnabled(false);
    Make("MainCamera")->SetTag("MainCamera");
    rendering->Gather();
    test::AllocationCounter allocations;
    rendering->Gather();
    EXPECT_EQ(allocations.Count(), 0u);
}
