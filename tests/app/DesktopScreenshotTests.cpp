// The desktop game drawing the Mansion for real: a window on a virtual X server, OpenGL
// through Mesa (llvmpipe when there is no GPU), a screenshot read back and checked.

#include "RenderSupport.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace ng::render_test;

TEST(DesktopScreenshotTest, TheHudDrawsTheBagCounterAtTheTopAndTheCrosshairInTheMiddle) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture withHud, without;
    std::string log;
    ASSERT_TRUE(Shoot(folder, "hud.png", "", withHud, log)) << log;
    ASSERT_TRUE(Shoot(folder, "plain.png", "--no-hud", without, log)) << log;
    ASSERT_EQ(withHud.width, 320);
    ASSERT_EQ(withHud.height, 180);

    struct Box {
        const char* what;
        int left, top, right, bottom;
    };
    const Box boxes[] = {
        {"the bag counter, top centre", 100, 0, 220, 24},
        {"the crosshair, centre", 150, 80, 170, 100},
    };
    for (const Box& box : boxes) {
        const int shown = BrightPixels(withHud, box.left, box.top, box.right, box.bottom);
        const int plain = BrightPixels(without, box.left, box.top, box.right, box.bottom);
        EXPECT_GE(shown, plain + 8) << box.what << ": " << shown << " bright pixels with the HUD, " << plain << " without";
    }
    // The lower left holds no widget: the HUD leaves the level's picture alone there.
    EXPECT_EQ(BrightPixels(withHud, 0, 120, 100, 180), BrightPixels(without, 0, 120, 100, 180));
}

// Brightest minus darkest pixel sum: 0 for a screen of one colour.
int Spread(const Picture& picture) {
    int darkest = 255 * 3, brightest = 0;
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
        const int grey = picture.rgb[i] + picture.rgb[i + 1] + picture.rgb[i + 2];
        darkest = std::min(darkest, grey);
        brightest = std::max(brightest, grey);
    }
    return brightest - darkest;
}

// The level opens under the fader's black, which clears over two seconds; the stats line
// tells what the last frame cost the driver, the level one draw call per block of a
// surface in sight (floor, ceiling, walls, windows, stairs), the storeys above and below
// left out: fewer than half of the Mansion's 156 blocks.
TEST(DesktopScreenshotTest, TheLevelFadesInFromBlackAndTheStatsCountTheDrawCalls) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture opening, cleared;
    std::string log;
    ASSERT_TRUE(Shoot(folder, "opening.png", "--no-hud", opening, log, 1)) << log;
    // The first frame has taken one step of the fade already: 119/120 covered, all but black.
    EXPECT_LE(Spread(opening), 12) << "covered on the first frame";
    ASSERT_TRUE(Shoot(folder, "cleared.png", "--no-hud --stats", cleared, log, 150)) << log;
    EXPECT_GE(Spread(cleared), 24) << "the level shows once the fade is over";
    std::smatch drawn;
    ASSERT_TRUE(std::regex_search(log, drawn, std::regex(R"(draw calls in 1 views \(level (\d+)\))"))) << log;
    const int levelDraws = std::stoi(drawn[1]);
    EXPECT_GT(levelDraws, 5) << log;
    EXPECT_LT(levelDraws, 78) << log;
}

// The two moments of a run the player sees in another light: through the monster's eyes
// (night vision, green), and after being caught (the fade to black under the revive window).
TEST(DesktopScreenshotTest, TheMonstersViewIsGreenAndACatchFadesTheLevelToBlack) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture playing, monsterView, caught;
    std::string log;
    ASSERT_TRUE(Shoot(folder, "playing.png", "", playing, log, 150)) << log;
    ASSERT_TRUE(Shoot(folder, "monster.png", "--act eye@100", monsterView, log, 150)) << log;
    // Caught at once: the close-up, two seconds face to face, then two seconds of fading.
    ASSERT_TRUE(Shoot(folder, "caught.png", "--act catch@1 --no-hud", caught, log, 300)) << log;

    // The lower left quarter holds no widget, only the level.
    const int left = 0, top = 90, right = 160, bottom = 180;
    EXPECT_LT(GreenOverRed(playing, left, top, right, bottom), 3) << "the player sees the house in its own colours";
    EXPECT_GT(GreenOverRed(monsterView, left, top, right, bottom), 20) << "the monster sees in night vision";
    EXPECT_GT(MeanGrey(playing, left, top, right, bottom), 8);
    EXPECT_LT(MeanGrey(caught, 0, 0, caught.width, caught.height), 1) << "the fade covers the level";
}

