/*
 * Fills a temporary folder with good, clashing, malformed and non-regular level files, registers
 * the folder and compares the scenes and the log with what each file deserves. Good levels become
 * scenes under the name written inside them, while a refused file costs one log line and does not
 * stop the rest. A second registration of the same folder then has to give the same owners without
 * repeating the complaints.
 */
#include "game/scenes/LevelCatalog.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace ng;

namespace {

std::string Level(const std::string& name, const std::string& grid = "|#@.#|") {
    return "nightglass-level 1\nname " + name + "\nfloor 0 height 0\n|####|\n" + grid + "\n|####|\nend\n";
}

class LevelCatalogFolder : public ::testing::Test {
protected:
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    void Write(const char* file, const std::string& text) { std::ofstream(At(file), std::ios::binary) << text; }
    std::filesystem::path At(const char* file) const { return folder.Path() / file; }

    test::TempFolder folder;
    Engine engine;
    // Declared after the engine it is built with, because members are constructed in the order of
    // declaration.
    SceneManager scenes{engine};
};

TEST_F(LevelCatalogFolder, EveryRefusedFileIsOneLineAndTheOthersStillLoad) {
    Write("attic.level", Level("Attic"));
    Write("a_attic_too.level", Level("Attic")); // read first, but the attic's own file keeps the name
    Write("b_cellar.level", Level("Cellar"));
    Write("c_cellar_again.level", Level("Cellar"));
    Write("c_menu.level", Level("Menu"));
    Write("d_nan.level", "nightglass-level 1\nname Nan\ncell-size nan\n");
    Write("e_nobody.level", Level("Nobody", "|#..#|"));
    Write("notes.txt", "not a level");
    ASSERT_EQ(mkfifo(At("pipe.level").c_str(), 0600), 0); // opened for reading, it would wait for a writer for ever
    std::filesystem::create_directory(At("folder.level"));
    // A link to itself can't be followed to a file, while the next one leads to a valid level and
    // is still refused for being a link.
    std::filesystem::create_symlink(At("loop.level"), At("loop.level"));
    std::filesystem::create_symlink(At("attic.level"), At("link.level"));

    const LogCapture log;
    LevelCatalog::RegisterAll(scenes, folder.Path());

    EXPECT_TRUE(scenes.HasScene("Attic"));
    EXPECT_TRUE(scenes.HasScene("Cellar"));
    ASSERT_TRUE(LevelCatalog::Find("Attic"));
    EXPECT_EQ(LevelCatalog::Find("Attic")->file.path, At("attic.level"));
    ASSERT_TRUE(LevelCatalog::Find("Cellar"));
    EXPECT_EQ(LevelCatalog::Find("Cellar")->file.path, At("b_cellar.level")) << "the first by file name keeps it";
    for (const char* name : {"Menu", "Nan", "Nobody"}) EXPECT_FALSE(scenes.HasScene(name)) << name;
    // The first field is the file name with the position and separator that follow it in the log,
    // so At() turns it into the start of the message and not into a path to open.
    struct Refusal {
        const char* file;
        const char* says;
    };
    const Refusal refusals[] = {
        {"a_attic_too.level:2:1: ", "the name \"Attic\" is taken by "},
        {"c_cellar_again.level:2:1: ", "the name \"Cellar\" is taken by "},
        {"c_menu.level:2:1: ", "the name \"Menu\" is a screen's"},
        {"d_nan.level:3:11: ", "cell-size takes a finite number"},
        {"e_nobody.level:1:1: ", "the level has no player start"},
        {"pipe.level: ", "not a regular file (a named pipe)"},
        {"folder.level: ", "not a regular file (a folder)"},
        {"loop.level: ", "not a regular file (a symbolic link)"},
        {"link.level: ", "not a regular file (a symbolic link)"},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(log.Count("level left out: " + At(refusal.file).string() + refusal.says), 1) << refusal.file << "\n" << log.Text();
    }
    // The total matches the table's nine entries, so neither the two good levels nor notes.txt,
    // which lacks the .level extension, caused a line.
    EXPECT_EQ(log.Count("level left out: "), static_cast<int>(std::size(refusals))) << log.Text();

    // Read again, as every new start of the services does, the same files keep their names
    // and what is wrong with the others is not told twice.
    const LogCapture again;
    LevelCatalog::RegisterAll(scenes, folder.Path());
    EXPECT_FALSE(again.Contains("level left out: ")) << again.Text();
    EXPECT_EQ(LevelCatalog::Find("Attic")->file.path, At("attic.level"));
}

} // namespace
