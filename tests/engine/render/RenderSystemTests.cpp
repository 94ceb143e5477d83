/*
 * Builds small scenes in an engine, lets the render system gather them into a RenderFrame, and
 * compares the frame with what the scene holds. Most tests call Gather themselves and read the
 * frame it returns; one steps the engine instead and counts what reaches the headless backend. The
 * fixture owns the engine, the backend and the render system. Shader globals, render texture sizes
 * and the quality setting are static state outside it, so whatever a test changes there must be
 * put back before the next one runs.
 */
#include "engine/render/RenderSystem.h"

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/StaticMesh.h"
#include "engine/render/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace ng;

namespace {

// Seconds passed to Engine::Step: one frame at 60 a second.
constexpr double Frame = 1.0 / 60.0;

// Gives each test an empty scene and a render system with a surface of known size. GoogleTest
// makes a new instance per test, so objects made in one test do not reach the next.
class RenderSystemTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the render system already exists here. The
    // globals outlive the fixture, and a value left set would change the look of the frames
    // gathered next.
    void SetUp() override {
        ShaderGlobals::Clear();
        // The expected numbers below rest on this size: a view with no defined texture size is 320
        // by 180, and one over the left half is 160 by 180.
        rendering->SetSurfaceSize(320, 180);
    }
    // Clears once more so that tests outside this fixture do not inherit the globals set here.
    void TearDown() override { ShaderGlobals::Clear(); }

    // Adds an object to the active scene of the fixture's engine. The pointer is only borrowed:
    // tests end the object's life with Destroy followed by FlushDestroyed, after which it must not
    // be used.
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

    // One triangle lying flat, with valid indices 0 to 2. The static mesh tests assign it as
    // replacement contents and as the base for broken sections.
    std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    std::vector<uint32_t> indices{0, 1, 2};
    HeadlessRenderer backend;
    Engine engine;
    // Declared last so that it is destroyed first, while the engine and backend it was built from
    // still exist. It is held by pointer so that a test can drop it early and keep stepping the
    // engine.
    std::unique_ptr<RenderSystem> rendering = std::make_unique<RenderSystem>(engine, backend);
};

// An overlay whose colour a test can set directly. Several may sit on one camera, which is how
// blending between overlays is checked.
struct Tint final : ScreenOverlay {
    Color tint;
    Color OverlayColor() const override { return tint; }
};

// Lists the view depths in frame order, so a single comparison checks the order of the views,
// their number and the absence of any that should be left out.
std::vector<float> DepthsOf(const RenderFrame& frame) {
    std::vector<float> depths;
    for (const CameraView& view : frame.cameras) depths.push_back(view.depth);
    return depths;
}

} // namespace

// Depth alone does not decide the order: the texture views 3 and 7 come before the screen view at
// -1, so that a texture is drawn before a screen view can show it.
TEST_F(RenderSystemTest, ViewsIntoRenderTexturesComeFirstThenTheScreensEachInDepthOrder) {
    MakeCamera(5);
    MakeCamera(-1);
    MakeCamera(2);
    // Depths 0 and 1 would sort between -1 and 2, so a disabled camera or one on an inactive
    // object would show up in the list if it were gathered.
    MakeCamera(0)->SetEnabled(false);
    MakeCamera(1)->gameObject().SetActive(false);
    MakeCamera(7)->targetTexture = "PixelView";
    MakeCamera(3)->targetTexture = "MonsterView";
    const RenderFrame& frame = rendering->Gather();
    EXPECT_EQ(DepthsOf(frame), (std::vector<float>{3, 7, -1, 2, 5}));
    ASSERT_NE(frame.cameras[0].targetTexture, nullptr);
    EXPECT_EQ(*frame.cameras[0].targetTexture, "MonsterView");
    // Index 2 is the first screen view, the one at depth -1. A null name is what marks a view as
    // going to the screen.
    EXPECT_EQ(frame.cameras[2].targetTexture, nullptr);
}