TEST(DesktopScreenshotTest, TheMansionIsDrawnIntoAScreenshotOfTheWindowSize) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    const std::filesystem::path shot = folder.Path() / "shot.png";
    std::string log;
    // Past the level's two-second fade-in.
    ASSERT_EQ(RunGame(folder, "--windowed --size 320x180 --scene Mansion --screenshot '" + shot.string() + "' --frames 150", log), 0)
        << log;
    ASSERT_TRUE(std::filesystem::exists(shot)) << log;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 180);
    // A screen of one colour (the clear colour, or black) means nothing was drawn; the
    // level's lit walls and floor spread well over the dark.
    int darkest = 255 * 3, brightest = 0;
    for (int i = 0; i < width * height; ++i) {
        const int grey = pixels[i * 3] + pixels[i * 3 + 1] + pixels[i * 3 + 2];
        darkest = std::min(darkest, grey);
        brightest = std::max(brightest, grey);
    }
    stbi_image_free(pixels);
    EXPECT_GE(brightest - darkest, 24) << "darkest " << darkest << ", brightest " << brightest;
}

TEST(DesktopScreenshotTest, AnUnknownSceneEndsTheGameWithAnError) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    std::string log;
    EXPECT_EQ(RunGame(folder, "--windowed --size 64x64 --scene NoSuchPlace --frames 1", log), 2) << log;
    EXPECT_NE(log.find("NoSuchPlace"), std::string::npos) << log;
}

// What a machine without a display gets: one clear line and exit code 2, before any window
// opens. (A font that cannot serve is not the end: the default one stands in.)
TEST(DesktopScreenshotTest, AMissingDisplayEndsWithOneClearMessage) {
    ng::test::TempFolder folder;
    std::string log;
    EXPECT_EQ(RunWith(folder, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--windowed --frames 1", log), 2) << log;
    EXPECT_NE(log.find("no display to open a window on"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST(DesktopScreenshotTest, WithoutASceneTheGameOpensOnTheStartScreen) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture start;
    std::string log;
    // The first start asks for consent (Agree at the left below its text); every start after
    // that goes on through the menu loader to the menu.
    ASSERT_TRUE(ShootWith(folder, "consent.png", "--size 640x360 --act click:235,235@Consent+3", start, log, 10)) << log;
    ASSERT_TRUE(ShootWith(folder, "start.png", "--size 640x360", start, log, 20)) << log;
    // The title in large white letters at the top, over a black screen.
    EXPECT_GE(BrightPixels(start, 220, 30, 420, 80), 300) << "the title";
    EXPECT_LT(MeanGrey(start, 150, 300, 490, 360), 12) << "no level behind the screen";
    // Quit's panel at the left, lighter than the empty place above it.
    EXPECT_GT(MeanGrey(start, 20, 270, 135, 295), MeanGrey(start, 20, 200, 135, 225) + 8) << "the Quit button";
    // A first start pays the first day of the streak: 50 coins, in gold at the top right.
    EXPECT_GE(CountPixels(start, 565, 12, 615, 40, Golden), 30) << "the coin balance";
}

TEST(DesktopScreenshotTest, LosingFocusPausesTheLevelUnderItsMenu) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture playing, paused;
    std::string log;
    ASSERT_TRUE(ShootWith(folder, "playing.png", "--size 640x360 --scene Mansion", playing, log)) << log;
    ASSERT_TRUE(ShootWith(folder, "paused.png", "--size 640x360 --scene Mansion --act unfocus@2", paused, log)) << log;
    // The menu's backdrop dims the whole level; its title and buttons are written in white.
    EXPECT_LT(MeanGrey(paused, 0, 240, 200, 360), MeanGrey(playing, 0, 240, 200, 360) * 0.5) << "the level dimmed";
    EXPECT_GE(BrightPixels(paused, 240, 110, 400, 220), BrightPixels(playing, 240, 110, 400, 220) + 100) << "Paused, Resume";
}

// The process that answers an X client on display ":N" (its local socket) now, or -1 when
// nobody does.
pid_t ServerAt(const std::string& display) {
    const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    pid_t server = -1;
    if (socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0) server = peer.pid;
    }
    if (socket >= 0) close(socket);
    return server;
}

// Servers held at once each get a display of their own, take clients as soon as they are
// made, and are gone, reaped and no longer answering, once dropped. A neighbouring test's
// server may take a freed display number at once, so what must be gone is our servers.
TEST(XvfbServerTest, ServersHeldAtOnceEachOwnADisplayAndLeaveNothingBehind) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    auto first = std::make_unique<ng::test::XvfbServer>("64x64x24");
    auto second = std::make_unique<ng::test::XvfbServer>("64x64x24");
    ASSERT_TRUE(first->Running()) << first->Problem();
    ASSERT_TRUE(second->Running()) << second->Problem();
    const std::string displays[] = {first->Display(), second->Display()};
    const pid_t servers[] = {first->Pid(), second->Pid()};
    EXPECT_NE(displays[0], displays[1]);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(displays[i].find_first_not_of("0123456789", 1), std::string::npos) << displays[i];
        EXPECT_EQ(ServerAt(displays[i]), servers[i]) << displays[i];
    }
    first.reset();
    second.reset();
    // Reaped, not left a zombie: this process has no child of any kind any more.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    for (int i = 0; i < 2; ++i) {
        const pid_t now = ServerAt(displays[i]);
        EXPECT_NE(now, servers[0]) << displays[i] << " still answered by our first server";
        EXPECT_NE(now, servers[1]) << displays[i] << " still answered by our second server";
    }
}

