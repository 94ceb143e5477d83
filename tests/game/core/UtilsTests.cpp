/*
 * Exercises the small helpers that game code shares: chance rolls, range mapping, shuffling,
 * cached delays, PNG loading and toasts. The random cases seed the shared generator first, which
 * makes their results repeatable. The delay case steps a real engine to count frames, and the
 * toast case resets the application before and after itself.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/Utils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>

using namespace ng;

namespace {

TEST(Utils, ProbabilityRollsOverZeroToAHundredInclusive) {
    Random::Seed(7);
    int hundredFailures = 0;
    for (int i = 0; i < 20000; ++i) {
        EXPECT_FALSE(Utils::Probability(0));
        EXPECT_TRUE(Utils::Probability(101));
        hundredFailures += !Utils::Probability(100);
    }
    // 100 fails only when the roll is exactly 100: one time in 101.
    EXPECT_GT(hundredFailures, 100);
    // With 101 possible rolls, 20000 tries should fail about 198 times, so the bounds leave wide
    // room on both sides.
    EXPECT_LT(hundredFailures, 300);
}

TEST(Utils, MapIsLinearInsideAndClampedOutside) {
    struct Case {
        float value, low1, high1, low2, high2, expected;
    };
    // The output range may run backwards: 2.5 is a quarter of the way through 0 to 10, and a
    // quarter of the way from 100 to 0 is 75.
    const Case cases[] = {
        {5, 0, 10, 0, 1, 0.5f}, {12, 0, 10, 0, 1, 1}, {-3, 0, 10, 0, 1, 0}, {10, 0, 10, 0, 1, 1},
        {0, 0, 10, 0, 1, 0},    {2.5f, 0, 10, 100, 0, 75}, {15, 10, 20, -1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utils::Map(c.value, c.low1, c.high1, c.low2, c.high2), c.expected) << "value " << c.value;
    }
}

TEST(Utils, ShuffleIsASeededPermutation) {
    std::vector<int> items(30);
    std::iota(items.begin(), items.end(), 0);
    Random::Seed(42);
    auto first = items;
    Utils::Shuffle(first);
    Random::Seed(42);
    auto second = items;
    Utils::Shuffle(second);
    EXPECT_EQ(first, second) << "the same seed gives the same order";
    EXPECT_NE(first, items);
    // Sorting must bring back the starting list, which shows that no item was lost or doubled.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items);

    std::vector<int> one{5}, none;
    Utils::Shuffle(one);
    Utils::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(Utils, DelaysAreCachedPerLengthAndWaitGameTime) {
    const WaitForSeconds& a = Utils::GetDelay(0.5f);
    // Addresses are compared, not lengths: the same length must give the same object.
    EXPECT_EQ(&a, &Utils::GetDelay(0.5f));
    EXPECT_NE(&a, &Utils::GetDelay(0.25f));
    EXPECT_TRUE(Utils::Approximately(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(Utils::Approximately(1.0f, 1.1f, 0.1f));

    Engine engine;
    struct Host : Component {};
    auto* host = engine.ActiveScene().CreateGameObject("host")->AddComponent<Host>();
    int64_t resumedAt = -1;
    // The pointer is a parameter and not a capture, because a coroutine keeps its parameters in
    // its own frame while captures stay in the lambda object.
    auto wait = [](int64_t* at) -> Routine {
        co_await Utils::GetDelay(0.5f);
        co_await Utils::WaitForEndOfFrame();
        *at = Time::frameCount();
    };
    host->StartRoutine(wait(&resumedAt));
    for (int i = 0; i < 40; ++i) engine.Step(1.0 / 60.0);
    // Half a second at 60 steps a second is 30 frames, and waiting for the end of the frame adds
    // none.
    EXPECT_EQ(resumedAt, 30);
}

TEST(Utils, LoadPngReturnsNothingForMissingOrBrokenFiles) {
    test::TempFolder folder;
    EXPECT_FALSE(Utils::LoadPNG(folder.Path() / "missing.png"));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(folder.Path() / "broken.png") << "not a picture";
    EXPECT_FALSE(Utils::LoadPNG(folder.Path() / "broken.png"));

    Image picture{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0)};
    // Four bytes a pixel put the second pixel's red at index 4. Its alpha stays 0, so colour must
    // survive even in a fully transparent pixel.
    picture.pixels[4] = 255; // second pixel red
    ASSERT_TRUE(picture.SavePNG(folder.Path() / "face.png"));
    const auto loaded = Utils::LoadPNG(folder.Path() / "face.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->pixels, picture.pixels);
}

TEST(Utils, ToastGoesThroughTheApplication) {
    Application::Reset();
    std::string shown;
    Application::SetToastPresenter([&](std::string_view text) { shown = text; });
    Utils::ShowToast("Saved");
    EXPECT_EQ(shown, "Saved");
    Application::Reset();
}

} // namespace
