// A run recorded by the desktop game, through the controls of its window, plays back in
// the simulator: the window's frames, screen size and clocks are accepted as they came,
// every frame plays with the level still up, and the bags come out as the window showed them.

#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <sys/wait.h>

using namespace ng::render_test;

namespace {

// The number after "key": in the simulator's JSON line; -1 when it is missing.
long Field(const std::string& line, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(line, found, std::regex("\"" + key + "\":(-?[0-9]+|true|false)"))) return -1;
    if (found[1] == "true") return 1;
    if (found[1] == "false") return 0;
    return std::stol(found[1]);
}

} // namespace

TEST(DesktopRecordingTest, ARunRecordedInTheWindowPlaysBackInTheSimulator) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    ng::test::TempFolder folder;
    const std::string recording = (folder.Path() / "run.ngr").string();
    const std::string texts = (folder.Path() / "texts.txt").string();
    std::string log;
    // The bot starts in the level, so the recording holds every frame of the window's run.
    ASSERT_EQ(RunGame(folder, "--windowed --size 320x180 --bot careful --seed 5 --frames 600 --record '" + recording + "' --ui-text '" + texts + "'",
                      log),
              0)
        << log;
    std::smatch shown;
    const std::string words = ReadAll(texts);
    ASSERT_TRUE(std::regex_search(words, shown, std::regex("Bags ([0-9]+)/([0-9]+)"))) << words;

    const std::string output = (folder.Path() / "replay.txt").string();
    const std::string command = "'" NIGHTGLASS_SIMULATOR "' --replay '" + recording + "' --data-dir '" + (folder.Path() / "replay").string() +
                                "' >'" + output + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string line = ReadAll(output);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
    EXPECT_EQ(Field(line, "frames"), 600) << line;
    EXPECT_EQ(Field(line, "replayComplete"), 1) << line;
    EXPECT_EQ(Field(line, "replayFramesLeft"), 0) << line;
    EXPECT_EQ(Field(line, "bags"), std::stol(shown[1])) << line << "\n" << words;
    EXPECT_EQ(Field(line, "bagsToCollect"), std::stol(shown[2])) << line << "\n" << words;
}