// Checks both sources of a texture view's size: the one defined under its name, and the surface
// size when the name has no definition.
TEST_F(RenderSystemTest, ARenderTextureViewTakesItsDefinedSizeOrTheScreens) {
    Camera* pixel = MakeCamera(0);
    pixel->targetTexture = "PixelView";
    // The full rect makes the projection's shape that of the whole texture, which the ratio below
    // depends on.
    pixel->rect = {0, 0, 1, 1};
    Camera* monster = MakeCamera(1);
    monster->targetTexture = "MonsterView";
    RenderTextures::Define("PixelView", 80, 45);
    {
        // The capture is scoped to the refused definition, so the message can only come from that
        // call.
        LogCapture log;
        // A width of 0 is refused and nothing is stored, so "MonsterView" stays undefined and
        // falls back to 320 by 180 below.
        RenderTextures::Define("MonsterView", 0, 10);
        EXPECT_TRUE(log.Contains("MonsterView")) << "a size of no pixels is refused aloud";
    }
    const RenderFrame& frame = rendering->Gather();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].targetWidth, 80);
    EXPECT_EQ(frame.cameras[0].targetHeight, 45);
    // Dividing the vertical scale by the horizontal one cancels the field of view and leaves width
    // over height, here 80 / 45, about 1.78.
    EXPECT_NEAR(frame.cameras[0].projection.At(1, 1) / frame.cameras[0].projection.At(0, 0), 80.0f / 45.0f, 1e-5f);
    EXPECT_EQ(frame.cameras[1].targetWidth, 320) << "undefined: the screen's size";
    EXPECT_EQ(frame.cameras[1].targetHeight, 180);
    // Definitions are shared by name beyond this fixture, so they are dropped here and later tests
    // find "PixelView" undefined again.
    RenderTextures::Clear();
}

// Covers what a view takes from its camera and from the camera's object: replacement shader and
// tag, and the enabled overlays there blended into one colour.
TEST_F(RenderSystemTest, AViewCarriesItsReplacementShadingAndTheOverlaysOnItsCamera) {
    Camera* player = MakeCamera(0);
    Camera* monster = MakeCamera(1);
    monster->SetReplacementShader("MonsterVision", "RenderType");
    auto* fade = player->gameObject().AddComponent<Tint>();
    fade->tint = {0, 0, 0, 0.5f};
    auto* flash = player->gameObject().AddComponent<Tint>();
    flash->tint = {1, 1, 1, 0.5f};
    monster->gameObject().AddComponent<Tint>()->SetEnabled(false);

    const RenderFrame& frame = rendering->Gather();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].replacementShader, nullptr);
    ASSERT_NE(frame.cameras[1].replacementShader, nullptr);
    EXPECT_EQ(*frame.cameras[1].replacementShader, "MonsterVision");
    EXPECT_EQ(*frame.cameras[1].replacementTag, "RenderType");
    // Half black, then half white over it: three quarters covered, in a light grey.
    EXPECT_FLOAT_EQ(frame.cameras[0].overlay.a, 0.75f);
    // The colour is not multiplied by its alpha. White adds 1 x 0.5 and the black beneath adds
    // nothing, so red is 0.5 / 0.75, about 0.67. Blended in the opposite order it would be 0.25 /
    // 0.75, about 0.33, so this also fixes that overlays are laid in the order they were added.
    EXPECT_NEAR(frame.cameras[0].overlay.r, 0.5f / 0.75f, 1e-6f);
    EXPECT_EQ(frame.cameras[1].overlay.a, 0) << "a disabled overlay lays nothing";

    // An opaque black overlay with the white one switched off must give exactly black, which shows
    // that the blend is worked out afresh on each gather.
    fade->tint.a = 1;
    flash->SetEnabled(false);
    EXPECT_EQ(rendering->Gather().cameras[0].overlay, Color::Black());
}

