// The desktop game's window as a first-time player meets it: the picture, the HUD and the
// mouse follow the real window, fullscreen or not, at any size; the menu's Play answers a
// click where it is drawn; and after a bot's escape the results answer the player.
// Clicks and keys go through SDL's own event queue (--act), as a player's do.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ng::render_test;

namespace {

struct WindowCase {
    const char* what;
    const char* screen;    // the X server's screen
    const char* arguments; // how the game opens its window
    int width, height;     // the picture the game then draws
};

// The changes come at the second frame, as a player's drag or the options' switch would.
const WindowCase Windows[] = {
    {"fullscreen on a 1920x1080 display", "1920x1080x24", "--fullscreen", 1920, 1080},
    {"an 800x600 window", "1280x720x24", "--windowed --size 800x600", 800, 600},
    {"a 1280x720 window", "1280x720x24", "--windowed --size 1280x720", 1280, 720},
    {"an 800x600 window resized to 1024x576", "1280x720x24", "--windowed --size 800x600 --act size:1024x576@2", 1024, 576},
    {"a window switched to fullscreen", "1920x1080x24", "--windowed --size 800x600 --act fullscreen@2", 1920, 1080},
    {"fullscreen switched to a window", "1920x1080x24", "--fullscreen --size 800x600 --act windowed@2", 800, 600},
};

// Reference pixels of a 1280x720 screen to this picture's pixels (the layout scales with the height).
double Scale(const Picture& picture) { return picture.height / 720.0; }

bool Bright(const Picture& picture, int x, int y) {
    const unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
    return p[0] + p[1] + p[2] >= 600;
}

// Pixels whose colour differs by more than a little between two pictures of one size.
int Changed(const Picture& a, const Picture& b) {
    int changed = 0;
    for (size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
        const int d = std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) + std::abs(a.rgb[i + 2] - b.rgb[i + 2]);
        changed += d > 60 ? 1 : 0;
    }
    return changed;
}

} // namespace

// The level under its opening black: what is bright with the HUD and dark without it is the
// HUD's. The crosshair's middle is the picture's middle, and the pause button reaches the
// top right corner of the whole picture.
TEST(WindowRenderTest, ThePictureAndTheHudFillTheWindowWithTheCrosshairInTheMiddle) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    for (const WindowCase& c : Windows) {
        SCOPED_TRACE(c.what);
        ng::test::TempFolder folder;
        Picture hud, plain;
        std::string log;
        const std::string arguments = std::string(c.arguments) + " --scene Mansion";
        // At the 20th frame: the window's change has come through, the level is still dark.
        ASSERT_TRUE(ShootOn(c.screen, folder, "hud.png", arguments, hud, log, 20)) << log;
        ASSERT_TRUE(ShootOn(c.screen, folder, "plain.png", arguments + " --no-hud", plain, log, 20)) << log;
        ASSERT_EQ(hud.width, c.width);
        ASSERT_EQ(hud.height, c.height);

        const int reach = static_cast<int>(40 * Scale(hud));
        const int left = c.width / 2 - reach, top = c.height / 2 - reach;
        double sumX = 0, sumY = 0;
        int cross = 0;
        for (int y = top; y < top + 2 * reach; ++y) {
            for (int x = left; x < left + 2 * reach; ++x) {
                if (!Bright(hud, x, y) || Bright(plain, x, y)) continue;
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++cross;
            }
        }
        ASSERT_GE(cross, 8) << "no crosshair near the middle";
        EXPECT_NEAR(sumX / cross, c.width / 2.0, 2.0);
        EXPECT_NEAR(sumY / cross, c.height / 2.0, 2.0);

        // The pause button: 72 reference pixels square, 20 in from the top right corner.
        const int inset = static_cast<int>(20 * Scale(hud)), side = static_cast<int>(72 * Scale(hud));
        const int corner = c.width - inset - side;
        EXPECT_GE(BrightPixels(hud, corner, inset, c.width - inset, inset + side),
                  BrightPixels(plain, corner, inset, c.width - inset, inset + side) + 4)
            << "the pause button's caption at the top right";
    }
}