TEST(XvfbServerTest, AServerThatWillNotStartSaysWhyInItsOwnWords) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::XvfbServer server("nonsense");
    EXPECT_FALSE(server.Running());
    EXPECT_EQ(server.Display(), "");
    EXPECT_NE(server.Problem().find("Xvfb exited with status"), std::string::npos) << server.Problem();
    EXPECT_NE(server.Problem().find("nonsense"), std::string::npos) << "its log is quoted: " << server.Problem();
}


// The two screens after a run, as a player reaches them: the results with the escape time,
// the first win's news and the coins, and the game over in red; each with its row of
// buttons along the bottom.
TEST(DesktopScreenshotTest, TheResultsAndTheGameOverScreensShowTheirTexts) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture win, again, over;
    std::string log;
    // A first escape: the Hospital panel announces the new level over the results, in gold.
    ASSERT_TRUE(ShootWith(folder, "win.png", "--size 640x360 --scene Win --today 2027-01-05", win, log, 120)) << log;
    // The next escape in the same data folder: the results alone.
    ASSERT_TRUE(ShootWith(folder, "again.png", "--size 640x360 --scene Win --today 2027-01-05", again, log, 120)) << log;
    ASSERT_TRUE(ShootWith(folder, "over.png", "--size 640x360 --scene Over --today 2027-01-05", over, log, 120)) << log;

    EXPECT_GE(CountPixels(win, 160, 105, 480, 140, Golden), 300) << "The Hospital is unlocked";
    EXPECT_GE(BrightPixels(win, 160, 140, 480, 170), 150) << "the line under it";
    EXPECT_GE(BrightPixels(again, 200, 30, 440, 65), 300) << "You escaped!";
    EXPECT_LT(CountPixels(again, 160, 105, 480, 140, Golden), 20) << "no news of the Hospital the second time";
    EXPECT_GE(CountPixels(again, 280, 240, 360, 270, Golden), 40) << "the coins earned";
    EXPECT_GE(CountPixels(over, 200, 55, 440, 100, Reddish), 400) << "Game over";
    EXPECT_GE(BrightPixels(over, 200, 100, 440, 170), 150) << "how the run went";
    EXPECT_GE(CountPixels(over, 290, 205, 350, 240, Golden), 40) << "the coins earned";
    // The buttons' panels stand out of the dark screen: the panel's own OK, and the game
    // over's row along the bottom.
    EXPECT_GT(MeanGrey(win, 250, 188, 390, 210), MeanGrey(win, 80, 188, 200, 210) + 8) << "OK";
    for (const Picture* screen : {&again, &over}) {
        EXPECT_GT(MeanGrey(*screen, 90, 318, 220, 342), MeanGrey(*screen, 0, 318, 60, 342) + 8) << "Play again";
        EXPECT_GT(MeanGrey(*screen, 420, 318, 550, 342), MeanGrey(*screen, 580, 318, 640, 342) + 8) << "Go to store";
    }
}
