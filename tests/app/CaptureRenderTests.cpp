// Z in a level saves the room at five times the window's size: the same picture, drawn
// again larger, HUD and all.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ng::render_test;

namespace {

bool Load(const std::filesystem::path& file, Picture& picture) {
    int channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return false;
    picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

} // namespace

TEST(CaptureRenderTest, ZSavesTheRoomAtFiveTimesTheWindowWithTheSamePicture) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    Picture screen, room;
    std::string log;
    // The key goes in two frames before the last, and is read in the last one, the frame
    // the screenshot shows.
    ASSERT_TRUE(Shoot(folder, "screen.png", "--act key:Z@10", screen, log, 12)) << log;
    ASSERT_TRUE(Load(folder.Path() / "data" / "room_0.png", room)) << "no room_0.png in the data folder\n" << log;
    ASSERT_EQ(room.width, screen.width * 5);
    ASSERT_EQ(room.height, screen.height * 5);

    // Shrunk back to the window's size, each 5x5 block matches the screen's pixel.
    double difference = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const double block = MeanGrey(room, x * 5, y * 5, x * 5 + 5, y * 5 + 5);
            difference += std::fabs(block - MeanGrey(screen, x, y, x + 1, y + 1));
        }
    }
    const double meanDifference = difference / (screen.width * screen.height);
    EXPECT_LT(meanDifference, 3.0) << "grey levels apart on average";
    // The HUD is drawn at the larger size too: the bag counter's letters at the top.
    const int small = BrightPixels(screen, 100, 0, 220, 24);
    EXPECT_GT(small, 0);
    EXPECT_GE(BrightPixels(room, 500, 0, 1100, 120), 10 * small) << "the letters cover 25 times the pixels, less their edges";
}
