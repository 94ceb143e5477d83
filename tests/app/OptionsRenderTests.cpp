// The options window in the real game: each page shows its words (read back with
// --ui-text), a switch shows its empty box while off, and a key chosen in the window is
// kept for the next start.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace ng::render_test;

namespace {

const std::string Screen = "1280x720x24";

// Window points of a 1280x720 window, where a reference pixel is a pixel: the page tabs
// in the column at the left, and the key of "Use" on the controls page.
const std::string SoundTab = "305,170", ControlsTab = "305,290", PrivacyTab = "305,350", UseKey = "830,498";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One word with a capital or an underscore inside ("OptionsTitle", "Key_LeftShift").
bool LooksLikeAKey(const std::string& line) {
    static const std::regex key(R"(^[A-Za-z][A-Za-z0-9]*([a-z][A-Z]|_)[A-Za-z0-9_]*$)");
    return std::regex_match(line, key);
}

// The texts shown after the options open and `acts` ran, each act a frame apart.
std::vector<std::string> Shown(const ng::test::TempFolder& folder, const std::vector<std::string>& acts, std::string& log) {
    const std::filesystem::path texts = folder.Path() / "texts.txt";
    std::string arguments = "--windowed --size 1280x720 --scene Mansion --frames 40 --ui-text '" + texts.string() + "' --act options@3";
    int frame = 8;
    for (const std::string& act : acts) arguments += " --act " + act + "@" + std::to_string(frame += 4);
    if (RunGame(folder, arguments, log, Screen) != 0) return {};
    return Lines(ReadAll(texts));
}

bool Has(const std::vector<std::string>& shown, const std::string& word) { return std::find(shown.begin(), shown.end(), word) != shown.end(); }

std::string Joined(const std::vector<std::string>& shown) {
    std::string all;
    for (const std::string& line : shown) all += line + "\n";
    return all;
}

} // namespace

TEST(OptionsRenderTest, EachPageShowsItsWordsAndNoTermKey) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    struct Page {
        const char* what;
        std::vector<std::string> acts;
        std::vector<std::string> words;
    };
    const Page pages[] = {
        {"sound", {"click:" + SoundTab}, {"Master volume", "Music", "Sound", "Sound captions", "100%"}},
        {"controls",
         {"click:" + ControlsTab},
         {"Look sensitivity", "5.0", "Invert vertical look", "Walk forward", "W", "Sprint", "Left Shift", "Monster's eyes", "Q", "Pause", "Esc",
          "Reset keys"}},
        {"privacy", {"click:" + PrivacyTab}, {"Limit ad tracking", "Privacy policy"}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.what);
        std::string log;
        const std::vector<std::string> shown = Shown(folder, page.acts, log);
        ASSERT_FALSE(shown.empty()) << log;
        for (const char* always : {"Options", "Sound", "Picture", "Controls", "Privacy", "Close"}) EXPECT_TRUE(Has(shown, always)) << always;
        for (const std::string& word : page.words) EXPECT_TRUE(Has(shown, word)) << word << " in:\n" << Joined(shown);
        for (const std::string& line : shown) EXPECT_FALSE(LooksLikeAKey(line)) << "a term key on screen: " << line;
    }
}

TEST(OptionsRenderTest, ASwitchThatIsOffStillShowsItsBox) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture picture;
    std::string log;
    ASSERT_TRUE(ShootOn(Screen, folder, "controls.png",
                        "--windowed --size 1280x720 --scene Mansion --act options@3 --act click:" + ControlsTab + "@8", picture, log, 20))
        << log;
    // The box of "Invert vertical look", off on a fresh install: a light frame round a dark middle.
    const auto light = [](int r, int g, int b) { return r > 170 && g > 170 && b > 170; };
    EXPECT_GT(CountPixels(picture, 811, 196, 849, 232, light), 60) << "the frame of the box";
    EXPECT_LT(MeanGrey(picture, 820, 205, 840, 223), 40) << "an empty middle: no check";
    // Its caption stands at the left of its control, in white.
    EXPECT_GT(BrightPixels(picture, 420, 200, 600, 228), 40);
}

TEST(OptionsRenderTest, AKeyChosenInTheWindowIsKeptForTheNextStart) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    std::string log;
    std::vector<std::string> shown = Shown(folder, {"click:" + ControlsTab, "click:" + UseKey, "key:F"}, log);
    ASSERT_FALSE(shown.empty()) << log;
    EXPECT_TRUE(Has(shown, "Use is now on F.")) << Joined(shown);
    EXPECT_FALSE(Has(shown, "Press a key for Use")) << "the prompt closed";

    // A conflict is refused in words, and the next start shows the key chosen before.
    shown = Shown(folder, {"click:" + ControlsTab, "click:" + UseKey, "key:Q"}, log);
    EXPECT_TRUE(Has(shown, "Q is already used for Monster's eyes. Choose another key.")) << Joined(shown);
    shown = Shown(folder, {"click:" + ControlsTab}, log);
    const auto use = std::find(shown.begin(), shown.end(), "Use");
    ASSERT_NE(use, shown.end()) << Joined(shown);
    EXPECT_TRUE(Has(shown, "F")) << Joined(shown);
    EXPECT_FALSE(Has(shown, "E")) << "Use is on F, and nothing else is on E";
}