// Relies on draws coming out in the order the renderers were made, so that draw i belongs to case
// i and the textured one is last.
TEST_F(RenderSystemTest, EachDrawKnowsItsSurfaceKindOutlineAndTexture) {
    struct Case {
        const char* renderType;
        SurfaceKind kind;
    };
    // "TreeLeaves" stands for a render type without a kind of its own, which falls to Other while
    // its name is still carried in the draw.
    const Case cases[] = {{"Opaque", SurfaceKind::Opaque},
                          {"Collectible", SurfaceKind::Collectible},
                          {"Transparent", SurfaceKind::Transparent},
                          {"TreeLeaves", SurfaceKind::Other}};
    for (const Case& c : cases) Make(c.renderType)->AddComponent<MeshRenderer>()->material.renderType = c.renderType;
    // A reference into the component's own material, so the settings below reach the renderer
    // without being assigned back.
    Material& screen = Make("Screen")->AddComponent<MeshRenderer>()->material;
    screen.texture = "PixelView";
    screen.offsetX = 0.25f;
    screen.scaleY = 2;
    // The outline is a named shader property rather than a material field. The four materials
    // without it must report a width of 0.
    screen.SetFloat("_OutlineWidth", 0.004f);

    const RenderFrame& frame = rendering->Gather();
    // Four cases and the textured screen.
    ASSERT_EQ(frame.draws.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].renderType);
        EXPECT_EQ(frame.draws[i].kind, cases[i].kind);
        EXPECT_EQ(*frame.draws[i].renderType, cases[i].renderType);
        EXPECT_EQ(frame.draws[i].texture, nullptr);
        EXPECT_EQ(frame.draws[i].outlineWidth, 0);
    }
    const DrawItem& shown = frame.draws[4];
    ASSERT_NE(shown.texture, nullptr);
    EXPECT_EQ(*shown.texture, "PixelView");
    EXPECT_EQ(shown.uvOffset[0], 0.25f);
    EXPECT_EQ(shown.uvScale[1], 2);
    EXPECT_FLOAT_EQ(shown.outlineWidth, 0.004f);
}

// A view's projection follows its part of the surface, not the whole of it; otherwise a split
// screen would look stretched.
TEST_F(RenderSystemTest, EachViewsProjectionFitsItsShareOfTheSurface) {
    Camera* left = MakeCamera(0);
    // The left half of the surface: half of 320 pixels wide and the full 180 high.
    left->rect = {0, 0, 0.5f, 1};
    left->fieldOfView = 75;
    const RenderFrame& frame = rendering->Gather();
    ASSERT_EQ(frame.cameras.size(), 1u);
    const Matrix4& projection = frame.cameras[0].projection;
    // The field of view is the vertical angle, so it sets this entry whatever the width: 1 /
    // tan(37.5 degrees) is about 1.30.
    EXPECT_NEAR(projection.At(1, 1), 1 / std::tan(75 * Mathf::Deg2Rad / 2), 1e-5f);
    // Width over height of the view's own area, 160 / 180 or about 0.89, against 1.78 for the
    // whole surface.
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
    // Carries out the pending Destroy. The next gather must then find the newly tagged object and
    // no longer use the one that is gone.
    engine.FlushDestroyed();
    Make("MainCamera", {7, 8, 9})->SetTag("MainCamera");
    EXPECT_EQ(rendering->Gather().cameras[0].position, (Vector3{7, 8, 9}));

    // A real camera takes over.
    MakeCamera(1, {0, 1, 0});
    EXPECT_EQ(DepthsOf(rendering->Gather()), (std::vector<float>{1}));
}

// Puts one visible object beside one with its renderer disabled and one inactive as a whole, and
// does the same for lights with a disabled one, so exact counts show what was left out.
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
    // The model matrix takes the object's local origin to its world position.
    EXPECT_EQ(frame.draws[0].model.TransformPoint({0, 0, 0}), (Vector3{2, 0, -3}));
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_EQ(frame.lights[0].position, (Vector3{0, 2.8f, 0}));
    // Intensity is already multiplied into the colour: (1, 0.5, 0.25) x 2 gives (2, 1, 0.5). Alpha
    // stays 1, and a channel may exceed 1.
    EXPECT_EQ(frame.lights[0].color, (Color{2, 1, 0.5f, 1}));
    EXPECT_EQ(frame.lights[0].range, 9);
}

