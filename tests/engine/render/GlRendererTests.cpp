// The OpenGL renderer drawing small scenes for real (Mesa under a virtual X server), read
// back pixel by pixel: the look's globals, outlines, transparency, the monster's night
// vision, render textures, overlays, and what a frame costs.

#include "engine/render/gl/GlRenderer.h"

#include "AllocationCounter.h"
#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/StaticMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace ng;

namespace {

constexpr int Width = test::GlTestWindow::Width, Height = test::GlTestWindow::Height;
// The camera looks along +z, so a shape straight ahead of it covers this pixel.
constexpr int CentreX = Width / 2, CentreY = Height / 2;

// Its tint can be changed between frames, so one overlay serves several cases.
class TintOverlay final : public ScreenOverlay {
public:
    Color tint = Color::Clear();
    Color OverlayColor() const override { return tint; }
};

// A white square in the top-left corner, as the interface would draw.
class CornerUi final : public UiSource {
public:
    void GatherUi(Engine&, RenderFrame& frame) override { frame.ui.push_back({UiDrawKind::Quad, 0, 0, 20, 20, Color::White()}); }
};

// Ranges from 0 for black to 765 for white; alpha is left out.
int Sum(const uint8_t* p) { return p[0] + p[1] + p[2]; }
// How coloured a pixel is: 0 grey .. 1 a pure hue.
float Chroma(const uint8_t* p) {
    // For example (200, 50, 50) gives 150 / 200 = 0.75. Black counts as grey, which also avoids
    // dividing by zero.
    const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
    return high > 0 ? static_cast<float>(high - low) / static_cast<float>(high) : 0.0f;
}

class GlRendererTest : public ::testing::Test {
protected:
    // The window comes first, because the renderer needs its OpenGL context. A known problem with
    // the display server fails the test; simply having no display skips it.
    void SetUp() override {
        window = test::GlTestWindow::Get();
        if (!window && !test::GlTestWindow::ServerProblem().empty()) FAIL() << test::GlTestWindow::ServerProblem();
        if (!window) GTEST_SKIP() << "no display to open an OpenGL 3.3 context on";
        // Globals and render textures are static and outlive a test, so they are cleared on both
        // sides of it.
        ShaderGlobals::Clear();
        RenderTextures::Clear();
        renderer = std::make_unique<gl::GlRenderer>();
        ASSERT_TRUE(renderer->Ready());
        rendering = std::make_unique<RenderSystem>(engine, *renderer);
        rendering->SetSurfaceSize(Width, Height);
    }
    void TearDown() override {
        // The render system was built on the renderer, so it goes first.
        rendering.reset();
        renderer.reset();
        ShaderGlobals::Clear();
        RenderTextures::Clear();
    }

    void Render() {
        // Gathers the scene, draws it and copies the window back. Pixel shows the frame last read,
        // so it has to be called again after each Render.
        renderer->Draw(rendering->Gather());
        window->Read();
    }
    const uint8_t* Pixel(int x, int y) const { return window->At(x, y); }

