/*
 * Feeds argument lists to the desktop command line parser and looks only at what comes back: the
 * options, or a refusal with its reason in the error string. The first tests cover the defaults
 * and the plain settings, and a table of bad arguments pins down the refusals. The later ones take
 * up scripted acts, the display mode, the run, the clock and the picture quality. Where a result
 * is asserted before its fields are read, a refusal ends the test and prints the parser's reason.
 */
#include "desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng::desktop;

TEST(DesktopOptionsTest, NoArgumentsOpenTheStartScreenFullscreen) {
    std::string error;
    const auto options = ParseDesktopOptions({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->scene, "Consent") << "the first scene, which goes on to the menu once the consent was answered";
    EXPECT_FALSE(options->windowed);
    // Here 0 means that no count was given; it cannot be asked for, since an explicit "--frames 0"
    // is among the refused arguments below.
    EXPECT_EQ(options->frames, 0) << "the real clock, until the player leaves";
    EXPECT_TRUE(options->screenshot.empty());
    EXPECT_TRUE(options->hud);
    EXPECT_TRUE(options->font.empty()) << "the renderer's own default font";
}

TEST(DesktopOptionsTest, ArgumentsSetWhatTheyName) {
    std::string error;
    // The flags without a value (--windowed, --stats, --no-hud) each stand right before another
    // option, so a parser that swallowed the next argument as their value would fail here.
    const auto options = ParseDesktopOptions(
        {"--windowed", "--size", "320x180", "--scene", "Hospital", "--screenshot", "out.png", "--frames", "5", "--stats",
         "--data-dir", "/tmp/ng", "--font", "/fonts/Mono.ttf", "--ui-text", "texts.txt", "--no-hud", "--act", "eye@3", "--act", "catch@0", "--act", "unfocus@2", "--bot", "reckless", "--seed", "7", "--trace", "bot"},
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
    EXPECT_EQ(options->uiText, "texts.txt");
    EXPECT_FALSE(options->hud);
    // Repeated --act options add up in the order given, not sorted by frame: 3 comes before 0. The
    // size is asserted first because the lines below index into the list.
    ASSERT_EQ(options->acts.size(), 3u);
    EXPECT_EQ(options->acts[0].name, "eye");
    EXPECT_EQ(options->acts[0].frame, 3);
    EXPECT_EQ(options->acts[1].name, "catch");
    EXPECT_EQ(options->acts[1].frame, 0);
    EXPECT_EQ(options->acts[2].name, "unfocus");
    EXPECT_EQ(options->bot, "reckless");
    EXPECT_EQ(options->seed, 7);
    EXPECT_EQ(options->trace, std::vector<std::string>{"bot"});
}

TEST(DesktopOptionsTest, ABotWithoutASceneOfItsOwnPlaysTheMansion) {
    std::string error;
    // Without --scene the bot replaces the usual "Consent" with the Mansion; the second line shows
    // that a named scene wins over the bot's own.
    EXPECT_EQ(ParseDesktopOptions({"--bot", "careful"}, error)->scene, "Mansion");
    EXPECT_EQ(ParseDesktopOptions({"--bot", "careful", "--scene", "School"}, error)->scene, "School");
}

TEST(DesktopOptionsTest, AScreenshotWithoutAFrameCountTakesTheFirstFrame) {
    std::string error;
    const auto options = ParseDesktopOptions({"--screenshot", "out.png"}, error);
    ASSERT_TRUE(options) << error;
    // The default of 0 would leave the game running until the player leaves, so a screenshot on
    // its own turns the count into 1.
    EXPECT_EQ(options->frames, 1);
}

TEST(DesktopOptionsTest, BadArgumentsAreRefusedWithTheReason) {
    // One refused command line and a fragment its reason must contain. Only the fragment is
    // compared, so the rest of the message may be reworded. The argument list must not be empty,
    // because the checks print its first entry.
    struct Case {
        std::vector<std::string> args;
        const char* reasonMentions;
    };
    // The rows cover missing values, values out of range or malformed, and unknown names.
    // "--record" with "--act" is different: that row is refused for the combination. In "quit@+3"
    // the scene name before the plus is missing, and in "quit@Win+x" the frame is not a number.
    const Case cases[] = {
        {{"--size", "320"}, "WxH"},
        {{"--size", "0x180"}, "WxH"},
        {{"--size", "320x-1"}, "WxH"},
        {{"--size", "320x180x2"}, "WxH"},
        {{"--size"}, "needs a value"},
        {{"--frames", "0"}, "from 1 to"},
        {{"--frames", "five"}, "from 1 to"},
        {{"--scene"}, "needs a value"},
        {{"--borderless"}, "unknown argument"},
        {{"--act", "dance@3"}, "eye@FRAME"},
        {{"--act", "eye"}, "eye@FRAME"},
        {{"--act", "eye@-1"}, "eye@FRAME"},
        {{"--act", "eye:left@3"}, "eye@FRAME"},
        {{"--act", "click@3"}, "click:X,Y@FRAME"},
        {{"--act", "click:10@3"}, "click:X,Y@FRAME"},
        {{"--act", "click:-1,4@3"}, "click:X,Y@FRAME"},
        {{"--act", "key@3"}, "key:NAME@FRAME"},
        {{"--act", "pad:z@3"}, "pad:BUTTON@FRAME"},
        {{"--act", "quit@+3"}, "SCENE+N"},
        {{"--act", "quit@Win+x"}, "SCENE+N"},
        {{"--level"}, "needs a value"},
        {{"--bot", "clever"}, "careful, reckless or idle"},
        {{"--record"}, "needs a value"},
        {{"--record", "run.ngr", "--act", "catch@3"}, "would not play back"},
        {{"--seed", "x"}, "whole number"},
        {{"--today", "2027-02-30"}, "YYYY-MM-DD"},
        {{"--today", "5/1/2027"}, "YYYY-MM-DD"},
        {{"--today"}, "needs a value"},
        {{"--clock", "tomorrow"}, "YYYY-MM-DDTHH:MM"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(ParseDesktopOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.reasonMentions), std::string::npos) << c.args.front() << ": " << error;
    }
}

// Acts for walking the screens: each names what it does, its argument and its frame,
// counted from the start or from a scene's own start.
TEST(DesktopOptionsTest, ActsCarryTheirArgumentAndTheSceneTheyWaitFor) {
    std::string error;
    // "click:640,320@Menu+20" splits into the name "click", the argument "640,320", the scene
    // "Menu" and frame 20. Without a scene, as in "key:Return@7", the number alone is the frame
    // and the scene stays empty.
    const auto options = ParseDesktopOptions({"--act", "click:640,320@Menu+20", "--act", "key:Return@7", "--act", "pad:start@Mansion+0",
                                              "--act", "quit@Win+60", "--act", "move:0,0@1"},
                                             error);
    ASSERT_TRUE(options) << error;
    struct Expected {
        const char *name, *argument;
        int frame;
        const char* scene;
    };
    const Expected expected[] = {{"click", "640,320", 20, "Menu"}, {"key", "Return", 7, ""}, {"pad", "start", 0, "Mansion"},
                                 {"quit", "", 60, "Win"},          {"move", "0,0", 1, ""}};
    // A missing act must end the test here, before the loop reads past the end of the list.
    ASSERT_EQ(options->acts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(options->acts[i].name, expected[i].name);
        EXPECT_EQ(options->acts[i].argument, expected[i].argument);
        EXPECT_EQ(options->acts[i].frame, expected[i].frame);
        EXPECT_EQ(options->acts[i].scene, expected[i].scene);
    }
}

// The window's mode: the stored option unless the command line names one; a run chosen here.
TEST(DesktopOptionsTest, TheCommandLineMayNameTheDisplayModeAndTheRun) {
    std::string error;
    const auto plain = ParseDesktopOptions({}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->displayGiven) << "the stored display option decides";
    // The two flags contradict each other, yet giving both is accepted and not an error.
    const auto full = ParseDesktopOptions({"--windowed", "--fullscreen"}, error);
    ASSERT_TRUE(full) << error;
    EXPECT_TRUE(full->displayGiven);
    EXPECT_FALSE(full->windowed) << "the last one given counts";

    const auto run = ParseDesktopOptions({"--level", "Mansion", "--enemy", "Charlie", "--mode", "STANDARD", "--difficulty", "Hard"}, error);
    ASSERT_TRUE(run) << error;
    EXPECT_EQ(run->level, "Mansion");
    EXPECT_EQ(run->enemy, "Charlie");
    EXPECT_EQ(run->mode, "STANDARD");
    EXPECT_EQ(run->difficulty, "Hard");
    // Naming a level does not count as naming a scene.
    EXPECT_FALSE(run->sceneGiven) << "it starts through the loading screen";
}

// The day, the time and the network a run plays in: unset, the machine's own.
TEST(DesktopOptionsTest, TheWorldsClockAndNetworkAreTheMachinesUnlessSet) {
    std::string error;
    const auto plain = ParseDesktopOptions({}, error);
    ASSERT_TRUE(plain) << error;
    // With no arguments all three must test as unset, which leaves each of them to the machine.
    EXPECT_FALSE(plain->world.today || plain->world.clock || plain->world.online);

    const auto set = ParseDesktopOptions({"--today", "2027-01-05", "--offline"}, error);
    ASSERT_TRUE(set) << error;
    // Asserted before the next line dereferences it.
    ASSERT_TRUE(set->world.today);
    EXPECT_EQ(set->world.today->ToIso(), "2027-01-05");
    EXPECT_EQ(set->world.online, false);

    const auto clock = ParseDesktopOptions({"--clock", "2027-01-05T10:30:00Z", "--online"}, error);
    ASSERT_TRUE(clock) << error;
    ASSERT_TRUE(clock->world.clock);
    // Formatting the stored time back to UTC text must give the argument again, so a shift by the
    // local time zone would show up here.
    EXPECT_EQ(ng::GameClock::ToIsoUtc(*clock->world.clock), "2027-01-05T10:30:00Z");
    EXPECT_EQ(clock->world.online, true);
}

// The picture's options and the timing walk, for the run only.
TEST(DesktopOptionsTest, TheQualityTheRenderScaleAndAWalkMayBeGivenAndAreChecked) {
    std::string error;
    const auto none = ParseDesktopOptions({}, error);
    ASSERT_TRUE(none) << error;
    EXPECT_FALSE(none->quality) << "the stored options count";
    EXPECT_FALSE(none->renderScale);
    EXPECT_TRUE(none->walk.empty());

    // Each --walk adds one column and row pair to the list, so the option may be repeated.
    const auto given = ParseDesktopOptions(
        {"--quality", "medium", "--render-scale", "0.75", "--scene", "Mansion", "--walk", "5,5", "--walk", "25,12"}, error);
    ASSERT_TRUE(given) << error;
    EXPECT_EQ(given->quality, ng::QualityPreset::Medium);
    // An unset scale reads as 0 and fails the comparison, where dereferencing it would be
    // undefined.
    EXPECT_FLOAT_EQ(given->renderScale.value_or(0), 0.75f);
    EXPECT_EQ(given->walk, (std::vector<std::pair<int, int>>{{5, 5}, {25, 12}})) << "in the order given";

    struct Case {
        std::vector<std::string> args;
        const char* reasonMentions;
    };
    // The scales 0.25 and 1.5 miss the range on either side. "nan" needs a row of its own because
    // it compares false with every bound, so a check for "too small or too large" would let it
    // through. The last row holds two valid options that exclude each other.
    const Case refused[] = {
        {{"--quality", "ultra"}, "low"},
        {{"--quality"}, "needs a value"},
        {{"--render-scale", "0.25"}, "0.5"},
        {{"--render-scale", "1.5"}, "0.5"},
        {{"--render-scale", "nan"}, "0.5"},
        {{"--render-scale", "most"}, "0.5"},
        {{"--walk", "5"}, "COLUMN,ROW"},
        {{"--walk", "-1,3"}, "COLUMN,ROW"},
        {{"--walk", "5,100000"}, "COLUMN,ROW"},
        {{"--walk", "5,5", "--bot", "careful"}, "give one"},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ParseDesktopOptions(c.args, error)) << c.args.front() << " " << c.args.back();
        EXPECT_NE(error.find(c.reasonMentions), std::string::npos) << c.args.back() << ": " << error;
    }
}
