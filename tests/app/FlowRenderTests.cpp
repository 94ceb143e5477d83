// The scene chain's screens in the real window: the consent question a first start opens
// on, the story's introduction typed out with its prompt, and the loading screen's
// objective with the desktop's controls. Each is checked for its words (every text the
// last frame showed) and for being drawn where a player looks for it.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ng::render_test;

namespace {

struct Screen {
    Picture picture;
    std::vector<std::string> lines; // every text shown in the last frame
    std::string log;
};

// The game started with `arguments` on a 1280x720 window, after `frames` frames.
bool Show(const ng::test::TempFolder& folder, const std::string& name, const std::string& arguments, int frames, Screen& screen) {
    const std::filesystem::path words = folder.Path() / (name + ".txt");
    if (!ShootWith(folder, name + ".png", "--size 1280x720 --ui-text '" + words.string() + "' " + arguments, screen.picture, screen.log,
                   frames)) {
        return false;
    }
    std::istringstream text(ReadAll(words));
    for (std::string line; std::getline(text, line);) screen.lines.push_back(line);
    return true;
}

bool Shows(const Screen& screen, const std::string& words) {
    return std::find(screen.lines.begin(), screen.lines.end(), words) != screen.lines.end();
}

// No term key of the chain's screens reached the screen in place of its words.
void ExpectNoRawTerms(const Screen& screen) {
    for (const std::string& line : screen.lines) {
        for (const char* prefix : {"Consent", "Intro", "Objective", "Controls", "TIP_", "Loading", "PostGame", "Key_"}) {
            EXPECT_NE(line.rfind(prefix, 0), 0u) << "a raw term on the screen: " << line;
        }
        EXPECT_EQ(line.find('{'), std::string::npos) << "a value left unfilled: " << line;
    }
}

TEST(FlowRenderTest, AFirstStartOpensOnTheConsentQuestion) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Screen consent;
    ASSERT_TRUE(Show(folder, "consent", "", 10, consent)) << consent.log;
    for (const char* words : {"Your privacy", "Nightglass is free to play and shows adverts.", "I agree", "No, thanks", "Privacy policy"}) {
        EXPECT_TRUE(Shows(consent, words)) << words;
    }
    ExpectNoRawTerms(consent);
    // The gold title above the middle, the two answers side by side below the text.
    EXPECT_GE(CountPixels(consent.picture, 500, 135, 780, 185, Golden), 200) << "the title";
    EXPECT_GT(MeanGrey(consent.picture, 330, 445, 610, 495), MeanGrey(consent.picture, 40, 445, 300, 495) + 8) << "I agree";
    EXPECT_GT(MeanGrey(consent.picture, 670, 445, 950, 495), MeanGrey(consent.picture, 980, 445, 1240, 495) + 8) << "No, thanks";
}

TEST(FlowRenderTest, TheIntroductionIsTypedOutAndThenOffersToGoOn) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Screen early, later;
    ASSERT_TRUE(Show(folder, "intro-early", "--scene Intro", 30, early)) << early.log;
    EXPECT_FALSE(Shows(early, "Click, or press Enter or A, to continue")) << "not before a second";
    EXPECT_FALSE(Shows(early, "You came in out of the rain. They all do.")) << "still being typed";
    ASSERT_TRUE(Show(folder, "intro", "--scene Intro", 600, later)) << later.log;
    for (const char* words : {"You came in out of the rain. They all do.", "Take the bags, find my door, and never let it see you.",
                              "Click, or press Enter or A, to continue"}) {
        EXPECT_TRUE(Shows(later, words)) << words;
    }
    ExpectNoRawTerms(later);
    // Pale words in the upper middle, the prompt's panel near the bottom.
    EXPECT_GE(BrightPixels(later.picture, 200, 190, 1080, 450), 2000) << "the lines";
    EXPECT_GT(MeanGrey(later.picture, 330, 605, 950, 655), MeanGrey(later.picture, 330, 520, 950, 580) + 20) << "the prompt";
}

TEST(FlowRenderTest, TheLoadingScreenShowsTheObjectiveAndTheDesktopControls) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Screen loading;
    ASSERT_TRUE(Show(folder, "loading", "--scene Loading", 20, loading)) << loading.log;
    for (const char* words : {"Your objective", "Find the money bags hidden around the house.", "Money bags to find: 20",
                              "Keyboard and mouse", "Gamepad", "Walk: W A S D, the arrows or hold the right button", "Use: left click or E", "Continue"}) {
        EXPECT_TRUE(Shows(loading, words)) << words;
    }
    const auto mentions = [&](const std::string& words) {
        return std::any_of(loading.lines.begin(), loading.lines.end(), [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("Shift")) << "sprint";
    EXPECT_TRUE(mentions("Monster's eyes: Q"));
    EXPECT_TRUE(mentions("Tip:"));
    ExpectNoRawTerms(loading);
    // The gold heading and bag line, the load's red bar above the continue button.
    EXPECT_GE(CountPixels(loading.picture, 500, 40, 780, 80, Golden), 150) << "the heading";
    EXPECT_GE(CountPixels(loading.picture, 345, 568, 935, 582, Reddish), 1500) << "the bar, the level loaded and held";
}

} // namespace