// Each case sets a few globals and then compares the whole look, so a global that changed a field
// it should not touch would fail too.
TEST_F(RenderSystemTest, TheLookComesFromTheGlobalsOrTheDefaults) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)();
        FrameLook expected;
    };
    // Expected values are taken from the defaults themselves, so tuning a default does not break
    // these cases.
    const LookDefaults defaults;
    const Case cases[] = {
        {"nothing set",
         [] {},
         {defaults.falloffFactor, defaults.falloffColor, defaults.brightness, defaults.ambient, defaults.desaturation, 0, 1, 1}},
        {"falloff set",
         [] {
             ShaderGlobals::SetFloat("_FalloffFactor", 0.3f);
             ShaderGlobals::SetColor("_FalloffColor", {0.2f, 0, 0, 1});
         },
         {0.3f, {0.2f, 0, 0, 1}, defaults.brightness, defaults.ambient, defaults.desaturation, 0, 1, 1}},
        {"dim option in a blackout",
         [] {
             // The two factors multiply: 0.5 x 0.15 = 0.075. Either one alone would leave the
             // picture brighter than expected here.
             ShaderGlobals::SetFloat("_ShaderBrightness", 0.5f);
             ShaderGlobals::SetFloat("_BlackoutBrightness", 0.15f);
         },
         {defaults.falloffFactor, defaults.falloffColor, 0.075f, defaults.ambient, defaults.desaturation, 0, 1, 1}},
        {"greying, blink and a fading ghost",
         [] {
             // These three reach separate fields: desaturation, collectible blink and
             // transparency. The expected look leaves out its last field, which then takes
             // FrameLook's own default.
             ShaderGlobals::SetFloat("_DesaturationLevel", 0.6f);
             ShaderGlobals::SetFloat("_CollectibleBlink", 0.45f);
             ShaderGlobals::SetFloat("_CharlieTransparency", 0.25f);
         },
         {defaults.falloffFactor, defaults.falloffColor, defaults.brightness, defaults.ambient, 0.6f, 0.45f, 0.25f}},
        {"night vision brightened",
         [] {
             // "_Brightness" counts only while "_Bright" is 1. It changes the replacement
             // brightness alone; the ordinary brightness keeps its default.
             ShaderGlobals::SetFloat("_Brightness", 2);
             ShaderGlobals::SetFloat("_Bright", 1);
         },
         {defaults.falloffFactor, defaults.falloffColor, defaults.brightness, defaults.ambient, defaults.desaturation, 0, 1, 2}},
        {"night vision with its brightness off",
         [] {
             // The same value with the switch at 0 is ignored, and the replacement brightness
             // stays at 1.
             ShaderGlobals::SetFloat("_Brightness", 2);
             ShaderGlobals::SetFloat("_Bright", 0);
         },
         {defaults.falloffFactor, defaults.falloffColor, defaults.brightness, defaults.ambient, defaults.desaturation, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the globals of one case would carry over into the next and the expected
        // defaults would not hold.
        ShaderGlobals::Clear();
        c.set();
        const FrameLook& look = rendering->Gather().look;
        EXPECT_FLOAT_EQ(look.falloffFactor, c.expected.falloffFactor);
        EXPECT_EQ(look.falloffColor, c.expected.falloffColor);
        EXPECT_FLOAT_EQ(look.brightness, c.expected.brightness);
        EXPECT_EQ(look.ambient, c.expected.ambient);
        EXPECT_FLOAT_EQ(look.desaturation, c.expected.desaturation);
        EXPECT_FLOAT_EQ(look.collectibleBlink, c.expected.collectibleBlink);
        EXPECT_FLOAT_EQ(look.transparency, c.expected.transparency);
        EXPECT_FLOAT_EQ(look.replacementBrightness, c.expected.replacementBrightness);
    }
}

// Two triangles side by side as two sections, each in its own colour.
StaticMesh* TwoSections(GameObject* owner) {
    auto* mesh = owner->AddComponent<StaticMesh>();
    Material red, green;
    red.color = {1, 0, 0, 1};
    green.color = {0, 1, 0, 1};
    // A different render type as well as a different colour, so a test can tell that a draw took
    // its kind from its own section.
    green.renderType = std::string(RenderTypes::Transparent);
    // A section starts with its first index and its index count. The middle one has a count of 0:
    // it stays in Sections() but must not be drawn, so the two draws belong to sections 0 and 2.
    mesh->Assign({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}, {3, 0, 0}, {2, 1, 1}}, {0, 1, 2, 3, 4, 5},
                 {{0, 3, red, {}}, {3, 0, green, {}}, {3, 3, green, {}}});
    return mesh;
}