    GameObject* Make(const char* name, Vector3 position) {
        GameObject* object = engine.ActiveScene().CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }
    Camera* MakeCamera(Vector3 position = {}) { return Make("Camera", position)->AddComponent<Camera>(); }
    // Returns the material inside the new component, so later changes show in the next frame. The
    // reference is good only while the object lives.
    Material& Shape(const char* mesh, Vector3 position, Color color, Vector3 scale = Vector3::One()) {
        GameObject* object = Make(mesh, position);
        object->transform().localScale = scale;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->material.color = color;
        return renderer->material;
    }
    Light* Lamp(GameObject* on) {
        auto* lamp = on->AddComponent<Light>();
        lamp->color = Color::White();
        lamp->intensity = 1.5f;
        lamp->range = 12;
        return lamp;
    }
    // A flat, unlit backdrop filling the view at `distance`.
    Material& Backdrop(float distance, Color color) {
        // Scaled to 40 x 40, far more than the camera sees at the few metres used here.
        Material& material = Shape("quad", {0, 0, distance}, color, {40, 40, 1});
        material.unlit = true;
        return material;
    }
    int CountNear(Color wanted, int tolerance) const {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const uint8_t* p = Pixel(x, y);
                const float rgb[3] = {wanted.r, wanted.g, wanted.b};
                bool near = true;
                // The wanted channel is scaled and rounded first: 0.86 becomes 219, and with a
                // tolerance of 6 values from 213 to 225 match. All three channels must match.
                for (int c = 0; c < 3; ++c) near = near && std::abs(p[c] - static_cast<int>(std::lround(rgb[c] * 255))) <= tolerance;
                count += near ? 1 : 0;
            }
        }
        return count;
    }

    test::GlTestWindow* window = nullptr;
    CornerUi cornerUi;
    // Declared before the renderer and the render system, so it is destroyed after them.
    Engine engine;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::unique_ptr<RenderSystem> rendering;
};

} // namespace

TEST_F(GlRendererTest, ColoursGreyWithTheDesaturationLevelAndMoreWithDistance) {
    MakeCamera();
    Lamp(Make("Lamp", {0, 0, 0.5f}));
    GameObject* box = Make("Box", {0, 0, 2});
    auto* mesh = box->AddComponent<MeshRenderer>();
    mesh->mesh = "box";
    mesh->material.color = {1, 0.1f, 0.1f, 1};
    ShaderGlobals::SetFloat("_FalloffFactor", 0.1f);

    struct Case {
        const char* what;
        float level, distance;
    };
    // The first three differ only in the level, the last two only in the distance, so each
    // comparison below has one cause.
    const Case cases[] = {{"full colour, near", 0, 2}, {"fully grey, near", 1, 2}, {"the default, near", 0.3f, 2},
                          {"the default, far", 0.3f, 7}};
    float chroma[4] = {};
    for (int i = 0; i < 4; ++i) {
        ShaderGlobals::SetFloat("_DesaturationLevel", cases[i].level);
        box->transform().SetPosition({0, 0, cases[i].distance});
        Render();
        chroma[i] = Chroma(Pixel(CentreX, CentreY));
        // A black pixel has no chroma and would pass as grey, so the box has to be visibly lit
        // first.
        ASSERT_GT(Sum(Pixel(CentreX, CentreY)), 15) << cases[i].what << ": the box is lit";
    }
    EXPECT_GT(chroma[0], 0.8f) << cases[0].what;
    EXPECT_LT(chroma[1], 0.05f) << cases[1].what;
    EXPECT_LT(chroma[2], chroma[0] - 0.1f) << cases[2].what;
    EXPECT_LT(chroma[3], chroma[2] - 0.08f) << cases[3].what;
}

TEST_F(GlRendererTest, CollectiblesGlowWithTheBlinkAndOtherSurfacesDoNot) {
    MakeCamera();
    Shape("box", {-0.8f, 0, 3}, {0.2f, 0.2f, 0.2f, 1}).renderType = "Collectible";
    // Same colour, size and distance as the collectible; only the render type differs. With no
    // lamp in the scene both start out dim.
    Shape("box", {0.8f, 0, 3}, {0.2f, 0.2f, 0.2f, 1});
    const int collectibleX = CentreX - 20, plainX = CentreX + 20;

    Render();
    const int dimCollectible = Sum(Pixel(collectibleX, CentreY)), dimPlain = Sum(Pixel(plainX, CentreY));
    ShaderGlobals::SetFloat("_CollectibleBlink", 0.6f);
    Render();
    EXPECT_GT(Sum(Pixel(collectibleX, CentreY)), dimCollectible + 150);
    // The global is set for the whole scene, yet the plain box may shift by no more than rounding.
    EXPECT_NEAR(Sum(Pixel(plainX, CentreY)), dimPlain, 3);
}