// A level keeps the display awake while it plays; its pause menu and the menus let it sleep.
TEST(WindowRenderTest, TheScreenStaysAwakeOnlyWhileALevelPlays) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    std::string log;
    ASSERT_EQ(RunGame(folder, "--windowed --size 320x180 --scene Menu --trace act --frames 10", log), 0) << log;
    EXPECT_EQ(log.find("kept awake"), std::string::npos) << log;
    ASSERT_EQ(RunGame(folder, "--windowed --size 320x180 --scene Mansion --trace act --act key:Escape@30 --frames 60", log), 0) << log;
    const size_t awake = log.find("kept awake"), asleep = log.find("may sleep");
    ASSERT_NE(awake, std::string::npos) << log;
    EXPECT_NE(asleep, std::string::npos) << "the pause menu lets it sleep: " << log;
    EXPECT_GT(asleep, awake) << log;
}

// Play stands in the middle, 40 reference pixels above the centre, 340x72. A click on it
// opens the level selection over the menu; a click just above it changes nothing.
TEST(WindowRenderTest, TheMenusPlayButtonUnderTheMouseAnswersAClickAtEverySize) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    for (const WindowCase& c : Windows) {
        SCOPED_TRACE(c.what);
        // Each start its first: a second start on the same day would pay the daily streak.
        ng::test::TempFolder first, second, third;
        const double scale = c.height / 720.0;
        const int x = c.width / 2, playY = static_cast<int>(c.height / 2.0 - 40 * scale);
        const int above = static_cast<int>(playY - (36 + 24) * scale);
        const auto click = [&](int y) { return " --act click:" + std::to_string(x) + "," + std::to_string(y) + "@40"; };
        Picture untouched, onPlay, besidePlay;
        std::string log;
        const std::string arguments = std::string(c.arguments) + " --scene Menu --today 2027-01-05";
        ASSERT_TRUE(ShootOn(c.screen, first, "menu.png", arguments, untouched, log, 60)) << log;
        ASSERT_TRUE(ShootOn(c.screen, second, "play.png", arguments + click(playY), onPlay, log, 60)) << log;
        ASSERT_TRUE(ShootOn(c.screen, third, "beside.png", arguments + click(above), besidePlay, log, 60)) << log;
        ASSERT_EQ(untouched.width, c.width);
        ASSERT_EQ(besidePlay.width, c.width);
        const int pixels = c.width * c.height;
        EXPECT_GE(Changed(untouched, onPlay), pixels / 20) << "the level selection came up over the menu";
        EXPECT_LE(Changed(untouched, besidePlay), pixels / 500) << "a click above Play reaches nothing";
    }
}

// A bot plays the Mansion and the run ends in an escape; from then on the player is at the
// controls: the story's ending and the stop after it take Return, and the results open
// under the news of the Hospital's unlock, whose Continue shows the results themselves.
// The player's mouse, Return and the gamepad's A all answer there.
TEST(WindowRenderTest, TheWinScreensContinueAnswersThePlayerAfterABotsEscape) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    struct Press {
        const char* what;
        const char* act; // at 30 frames into the results
        bool continues;
    };
    // A 320x180 window: Continue's middle is 40 reference pixels below the centre.
    const Press presses[] = {
        {"nothing pressed", "", false},
        {"a click on Continue", "click:160,100", true},
        {"Return", "key:Return", true},
        {"the gamepad's A", "pad:a", true},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        ng::test::TempFolder folder;
        Picture results;
        std::string log;
        std::string arguments = "--windowed --size 320x180 --scene Mansion --bot careful --seed 4 --trace act --act escape@Mansion+300 "
                                "--act key:Return@Outro+120 --act key:Return@PostGameAd+150 --act quit@Win+60";
        if (*press.act) arguments += std::string(" --act ") + press.act + "@Win+30";
        ASSERT_TRUE(ShootOn(DefaultScreen, folder, "win.png", arguments, results, log, 3000)) << log;
        ASSERT_NE(log.find("act: quit"), std::string::npos) << "the results were reached: " << log;
        // The results' coin counter (gold, below the middle) shows once the news is gone;
        // while the news is up, its near-black backdrop covers it.
        const int coins = CountPixels(results, 110, 120, 210, 140, Golden);
        if (press.continues) EXPECT_GE(coins, 10) << log;
        else EXPECT_LT(coins, 10) << log;
    }
}