// One mesh entry carries the shared geometry, and each draw points back to it and to its own
// section.
TEST_F(RenderSystemTest, AStaticMeshIsGatheredAsOneDrawPerSectionWithItsMaterial) {
    GameObject* level = Make("LevelGeometry", {0, -1, 0});
    const StaticMesh* mesh = TwoSections(level);
    const RenderFrame& frame = rendering->Gather();
    ASSERT_EQ(frame.staticMeshes.size(), 1u);
    // The frame points at the mesh's own arrays instead of copying them, so it can be read only
    // while the mesh lives and its contents are not replaced.
    EXPECT_EQ(frame.staticMeshes[0].vertices, &mesh->Vertices());
    EXPECT_EQ(frame.staticMeshes[0].indices, &mesh->Indices());
    EXPECT_EQ(frame.staticMeshes[0].revision, mesh->Revision());
    ASSERT_EQ(frame.draws.size(), 2u) << "the empty section draws nothing";
    const DrawItem& first = frame.draws[0];
    const DrawItem& second = frame.draws[1];
    EXPECT_EQ(first.section, &mesh->Sections()[0]);
    EXPECT_EQ(second.section, &mesh->Sections()[2]);
    // An index into the frame's static meshes. Such a draw has no mesh name, which tells it apart
    // from a MeshRenderer's draw.
    EXPECT_EQ(first.staticMesh, 0);
    EXPECT_EQ(first.mesh, nullptr);
    EXPECT_EQ(first.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(second.kind, SurfaceKind::Transparent);
    EXPECT_EQ(first.model.TransformPoint({1, 0, 0}), (Vector3{1, -1, 0}));
    // Bounds are in the mesh's local space: the object sits at y = -1, yet the low corner keeps y
    // = 0. Culling against them needs the draw's model matrix as well.
    EXPECT_EQ(second.section->bounds.low, (Vector3{2, 0, 0}));
    EXPECT_EQ(second.section->bounds.high, (Vector3{3, 1, 1})) << "a section's bounds are its own triangles'";
}

// The revision is what tells a backend whether geometry it already holds is still current, so it
// must stay the same while the contents do and change when they are replaced.
TEST_F(RenderSystemTest, AStaticMeshRevisionNamesItsContentsAndGoesWithTheMesh) {
    GameObject* level = Make("LevelGeometry");
    StaticMesh* mesh = TwoSections(level);
    const uint64_t first = rendering->Gather().staticMeshes[0].revision;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(rendering->Gather().staticMeshes[0].revision, first) << "the same mesh is not uploaded again";
    // Assign on the same component: the mesh object is unchanged, so only the revision shows that
    // its contents are new.
    mesh->Assign(vertices, indices, {{0, 3, Material{}, {}}});
    const uint64_t second = rendering->Gather().staticMeshes[0].revision;
    EXPECT_NE(second, first) << "replaced contents are uploaded again";

    mesh->SetEnabled(false);
    EXPECT_TRUE(rendering->Gather().staticMeshes.empty());
    mesh->SetEnabled(true);
    Destroy(level);
    engine.FlushDestroyed();
    const RenderFrame& gone = rendering->Gather();
    EXPECT_TRUE(gone.staticMeshes.empty());
    EXPECT_TRUE(gone.draws.empty());

    // A new mesh, wherever it is allocated, never shares a revision with one before it.
    const uint64_t next = TwoSections(Make("LevelGeometry"))->Revision();
    // Greater, not merely different: numbers keep rising from one mesh to the next, so a new mesh
    // at a freed mesh's address is not mistaken for it.
    EXPECT_GT(next, second);
}

// Bad sections are dropped one by one when the mesh is assigned, each with its own message, and
// the good ones are still drawn.
TEST_F(RenderSystemTest, AStaticMeshLeavesOutTheSectionsItCannotDraw) {
    auto* mesh = Make("LevelGeometry")->AddComponent<StaticMesh>();
    // Two triangles, the second of which names vertex 7 although the mesh has only vertices 0 to
    // 2.
    const std::vector<uint32_t> broken{0, 1, 2, 0, 1, 7};
    LogCapture log;
    // Section 0 is sound. Section 1 covers the index 7, section 2 would end at 3 + 6 = 9 of 6
    // indices, and section 3 has 2 indices where a multiple of 3 is needed. The messages number
    // sections as given here, not as kept.
    mesh->Assign(vertices, broken, {{0, 3, {}, {}}, {3, 3, {}, {}}, {3, 6, {}, {}}, {0, 2, {}, {}}});
    EXPECT_EQ(mesh->Sections().size(), 1u);
    EXPECT_TRUE(log.Contains("section 1 () names a vertex the mesh does not have")) << log.Text();
    EXPECT_TRUE(log.Contains("section 2 () runs past the end of the indices")) << log.Text();
    EXPECT_TRUE(log.Contains("section 3 () is not a whole number of triangles")) << log.Text();
    EXPECT_EQ(rendering->Gather().draws.size(), 1u);
}

// The only test that goes through the engine's loop: Step makes the render system gather and draw
// without a direct call.
TEST_F(RenderSystemTest, TheFrameLoopDrawsOncePerFrameUntilTheSystemGoes) {
    MakeCamera(0);
    Make("Box")->AddComponent<MeshRenderer>()->mesh = "box";
    for (int i = 0; i < 3; ++i) engine.Step(Frame);
    EXPECT_EQ(backend.framesDrawn, 3);
    EXPECT_EQ(backend.lastCameraCount, 1);
    EXPECT_EQ(backend.lastDrawCount, 1);
    // Destroying the system must also take it out of the engine's loop; the step after this would
    // otherwise call into a freed object. The count staying at 3 shows that nothing was drawn.
    rendering.reset();
    engine.Step(Frame);
    EXPECT_EQ(backend.framesDrawn, 3);
}

// Gathering happens every frame, so its buffers must be reused. The scene mixes screen, texture
// and replacement views, overlays, lights, outlined meshes and a static mesh, so that each of
// these paths is run.
TEST_F(RenderSystemTest, GatheringASteadySceneAllocatesNothing) {
    for (int i = 0; i < 4; ++i) {
        Camera* camera = MakeCamera(static_cast<float>(i), {0, 1, static_cast<float>(i)});
        if (i == 1) camera->targetTexture = "PixelView";
        if (i == 2) camera->SetReplacementShader("MonsterVision", "RenderType");
        camera->gameObject().AddComponent<Tint>()->tint = {0, 0, 0, 0.5f};
        Make("Light")->AddComponent<Light>();
        auto* mesh = Make("Mesh")->AddComponent<MeshRenderer>();
        mesh->mesh = "capsule";
        mesh->material.SetFloat("_OutlineWidth", 0.003f);
    }
    TwoSections(Make("LevelGeometry"));
    ShaderGlobals::SetFloat("_FalloffFactor", 0.2f);
    // The first gather may allocate while its buffers grow to the size of this scene; only the one
    // after it is measured.
    rendering->Gather();
    {
        test::AllocationCounter allocations;
        rendering->Gather();
        EXPECT_EQ(allocations.Count(), 0u);
    }

    // The stand-in view too, once it has been found.
    for (Camera* camera : FindObjectsOfType<Camera>()) camera->SetEnabled(false);
    // With the cameras off, the gather has to look for the tagged object. The first one may
    // allocate while finding it, the second must not.
    Make("MainCamera")->SetTag("MainCamera");
    rendering->Gather();
    test::AllocationCounter allocations;
    rendering->Gather();
    EXPECT_EQ(allocations.Count(), 0u);
}

// The setting keeps what was chosen, and the limits show in the gathered frame.
TEST_F(RenderSystemTest, EveryFrameCarriesTheChosenQualityWithTheScaleClampedAndOneLightAtLeast) {
    struct Case {
        const char* what;
        float scale;
        int lights;
        float scaleCarried;
        int lightsCarried;
    };
    // The scale is held between 0.5 and 1, and a NaN, which compares false with any limit, must
    // still come out as 1. Lights have a lower limit of 1 but no upper one at 20.
    const Case cases[] = {
        {"as chosen", 0.75f, 6, 0.75f, 6},
        {"too small a scale", 0.1f, 4, 0.5f, 4},
        {"more than the window", 1.5f, 20, 1, 20},
        {"a scale that is no number", std::numeric_limits<float>::quiet_NaN(), 8, 1, 8},
        {"no light at all", 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderQuality quality;
        quality.renderScale = c.scale;
        quality.maxLights = c.lights;
        RenderQualitySetting::Set(quality);
        const RenderFrame& frame = rendering->Gather();
        EXPECT_FLOAT_EQ(frame.quality.renderScale, c.scaleCarried);
        EXPECT_EQ(frame.quality.maxLights, c.lightsCarried);
    }
    // The setting is static and would otherwise stay at the last case's values for later tests.
    RenderQualitySetting::Set({});
    EXPECT_FLOAT_EQ(rendering->Gather().quality.renderScale, 1) << "full quality until the game says otherwise";
    EXPECT_EQ(ScaledPixels(1280, 0.5f), 640);
    // Half of one pixel would round down to 0, so the result is held at 1.
    EXPECT_EQ(ScaledPixels(1, 0.5f), 1) << "a view never shrinks to nothing";
}

// Renderers, static meshes, lights and cameras join the frame while they are enabled on an
// active object of this engine's scenes, and leave it the moment they are not.
TEST_F(RenderSystemTest, OnlyWhatIsEnabledOnAnActiveObjectOfItsOwnScenesIsGathered) {
    GameObject* room = Make("Room");
    // A child of the room, so switching the room off must also hide what sits on the bag, although
    // the bag's own flag is not touched.
    GameObject* bag = engine.ActiveScene().CreateGameObject("Bag", room);
    auto* mesh = bag->AddComponent<MeshRenderer>();
    mesh->mesh = "bag";
    StaticMesh* level = TwoSections(bag);
    auto* lamp = bag->AddComponent<Light>();
    auto* camera = bag->AddComponent<Camera>();
    // One list of the common base type, so a step can switch all four kinds together. The pointers
    // dangle once the bag is destroyed.
    const std::vector<Component*> parts{mesh, level, lamp, camera};
    const auto setAll = [&](bool enabled) {
        for (Component* part : parts) part->SetEnabled(enabled);
    };

    // A second engine alive at the same time. The lists of enabled components are static and
    // shared by both, so the gather has to sort out those of other engines.
    Engine elsewhere;
    GameObject* stranger = elsewhere.ActiveScene().CreateGameObject("Stranger");
    stranger->AddComponent<MeshRenderer>()->mesh = "box";
    stranger->AddComponent<Light>();

    struct Step {
        const char* what;
        std::function<void()> act;
        bool shown;
    };
    // The steps run in order on one scene, and each starts from the state the last one left.
    // Destroying the bag must stay last, since the steps before it use the room and the parts.
    const Step steps[] = {
        {"as made", [] {}, true},
        {"the room switched off", [&] { room->SetActive(false); }, false},
        {"the room back on", [&] { room->SetActive(true); }, true},
        {"each part disabled", [&] { setAll(false); }, false},
        {"each part enabled again", [&] { setAll(true); }, true},
        {"the bag destroyed", [&] { Destroy(bag); engine.FlushDestroyed(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const RenderFrame& frame = rendering->Gather();
        // Three draws: one for the MeshRenderer and one for each of the two sections of
        // TwoSections that are not empty.
        EXPECT_EQ(frame.draws.size(), step.shown ? 3u : 0u) << "the mesh and two sections, never the other engine's box";
        EXPECT_EQ(frame.staticMeshes.size(), step.shown ? 1u : 0u);
        EXPECT_EQ(frame.lights.size(), step.shown ? 1u : 0u);
        EXPECT_EQ(frame.cameras.size(), step.shown ? 1u : 0u);
    }
}

// A component freed with its engine, never switched off, leaves nothing behind to gather.
TEST_F(RenderSystemTest, AnEngineTornDownLeavesNoRendererBehind) {
    {
        // Lives only inside this block, so its components are freed before the checks without
        // having been disabled first.
        Engine gone;
        GameObject* object = gone.ActiveScene().CreateGameObject("Gone");
        object->AddComponent<MeshRenderer>()->mesh = "box";
        object->AddComponent<Light>();
        object->AddComponent<Camera>();
    }
    // The lists are static and the fixture's own engine has no components here. An entry left over
    // would be a dangling pointer that the next gather reads.
    EXPECT_TRUE(MeshRenderer::Enabled().empty());
    EXPECT_TRUE(Light::Enabled().empty());
    EXPECT_TRUE(Camera::Enabled().empty());
}
