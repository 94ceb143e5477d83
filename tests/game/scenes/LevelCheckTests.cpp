/*
 * Runs CheckLevelText on whole levels and on broken bytes held in memory, and compares its
 * verdicts. Reading and soundness are separate results: a text can parse and give a navigation
 * mesh yet still fail the rules of play.
 */
#include "game/scenes/LevelCheck.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace ng;

namespace {

// Read as binary so the bytes stay as they are; a file that can't be opened gives an empty string.
std::string Read(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a fuzz target does with any bytes: read, build and check, from memory alone.
TEST(LevelCheck, ChecksALevelFromMemoryWithNothingLeftBehind) {
    struct Case {
        std::string text;
        bool read, sound;
    };
    // The last text is given its length, 19 characters of header and 3 more bytes, because a plain
    // C string would end at the zero byte.
    const Case cases[] = {
        {Read(NIGHTGLASS_CONTENT_LEVELS "/mansion.level"), true, true},
        {Read(NIGHTGLASS_TEST_LEVELS "/tiny.level"), true, false}, // reachable, but short of spots for the rules
        {"nightglass-level 1\nname Box\nfloor 0 height nan\n", false, false},
        {std::string("nightglass-level 1\n\0\xff|", 22), false, false},
    };
    for (const Case& c : cases) {
        const LevelCheck check = CheckLevelText(c.text, "memory.level");
        EXPECT_EQ(check.read, c.read) << check.refusal.Describe();
        EXPECT_EQ(check.Sound(), c.sound) << (check.report.problems.empty() ? check.navMesh.error : check.report.problems.front());
        if (c.read) {
            EXPECT_TRUE(check.navMesh.ok) << check.navMesh.error;
        } else {
            EXPECT_EQ(check.refusal.Describe().rfind("memory.level:", 0), 0u) << check.refusal.Describe();
        }
        // Tested while the result is still alive, so holding a result must not keep an engine or
        // mesh current.
        EXPECT_FALSE(Engine::HasCurrent());
        EXPECT_EQ(NavMesh::TryCurrent(), nullptr);
    }
}

} // namespace
