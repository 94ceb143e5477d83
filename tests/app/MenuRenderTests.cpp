// The main menu and its level selection in the real game: their words (read back with
// --ui-text), Quit at the left away from where the screens before put their confirms, and
// the level selection's Play, red while the choice can be played, grey with the store's
// offer beside it once a locked entry is chosen.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng::render_test;

namespace {

struct Screenful {
    Picture picture;
    std::string texts; // one per line
    std::string log;
};

// The menu after `frames` frames of a window of `size` ("1280x720"), with `acts` played.
bool ShootMenu(const ng::test::TempFolder& folder, const std::string& size, const std::vector<std::string>& acts, Screenful& shot,
               int frames = 90) {
    const std::filesystem::path texts = folder.Path() / "texts.txt";
    std::string arguments = "--windowed --size " + size + " --scene Menu --ui-text '" + texts.string() + "'";
    for (const std::string& act : acts) arguments += " --act " + act;
    if (!ShootOn(size + "x24", folder, "menu.png", arguments, shot.picture, shot.log, frames)) return false;
    shot.texts = "\n" + ReadAll(texts);
    return true;
}

bool Has(const Screenful& shot, const std::string& word) { return shot.texts.find("\n" + word + "\n") != std::string::npos; }

int RedPixels(const Picture& picture, int left, int top, int right, int bottom) {
    return CountPixels(picture, left, top, right, bottom, [](int r, int g, int b) { return r >= 90 && r > 3 * g && r > 3 * b; });
}

} // namespace

TEST(MenuRenderTest, TheMenuShowsItsWordsWithQuitAtTheLeft) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Screenful menu;
    ASSERT_TRUE(ShootMenu(folder, "1280x720", {}, menu)) << menu.log;
    for (const char* word : {"Nightglass", "Play", "Options", "What's new", "Credits", "Daily streak", "Store", "Free coins", "Gems",
                             "Facebook", "Quit", "50"}) {
        EXPECT_TRUE(Has(menu, word)) << word << " in:" << menu.texts;
    }
    EXPECT_FALSE(Has(menu, "VK")) << "the VK page is for Russian players";
    EXPECT_EQ(menu.log.find("unknown term"), std::string::npos) << menu.log;

    // Reference pixels are pixels here. Quit's panel at the left, under the empty space
    // the hidden VK button leaves; nothing where the results put Back to menu.
    const Picture& shot = menu.picture;
    EXPECT_GT(MeanGrey(shot, 40, 540, 260, 590), MeanGrey(shot, 40, 380, 260, 430) + 8) << "Quit";
    EXPECT_LT(MeanGrey(shot, 500, 630, 780, 690), 12) << "the bottom middle stays empty";
    EXPECT_GE(BrightPixels(shot, 480, 70, 800, 150), 300) << "the title";
}

TEST(MenuRenderTest, TheLevelSelectionShowsItsStripsAndSaysWhenAChoiceIsLocked) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Screenful open, locked;
    // Play comes up selected: Return opens the level selection on its level strip, and
    // right turns it to the Hospital, which a new player does not own.
    ASSERT_TRUE(ShootMenu(folder, "1280x720", {"key:Return@30"}, open)) << open.log;
    ASSERT_TRUE(ShootMenu(folder, "1280x720", {"key:Return@30", "key:Right@40"}, locked)) << locked.log;

    for (const char* word : {"Choose your night", "Location", "Your monster", "Mode", "Difficulty", "Mansion", "Hospital", "Daruro",
                             "Charlie", "Standard", "Endless", "Easy", "Normal", "Hard", "Play", "Back"}) {
        EXPECT_TRUE(Has(open, word)) << word << " in:" << open.texts;
    }
    EXPECT_FALSE(Has(open, "Unlock in store"));
    EXPECT_TRUE(Has(locked, "Unlock in store")) << locked.texts;
    EXPECT_TRUE(Has(locked, "Locked: unlock it in the store")) << locked.texts;
    EXPECT_EQ(open.log.find("unknown term"), std::string::npos) << open.log;

    // Play, in the middle near the bottom: red while the Mansion is chosen, grey for the Hospital.
    EXPECT_GE(RedPixels(open.picture, 480, 575, 800, 620), 5000) << "Play can be pressed";
    EXPECT_LT(RedPixels(locked.picture, 480, 575, 800, 620), 100) << "Play is greyed";
}

TEST(MenuRenderTest, TheLevelSelectionFitsA4By3Window) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Screenful shot;
    ASSERT_TRUE(ShootMenu(folder, "800x600", {"key:Return@30"}, shot)) << shot.log;
    // 800x600 is 960x720 reference pixels at 5/6: the strips' outer buttons keep inside.
    const Picture& picture = shot.picture;
    EXPECT_GT(MeanGrey(picture, 740, 110, 775, 145), MeanGrey(picture, 785, 110, 800, 145) + 8) << "the level strip's next button";
    EXPECT_GT(MeanGrey(picture, 25, 110, 60, 145), MeanGrey(picture, 0, 110, 15, 145) + 8) << "its previous button";
    EXPECT_GE(RedPixels(picture, 270, 480, 530, 515), 3000) << "Play";
}