TEST_F(GlRendererTest, AnOutlineWidthDrawsABrightRimAroundTheShapeAndZeroDrawsNone) {
    MakeCamera();
    Lamp(Make("Lamp", {0, 0, 0.5f}));
    Material& box = Shape("box", {0, 0, 3}, {0.3f, 0.3f, 0.6f, 1});
    const Color rim = {1.0f, 0.86f, 0.35f, 1};

    // No width has been set on the material yet, which must draw no rim, just like zero.
    Render();
    EXPECT_EQ(CountNear(rim, 6), 0);
    box.SetFloat("_OutlineWidth", 0.007f);
    Render();
    const int wide = CountNear(rim, 6);
    EXPECT_GT(wide, 100);
    EXPECT_GT(Chroma(Pixel(CentreX, CentreY)), 0.3f) << "the shape itself still shows inside its rim";
    // Half the first width; the count must drop but not reach zero.
    box.SetFloat("_OutlineWidth", 0.0035f);
    Render();
    EXPECT_LT(CountNear(rim, 6), wide) << "a smaller width, a thinner rim";
    EXPECT_GT(CountNear(rim, 6), 0);
}

TEST_F(GlRendererTest, TransparentSurfacesBlendOverWhatIsBehindThemFadedByTheGlobal) {
    MakeCamera();
    // Made first, drawn after the opaque backdrop all the same.
    Material& glass = Shape("quad", {0, 0, 2}, {0, 0, 1, 1}, {40, 40, 1});
    glass.renderType = "Transparent";
    glass.unlit = true;
    Backdrop(4, {1, 0, 0, 1});

    struct Case {
        const char* what;
        float alpha, transparency;
        int red, blue;
    };
    // The glass covers by alpha times the global. In the third case that is 0.5 * 0.5 = 0.25,
    // leaving 0.75 * 255 = 191 of the red and adding 0.25 * 255 = 64 of blue.
    const Case cases[] = {
        {"opaque glass hides the backdrop", 1, 1, 0, 255},
        {"the global halves it", 1, 0.5f, 128, 128},
        {"the colour's alpha and the global multiply", 0.5f, 0.5f, 191, 64},
        {"fully faded glass is gone", 1, 0, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glass.color.a = c.alpha;
        ShaderGlobals::SetFloat("_CharlieTransparency", c.transparency);
        Render();
        EXPECT_NEAR(Pixel(CentreX, CentreY)[0], c.red, 3);
        EXPECT_NEAR(Pixel(CentreX, CentreY)[2], c.blue, 3);
    }
}

TEST_F(GlRendererTest, TheMonstersEyesSeeInGreenByItsOwnLightBrightenedByTheGlobal) {
    Camera* eyes = MakeCamera();
    // The lamp sits on the camera's own object, which is what makes it the camera's own light in
    // the last step.
    Light* own = Lamp(&eyes->gameObject());
    Shape("box", {0, 0, 2.5f}, Color::White());

    Render();
    const uint8_t* seen = Pixel(CentreX, CentreY);
    const int playerSum = Sum(seen);
    EXPECT_LT(Chroma(seen), 0.3f) << "the player sees a whitish box";

    // Only the camera changes; the box keeps its white material and still has to come out green.
    eyes->SetReplacementShader("MonsterVision", "RenderType");
    Render();
    seen = Pixel(CentreX, CentreY);
    EXPECT_GT(seen[1], 40);
    EXPECT_GT(seen[1], seen[0] * 2) << "green, not grey";
    EXPECT_GT(seen[1], seen[2] * 2);
    const int plain = Sum(seen);

    ShaderGlobals::SetFloat("_Brightness", 2);
    ShaderGlobals::SetFloat("_Bright", 1);
    Render();
    EXPECT_GT(Sum(Pixel(CentreX, CentreY)), plain + 40) << "brighter with \"_Bright\" on";
    // The brightness stays at 2, so a return to the plain value shows that the switch alone
    // decides whether it counts.
    ShaderGlobals::SetFloat("_Bright", 0);
    Render();
    EXPECT_NEAR(Sum(Pixel(CentreX, CentreY)), plain, 3) << "\"_Bright\" off ignores \"_Brightness\"";

    // The only lamp in the scene. The view has to lose more than half its light without it.
    own->SetEnabled(false);
    Render();
    EXPECT_LT(Sum(Pixel(CentreX, CentreY)), plain / 2) << "what it sees is lit by the camera's own light";
    EXPECT_GT(playerSum, 0);
}

TEST_F(GlRendererTest, AnUnknownReplacementFallsBackToTheMaterialsLookWithOneLogLine) {
    Camera* eyes = MakeCamera();
    Lamp(&eyes->gameObject());
    Shape("box", {0, 0, 2.5f}, {0.9f, 0.5f, 0.2f, 1});
    Render();
    // Kept as a copy, because the window is read again after the camera changes.
    const std::vector<uint8_t> own = window->Read();

    eyes->SetReplacementShader("Thermal", "RenderType");
    LogCapture log;
    Render();
    // A second frame with the same unknown name; it must not log again.
    Render();
    EXPECT_EQ(window->Read(), own);
    EXPECT_EQ(log.Count("Thermal"), 1) << log.Text();
}

TEST_F(GlRendererTest, ACameraDrawsIntoItsRenderTextureAndAMaterialShowsIt) {
    RenderTextures::Define("Feed", 40, 30);
    // The screen's camera comes first in the scene and in depth; the texture is drawn before it all the same.
    Camera* screen = MakeCamera();
    screen->backgroundColor = {1, 0, 0, 1};
    // The view's size 1 m ahead. With a 60 degree field of view the height is 2 * tan(30) = 1.155,
    // so the quad at that distance fills the window exactly and its corners show the texture's
    // corners.
    const float height = 2 * std::tan(screen->fieldOfView * Mathf::Deg2Rad / 2), width = height * Width / Height;
    Material& monitor = Shape("quad", {0, 0, 1}, Color::White(), {width, height, 1});
    monitor.texture = "Feed";
    monitor.unlit = true;

    // Far to the side, so neither camera sees the other's shapes.
    Camera* feed = MakeCamera({100, 0, 0});
    feed->targetTexture = "Feed";
    feed->depth = 5;
    feed->backgroundColor = {0, 0, 1, 1};
    Shape("box", {100, 0, 2}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f}).unlit = true;

    Render();
    EXPECT_EQ(Pixel(CentreX, CentreY)[1], 255) << "the feed's box in the middle";
    // The screen camera clears to red, so any red here would mean that the monitor does not cover
    // the view.
    EXPECT_EQ(Pixel(CentreX, CentreY)[0], 0);
    EXPECT_EQ(Pixel(4, 4)[2], 255) << "the feed's background in the corner";
    EXPECT_EQ(Pixel(4, 4)[0], 0);
    EXPECT_EQ(renderer->LastStats().views, 2);
}

