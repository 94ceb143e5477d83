#include "RenderSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace ng::render_test;

namespace {

// The shipped content with the Mansion's player start rubbed out.
std::filesystem::path ContentWithoutAStart(const ng::test::TempFolder& folder) {
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(NIGHTGLASS_SOURCE_CONTENT, content, std::filesystem::copy_options::recursive);
    std::string mansion = ReadAll(content / "levels" / "mansion.level");
    const size_t start = mansion.find('@');
    if (start != std::string::npos) mansion[start] = '.';
    std::ofstream(content / "levels" / "mansion.level", std::ios::binary | std::ios::trunc) << mansion;
    return content;
}

// A level without a player start is refused when the levels are read: a bot sent to play
// it ends the game with exit code 2 and says why, instead of crashing on the missing player.
TEST(DesktopLevelRefusalTest, ABotSentToALevelWithoutAStartEndsTheGameWithAnError) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    const std::filesystem::path content = ContentWithoutAStart(folder);
    ng::test::XvfbServer& server = Server();
    ASSERT_TRUE(server.Running()) << server.Problem();
    std::string log;
    const std::string launcher = "env -u WAYLAND_DISPLAY DISPLAY=" + server.Display() + " NIGHTGLASS_CONTENT_DIR='" + content.string() + "'";
    EXPECT_EQ(RunWith(folder, launcher, "--windowed --size 64x64 --level Mansion --bot careful --frames 30", log), 2) << log;
    EXPECT_NE(log.find("mansion.level:1:1: the level has no player start ('@')"), std::string::npos) << log;
    EXPECT_NE(log.find("no level named \"Mansion\" to play"), std::string::npos) << log;
}

} // namespace
