#include "desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng::desktop;

TEST(DesktopOptionsTest, NoArgumentsOpenTheStartScreenFullscreen) {
    std::string error;
    const auto options = ParseDesktopOptions({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->scene, "Menu");
    EXPECT_FALSE(options->windowed);
    EXPECT_EQ(options->frames, 0) << "the real clock, until the player leaves";
    EXPECT_TRUE(options->screenshot.empty());
    EXPECT_TRUE(options->hud);
    EXPECT_TRUE(options->font.empty()) << "the renderer's own default font";
}

TEST(DesktopOptionsTest, ArgumentsSetWhatTheyName) {
    std::string error;
    const auto options = ParseDesktopOptions(
        {"--windowed", "--size", "320x180", "--scene", "Hospital", "--screenshot", "out.png", "--frames", "5", "--stats",
         "--data-dir", "/tmp/ng", "--font", "/fonts/Mono.ttf", "--no-hud", "--focus-loss-at", "3"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->windowed);
    EXPECT_EQ(options->width, 320);
    EXPECT_EQ(options->height, 180);
    EXPECT_EQ(options->scene, "Hospital");
    EXPECT_EQ(options->screenshot, "out.png");
    EXPECT_EQ(options->frames, 5);
    EXPECT_TRUE(options->stats);
    EXPECT_EQ(options->dataDir, "/tmp/ng");
    EXPECT_EQ(options->font, "/fonts/Mono.ttf");
    EXPECT_FALSE(options->hud);
    EXPECT_EQ(options->focusLossFrame, 3);
}

TEST(DesktopOptionsTest, AScreenshotWithoutAFrameCountTakesTheFirstFrame) {
    std::string error;
    const auto options = ParseDesktopOptions({"--screenshot", "out.png"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 1);
}

TEST(DesktopOptionsTest, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reasonMentions;
    };
    const Case cases[] = {
        {{"--size", "320"}, "WxH"},
        {{"--size", "0x180"}, "WxH"},
        {{"--size", "320x-1"}, "WxH"},
        {{"--size", "320x180x2"}, "WxH"},
        {{"--size"}, "needs a value"},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "five"}, "at least 1"},
        {{"--focus-loss-at", "0"}, "at least 1"},
        {{"--scene"}, "needs a value"},
        {{"--fullscreen"}, "unknown argument"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseDesktopOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.reasonMentions), std::string::npos) << c.args.front() << ": " << error;
    }
}
