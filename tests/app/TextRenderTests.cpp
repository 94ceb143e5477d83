// The words on the screen of the real game: what the menu says (read back with
// --ui-text, not from pixels), that no term key reaches it, and that its title is drawn
// sharp at the size it is shown, not scaled up from a smaller one.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace ng::render_test;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a term key looks like on screen: one word with a capital or an underscore inside
// ("MenuPlay", "SUITCASE_short", "trickOrTreat"); the game's words never do.
bool LooksLikeAKey(const std::string& line) {
    static const std::regex key(R"(^[A-Za-z][A-Za-z0-9]*([a-z][A-Z]|_)[A-Za-z0-9_]*$)");
    return std::regex_match(line, key);
}

TEST(TextRenderTest, TheMenuShowsItsWordsAndNoTermKey) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    const std::filesystem::path texts = folder.Path() / "texts.txt";
    std::string log;
    ASSERT_EQ(RunGame(folder, "--windowed --size 640x360 --scene Menu --frames 5 --ui-text '" + texts.string() + "'", log), 0) << log;
    const std::vector<std::string> shown = Lines(ReadAll(texts));
    for (const char* word : {"Nightglass", "Play", "Quit", "Store", "Daily streak", "Free coins", "Gems"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), word), shown.end()) << word << " in:\n" << ReadAll(texts);
    }
    for (const std::string& line : shown) EXPECT_FALSE(LooksLikeAKey(line)) << "a term key on screen: " << line;
    EXPECT_EQ(log.find("unknown term"), std::string::npos) << "every term the screen asks for has its text:\n" << log;

    // Without the interface there is nothing to write, and the file still tells so.
    ASSERT_EQ(RunGame(folder, "--windowed --size 320x180 --frames 1 --no-hud --ui-text '" + texts.string() + "'", log), 0) << log;
    EXPECT_EQ(ReadAll(texts), "");
    EXPECT_EQ(RunGame(folder, "--windowed --size 320x180 --frames 1 --ui-text /no/such/folder/texts.txt", log), 1) << log;
    EXPECT_NE(log.find("/no/such/folder/texts.txt"), std::string::npos) << log;
}

int Grey(const Picture& picture, int x, int y) {
    const unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
    return (p[0] + p[1] + p[2]) / 3;
}

// The title's letters: the white pixels of the middle of the top third of the screen.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom past the last pixel
    int pixels = 0;
};

Box TitleLetters(const Picture& picture) {
    Box box{picture.width, picture.height, 0, 0, 0};
    for (int y = 0; y < picture.height / 3; ++y) {
        for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
            if (Grey(picture, x, y) < 215) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1), box.pixels + 1};
        }
    }
    return box;
}

// Along each row of the box, the pixels between the dark background and a letter's white:
// a glyph made at the size it is shown steps from one to the other in about one pixel; one
// scaled up from a smaller bake smears each edge over several.
double MeanEdgeWidth(const Picture& picture, const Box& box, int& edges) {
    constexpr int Dark = 40, Bright = 215;
    long widths = 0;
    edges = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right;) {
            const int grey = Grey(picture, x, y);
            if (grey <= Dark || grey >= Bright) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < box.right && Grey(picture, x, y) > Dark && Grey(picture, x, y) < Bright) ++x;
            if (start == box.left || x == box.right) continue;
            const int before = Grey(picture, start - 1, y), after = Grey(picture, x, y);
            if ((before <= Dark) != (after <= Dark)) {
                widths += x - start;
                ++edges;
            }
        }
    }
    return edges ? static_cast<double>(widths) / edges : 0;
}

TEST(TextRenderTest, TheTitleIsDrawnSharpAtTheSizeItIsShown) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    // A screen of its own, large enough for a full HD window.
    ng::test::XvfbServer server("1920x1080x24");
    ASSERT_TRUE(server.Running()) << server.Problem();
    ng::test::TempFolder folder;
    struct Shot {
        int width, height;
        Box title;
    };
    std::vector<Shot> shots{{1280, 720, {}}, {1920, 1080, {}}};
    for (Shot& shot : shots) {
        SCOPED_TRACE(std::to_string(shot.width) + "x" + std::to_string(shot.height));
        const std::string size = std::to_string(shot.width) + "x" + std::to_string(shot.height);
        const std::filesystem::path file = folder.Path() / ("start-" + size + ".png");
        std::string log;
        ASSERT_EQ(RunWith(folder, "env -u WAYLAND_DISPLAY DISPLAY=" + server.Display(),
                          "--online --windowed --size " + size + " --scene Menu --screenshot '" + file.string() + "' --frames 5", log),
                  0)
            << log;
        Picture picture;
        int channels = 0;
        unsigned char* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
        ASSERT_NE(pixels, nullptr) << log;
        picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
        stbi_image_free(pixels);
        ASSERT_EQ(picture.width, shot.width);

        shot.title = TitleLetters(picture);
        ASSERT_GT(shot.title.pixels, 500) << "the title in white at the top";
        int edges = 0;
        const double width = MeanEdgeWidth(picture, shot.title, edges);
        EXPECT_GT(edges, 200);
        EXPECT_LT(width, 1.6) << "pixels from the background to a letter, on average over " << edges << " edges";
    }
    // The same title, half as large again on the taller screen: drawn at the size shown.
    const double grown = static_cast<double>(shots[1].title.bottom - shots[1].title.top) / (shots[0].title.bottom - shots[0].title.top);
    EXPECT_NEAR(grown, 1.5, 0.1);
}

// A font file that cannot serve, named by a player: one line names it and says why, and
// the game runs on with every text in the default font, exactly as without it.
TEST(TextRenderTest, AFontThatCannotServeIsToldOnceAndTheDefaultOneDrawsTheText) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    const std::filesystem::path garbage = folder.Path() / "garbage.ttf";
    std::ofstream(garbage) << std::string(4096, 'Z');
    const std::filesystem::path directory = folder.Path() / "fonts";
    std::filesystem::create_directory(directory);
    std::string log;
    Picture plain;
    ASSERT_TRUE(ShootWith(folder, "plain.png", "--size 640x360 --scene Menu", plain, log)) << log;
    const Box expected = TitleLetters(plain);
    struct Case {
        std::filesystem::path font;
        const char* reason;
    };
    const Case cases[] = {{garbage, "not a font FreeType can read"}, {directory, "a folder, not a font file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.string());
        Picture shown;
        ASSERT_TRUE(ShootWith(folder, "shown.png", "--size 640x360 --scene Menu --font '" + c.font.string() + "'", shown, log)) << log;
        EXPECT_NE(log.find("font: " + c.font.string() + ": " + c.reason), std::string::npos) << log;
        size_t told = 0;
        for (size_t at = log.find("font: "); at != std::string::npos; at = log.find("font: ", at + 1)) ++told;
        EXPECT_EQ(told, 1u) << log;
        const Box title = TitleLetters(shown);
        EXPECT_EQ(title.pixels, expected.pixels) << "the same letters in the same font";
        EXPECT_EQ(title.left, expected.left);
        EXPECT_EQ(title.bottom, expected.bottom);
    }
}

} // namespace