TEST_F(GlRendererTest, AnOverlayCoversItsOwnCamerasViewBeneathTheInterface) {
    Camera* left = MakeCamera();
    left->rect = {0, 0, 0.5f, 1};
    Camera* right = MakeCamera();
    right->rect = {0.5f, 0, 0.5f, 1};
    // One backdrop seen by both cameras; its 0.5 grey reads back as 128.
    Backdrop(3, {0.5f, 0.5f, 0.5f, 1});
    auto* fade = left->gameObject().AddComponent<TintOverlay>();
    rendering->SetUiSource(&cornerUi);

    struct Case {
        const char* what;
        Color tint;
        int leftRed, leftGreen;
    };
    // Half red over the grey gives 0.5 * 255 + 0.5 * 128 = 191 in red and 0.5 * 128 = 64 in green.
    const Case cases[] = {{"opaque black", {0, 0, 0, 1}, 0, 0}, {"opaque red", {1, 0, 0, 1}, 255, 0},
                          {"half red", {1, 0, 0, 0.5f}, 191, 64}, {"clear", {1, 0, 0, 0}, 128, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fade->tint = c.tint;
        Render();
        EXPECT_NEAR(Pixel(Width / 4, CentreY)[0], c.leftRed, 3);
        EXPECT_NEAR(Pixel(Width / 4, CentreY)[1], c.leftGreen, 3);
        EXPECT_NEAR(Pixel(3 * Width / 4, CentreY)[0], 128, 3) << "the other camera is untouched";
        // This pixel is in the left camera's view, so it would take the tint if the overlay were
        // drawn last.
        EXPECT_EQ(Sum(Pixel(5, 5)), 3 * 255) << "the interface stays on top";
    }
}

// Two walls filling the left and right halves of the view at 5 m and a floor behind the
// eye, each its own section and material; `swap` trades the walls' places.
void AssignWalls(StaticMesh& mesh, bool swap) {
    // Swapping mirrors the x coordinates: the red wall spans -20 to -0.2 normally and 0.2 to 20
    // when swapped.
    const float left = swap ? 1.0f : -1.0f;
    Material red, green, grey;
    red.color = {1, 0, 0, 1};
    green.color = {0, 1, 0, 1};
    for (Material* material : {&red, &green}) material->unlit = true;
    // Corners 0 to 3 are the red wall, 4 to 7 the green one and 8 to 10 the floor. A section
    // starts with its first index and its index count, so {6, 6} is the green wall's two
    // triangles. The walls wind in opposite directions, and both have to show.
    mesh.Assign({{20 * left, -20, 5}, {0.2f * left, -20, 5}, {0.2f * left, 20, 5}, {20 * left, 20, 5},
                 {-20 * left, -20, 5}, {-0.2f * left, -20, 5}, {-0.2f * left, 20, 5}, {-20 * left, 20, 5},
                 {-5, -1, -2}, {5, -1, -2}, {0, -1, -9}},
                {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10}, {{0, 6, red, {}}, {6, 6, green, {}}, {12, 3, grey, {}}});
}

TEST_F(GlRendererTest, EachSectionOfAStaticMeshIsOneDrawInItsOwnMaterial) {
    auto* mesh = Make("LevelGeometry", {})->AddComponent<StaticMesh>();
    AssignWalls(*mesh, false);
    MakeCamera();
    Render();
    EXPECT_EQ(renderer->LastStats().sectionDraws, 2) << "the floor behind the eye is not drawn";
    EXPECT_EQ(renderer->LastStats().drawCalls, 2);
    EXPECT_GT(Pixel(Width / 4, CentreY)[0], 250);
    EXPECT_LT(Pixel(Width / 4, CentreY)[1], 5);
    EXPECT_GT(Pixel(3 * Width / 4, CentreY)[1], 250);

    // Same component and same sizes, so the renderer has to notice the new contents by something
    // other than the counts.
    AssignWalls(*mesh, true);
    Render();
    EXPECT_GT(Pixel(Width / 4, CentreY)[1], 250) << "new contents are uploaded again";
    EXPECT_GT(Pixel(3 * Width / 4, CentreY)[0], 250);

    Destroy(&mesh->gameObject());
    // Destroy only marks the object; it leaves the scene here.
    engine.FlushDestroyed();
    Render();
    EXPECT_EQ(Sum(Pixel(Width / 4, CentreY)), 0);
    EXPECT_EQ(renderer->LastStats().sectionDraws, 0);
}

TEST_F(GlRendererTest, EachSurfaceIsOneDrawCallAndEachLevelSectionOnePerView) {
    AssignWalls(*Make("LevelGeometry", {})->AddComponent<StaticMesh>(), false);
    MakeCamera();
    for (int i = 0; i < 3; ++i) Shape("box", {static_cast<float>(i) - 1, 0, 4}, Color::White());
    Lamp(Make("Lamp", {0, 0, 2}));
    Render();
    // Two walls and three boxes; the floor is behind the camera.
    EXPECT_EQ(renderer->LastStats().drawCalls, 5);
    EXPECT_EQ(renderer->LastStats().depthDraws, 5) << "every opaque surface lays its depth first";
    EXPECT_EQ(renderer->LastStats().sectionDraws, 2);
    EXPECT_EQ(renderer->LastStats().views, 1);

    MakeCamera({0, 1, 0})->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    rendering->SetUiSource(&cornerUi);
    Render();
    // The second camera sees the same five surfaces from 1 m higher, so each is drawn again, and
    // the white square adds one.
    EXPECT_EQ(renderer->LastStats().drawCalls, 2 * 5 + 1) << "two views and the interface";
    EXPECT_EQ(renderer->LastStats().sectionDraws, 4);

    // A steady frame allocates nothing on the way to the driver.
    test::AllocationCounter allocations;
    // Draws the frame already gathered, so gathering is not counted. The renderer has drawn these
    // same surfaces before, so what it needs for them is already set up.
    renderer->Draw(rendering->LastFrame());
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(GlRendererTest, BelowFullScaleTheViewIsStretchedOverTheWindowAndTheInterfaceStaysSharp) {
    MakeCamera();
    Backdrop(3, Color::Black());
    // White over the right half of the view: its edge runs down the middle of the window.
    Material& right = Shape("quad", {10, 0, 2.9f}, Color::White(), {20, 40, 1});
    // The quad is centred at x = 10 and 20 wide, which puts its left edge at x = 0, the middle of
    // the view.
    right.unlit = true;
    rendering->SetUiSource(&cornerUi); // a white square over the top-left 20 x 20 pixels

    // Pixels of the row that are neither black nor white.
    const auto blended = [this](int y, int from, int to) {
        int count = 0;
        // Counts values from 11 to 244, the in-between shades that stretching leaves along a sharp
        // edge.
        for (int x = from; x < to; ++x) count += Pixel(x, y)[0] > 10 && Pixel(x, y)[0] < 245 ? 1 : 0;
        return count;
    };
    struct Case {
        float scale;
        bool viewSoftened;
    };
    for (const Case c : {Case{1, false}, Case{0.75f, true}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.scale);
        // A copy of the gathered frame, so the scale can be set for this draw alone. That is also
        // why the Render helper is not used.
        RenderFrame frame = rendering->Gather();
        frame.quality.renderScale = c.scale;
        renderer->Draw(frame);
        window->Read();
        EXPECT_EQ(Sum(Pixel(Width / 4, CentreY)), 0) << "the view still fills the window";
        EXPECT_EQ(Sum(Pixel(3 * Width / 4, CentreY)), 3 * 255);
        // The very last pixel: a scaled view must reach the corner without a dark border.
        EXPECT_EQ(Sum(Pixel(Width - 1, Height - 1)), 3 * 255);
        EXPECT_EQ(blended(CentreY, CentreX - 4, CentreX + 4) > 0, c.viewSoftened) << "the view's own edge";
        // The square covers columns 0 to 19. White at 19 and black at 20 mean that its edge has
        // not moved or softened.
        EXPECT_EQ(Sum(Pixel(19, 10)), 3 * 255) << "the interface is drawn at the window's pixels";
        EXPECT_EQ(Sum(Pixel(20, 10)), 0);
        EXPECT_EQ(blended(10, 0, 40), 0);
    }
}

// A lamp held to a box (its room, its storey) lights nothing outside it, however near it
// is: not the far side of a wall, not the floor above or below.
TEST_F(GlRendererTest, ALampLightsOnlyWhatLiesInsideItsVolume) {
    MakeCamera();
    Shape("quad", {0, 0, 5}, Color::White(), {40, 40, 1}); // a wall filling the view, 5 m ahead
    Light* lamp = Lamp(Make("Lamp", {0, 0, 3}));
    lamp->SetEnabled(false);
    Render();
    // Measured with the lamp off. The wall is uniform, so the left value serves for the right side
    // too.
    const int unlitLeft = Sum(Pixel(Width / 4, CentreY)), unlitTop = Sum(Pixel(Width / 4, 5));
    lamp->SetEnabled(true);

    struct Case {
        const char* what;
        std::optional<BoundingBox> volume;
        bool left, right, top; // lit there
    };
    // At 5 m the view reaches about 2.9 m above and below the middle. A volume from y = 2 up
    // therefore holds the top of the wall but not its centre row, and one ending at y = -5 is out
    // of view. In the last two cases the lamp itself stands outside its volume: what counts is
    // where the surface lies.
    const Case cases[] = {
        {"no volume: wherever its range reaches", std::nullopt, true, true, true},
        {"held to the left of a wall down the middle", BoundingBox{{-50, -50, -50}, {0, 50, 50}}, true, false, true},
        {"held to the storey above the middle of the view", BoundingBox{{-50, 2, -50}, {50, 50, 50}}, false, false, true},
        {"held to a storey below the view", BoundingBox{{-50, -50, -50}, {50, -5, 50}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lamp->volume = c.volume;
        Render();
        EXPECT_EQ(Sum(Pixel(Width / 4, CentreY)) > unlitLeft + 30, c.left);
        EXPECT_EQ(Sum(Pixel(3 * Width / 4, CentreY)) > unlitLeft + 30, c.right);
        EXPECT_EQ(Sum(Pixel(Width / 4, 5)) > unlitTop + 30, c.top);
        if (!c.left) {
            // The checks above allow up to 30 of stray light; this one allows only rounding.
            EXPECT_NEAR(Sum(Pixel(Width / 4, CentreY)), unlitLeft, 3) << "not even a little light gets through";
        }
    }
}

// A camera told the part of the world it sees into (its storey) draws nothing wholly
// outside that box.
TEST_F(GlRendererTest, ACameraDrawsOnlyWhatLiesInTheVolumeItSeesInto) {
    Camera* camera = MakeCamera();
    Shape("box", {-1, 0, 6}, Color::White()).unlit = true;
    Shape("box", {1, 0, 6}, Color::White()).unlit = true;
    Shape("box", {0, 2.5f, 6}, Color::White()).unlit = true; // the storey above, in sight
    Render();
    EXPECT_EQ(renderer->LastStats().drawCalls, 3);
    // The row showing a point 2.5 m up and 6 m ahead. Half the view's height there is 6 * tan(30)
    // = 3.46 m, so the point is 2.5 / 3.46 = 0.72 of the way from the middle to the top. Rows
    // count downwards, hence the subtraction.
    const int above = Height / 2 - static_cast<int>(2.5f / (6 * std::tan(30 * Mathf::Deg2Rad)) * (Height / 2));
    EXPECT_EQ(Sum(Pixel(CentreX, above)), 3 * 255);

    camera->visibleVolume = BoundingBox{{-50, -1, -50}, {50, 1, 50}};
    Render();
    EXPECT_EQ(renderer->LastStats().drawCalls, 2);
    // The box outside is also left out of the depth pass, not just hidden in the colour pass.
    EXPECT_EQ(renderer->LastStats().depthDraws, 2);
    EXPECT_EQ(Sum(Pixel(CentreX, above)), 0);
    EXPECT_EQ(Sum(Pixel(CentreX - Width / 10, CentreY)) + Sum(Pixel(CentreX + Width / 10, CentreY)), 2 * 3 * 255)
        << "what is inside is drawn as before";
}
