/*
 * Opens one SQLite file from a parent and a child process and checks that each sees what the other
 * stored through PreferenceStore. The child's exit code carries its verdict, and Wait collects it
 * before the parent reads the child's values.
 */
#include "engine/platform/Database.h"
#include "engine/platform/PreferenceStore.h"
#include "ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace ng {
namespace {

// Each process opens its own connection, as two running copies of the game would; the
// child forks before the parent opens anything, so no SQLite state is shared.

TEST(TwoProcessTest, ANewStoreSeesWhatAnotherProcessWroteAndClosed) {
    test::TempFolder temp;
    std::filesystem::path file = temp.Path() / "nightglass.db";

    test::ChildProcess child([&] {
        Database database(file);
        PreferenceStore prefs(database);
        prefs.SetInt("Level", 4);
        prefs.SetString("Name", "from the child");
        return 0;
    });
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.Wait(), 0);

    Database database(file);
    PreferenceStore prefs(database);
    EXPECT_EQ(prefs.GetInt("Level"), 4);
    EXPECT_EQ(prefs.GetString("Name"), "from the child");
}

TEST(TwoProcessTest, AStoreKeptOpenSeesWritesMadeByAnotherProcess) {
    test::TempFolder temp;
    std::filesystem::path file = temp.Path() / "nightglass.db";

    test::ChildProcess child([&] {
        Database database(file);
        PreferenceStore prefs(database);
        // The child has to find the parent's value, so its body must not run before the parent has
        // written.
        if (prefs.GetInt("FromParent", -1) != 1) return 2;
        prefs.SetInt("FromChild", 2);
        return 0;
    });
    ASSERT_TRUE(child.Started());

    Database database(file);
    PreferenceStore prefs(database);
    // Read while the key is absent. The same store must return 2 at the end, so it may not hold on
    // to this answer.
    EXPECT_EQ(prefs.GetInt("FromChild", -1), -1);
    prefs.SetInt("FromParent", 1);

    ASSERT_EQ(child.Wait(), 0) << "the child did not see the parent's write";
    EXPECT_EQ(prefs.GetInt("FromChild", -1), 2);
}

TEST(TwoProcessTest, WritesFromBothProcessesAtOnceAreAllKept) {
    test::TempFolder temp;
    std::filesystem::path file = temp.Path() / "nightglass.db";
    constexpr int Writes = 60;

    test::ChildProcess child([&] {
        Database database(file);
        PreferenceStore prefs(database);
        for (int i = 0; i < Writes; ++i) prefs.SetInt("Child" + std::to_string(i), i);
        return 0;
    });
    ASSERT_TRUE(child.Started());

    Database database(file);
    PreferenceStore prefs(database);
    // Released before the parent's loop so that both write at the same time.
    child.Start();
    // The keys differ by prefix, so a missing one means a lost write and not an overwritten one.
    for (int i = 0; i < Writes; ++i) prefs.SetInt("Parent" + std::to_string(i), i);
    ASSERT_EQ(child.Wait(), 0);

    for (int i = 0; i < Writes; ++i) {
        EXPECT_EQ(prefs.GetInt("Child" + std::to_string(i), -1), i);
        EXPECT_EQ(prefs.GetInt("Parent" + std::to_string(i), -1), i);
    }
}

} // namespace
} // namespace ng
