// Storage on a disk that will not take the game's writes: a data folder made read-only, a
// database another program keeps locked, a data folder that cannot exist.

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "ChildProcess.h"
#include "TestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace ng {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;

// Root writes through any mode bits, so the part that must not be able to write runs as
// this user instead.
constexpr uid_t Unprivileged = 65534;

// A gtest failure recorded in a forked child stays in the child's memory. Checks are therefore
// plain functions returning bool, with a text that the parent prints.
struct ChildCheck {
    const char* what;
    std::function<bool()> holds;
};

// Runs in the child: the index (from 1) of the first check that fails, or 0.
int FirstFailing(const std::vector<ChildCheck>& checks) {
    for (size_t i = 0; i < checks.size(); ++i) {
        // Counted from 1 so that 0 can mean success. The number becomes the exit code, so the list
        // must stay shorter than the codes from 90 up.
        if (!checks[i].holds()) return static_cast<int>(i + 1);
    }
    return 0;
}

// The parent stores values and closes the folder to writing, a child without privileges opens it
// and runs the checks, then the parent confirms that the disk still holds the first values.
TEST(ReadOnlyFolderTest, ReadsTheStoredSettingsTellsOnceAndKeepsChangesOnlyForTheSession) {
    test::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "data";
    std::filesystem::create_directory(folder);
    {
        // The scope closes the storage before its file is read for comparison and before the child
        // opens it.
        Storage storage(folder);
        storage.Preferences().SetInt("MusicVolume", 7);
        storage.Preferences().SetString("Language", "pt-BR");
        storage.Obscured().SetInt("COINS", 250);
    }
    const std::string storedBytes = ReadWholeFile(folder / Storage::DatabaseFileName);

    const bool root = geteuid() == 0;
    if (root) {
        // The player owns the files; only the folder refuses new ones (and renames).
        ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ASSERT_EQ(chown(entry.path().c_str(), Unprivileged, Unprivileged), 0);
        }
    }
    // Reading and entering stay allowed, creating files does not. This also stops SQLite from
    // making a journal beside the database.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);

    // Run by the child, where `storage` and `log` are set; it exits with the index (from
    // 1) of the first that fails. 90 and up are set-up failures.
    Storage* storage = nullptr;
    // Set in the child's own memory after the fork; the parent's copy stays null, so the checks
    // must not run in the parent.
    LogCapture* log = nullptr;
    std::string opened;
    // The lambdas capture by reference and so see the pointers set later. They run in order and
    // build on each other: the last one changes values that earlier ones read.
    const std::vector<ChildCheck> checks = {
        {"one line at open says the folder cannot be written and changes are not kept",
         [&] {
             return log->Count("\n") == 1 && opened.find("cannot be written") != std::string::npos &&
                    opened.find("changes will not be kept") != std::string::npos;
         }},
        {"the database is a read-only copy, not persistent",
         [&] { return storage->Db().IsReadOnlyCopy() && !storage->Db().IsPersistent(); }},
        {"stored preferences are read",
         [&] {
             return storage->Preferences().GetInt("MusicVolume") == 7 &&
                    storage->Preferences().GetString("Language") == "pt-BR";
         }},
        {"stored obscured values are read", [&] { return storage->Obscured().GetInt("COINS") == 250; }},
        {"the notice is given once",
         [&] { return storage->TakeChangesNotKeptNotice() && !storage->TakeChangesNotKeptNotice(); }},
        {"changes hold for the session, quietly",
         [&] {
             // The last of the 50 writes stores 49, and the log must still equal what was there
             // right after opening.
             for (int i = 0; i < 50; ++i) storage->Preferences().SetInt("MusicVolume", i);
             storage->Obscured().SetInt("COINS", 200);
             return storage->Preferences().GetInt("MusicVolume") == 49 && storage->Obscured().GetInt("COINS") == 200 &&
                    log->Text() == opened;
         }},
    };
    test::ChildProcess child([&] {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (root && (setgid(Unprivileged) != 0 || setuid(Unprivileged) != 0)) return 90;
        // Some users can write despite the mode bits; the scenario cannot be set up for them, and
        // 91 leads to a skip.
        if (access(folder.c_str(), W_OK) == 0) return 91;
        // Must exist before the storage is opened, or the line logged at opening would be missed.
        LogCapture capture;
        Storage unwritable(folder);
        storage = &unwritable;
        log = &capture;
        opened = capture.Text();
        return FirstFailing(checks);
    });
    const int result = child.Wait();
    // Restored before any check on the result, since a failing ASSERT returns at once and the
    // folder still has to be removed.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);

    ASSERT_NE(result, 90) << "could not switch to an unprivileged user";
    if (result == 91) GTEST_SKIP() << "this process writes through a read-only folder (a privileged user)";
    // A result of 3 names checks[2]. Anything outside the list, such as a crash, is reported as
    // not finished.
    EXPECT_EQ(result, 0) << "failed: "
                         << (result > 0 && result <= static_cast<int>(checks.size()) ? checks[result - 1].what
                                                                                      : "the child did not finish");

    EXPECT_EQ(ReadWholeFile(folder / Storage::DatabaseFileName), storedBytes) << "the stored file must be left as it was";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Two names: the database and the key. A leftover SQLite journal would make a third.
    EXPECT_EQ(names.size(), 2u) << "nothing may be left beside the database and the key";

    Storage reopened(folder);
    EXPECT_TRUE(reopened.Db().IsPersistent());
    // The stored 7, not the 49 from the child's session; likewise 250 below and not 200.
    EXPECT_EQ(reopened.Preferences().GetInt("MusicVolume"), 7);
    EXPECT_EQ(reopened.Obscured().GetInt("COINS"), 250);
}

TEST(StorageFailureTest, WritesThatKeepFailingAreLoggedOncePerKind) {
    test::TempFolder temp;
    const std::filesystem::path file = temp.Path() / Storage::DatabaseFileName;
    Database database(file, std::chrono::milliseconds(1));
    PreferenceStore prefs(database);
    // Written before the lock is taken, so there is a stored value to read and to try to delete.
    prefs.SetInt("Before", 1);

    // Another program holds the write lock for the whole session.
    sqlite3* other = nullptr;
    // SQLite locks apply between connections, so a second one in the same process can play the
    // other program.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock immediately; a plain BEGIN would wait for the first statement that
    // needs one.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);

    LogCapture log;
    // Twenty rounds of two different sets and a delete make 60 refused writes, all failing for the
    // same reason and sharing one log line.
    for (int i = 0; i < 20; ++i) {
        prefs.SetInt("Volume", i);
        prefs.SetString("Name", "x");
        prefs.DeleteKey("Before");
    }
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("locked")) << log.Text();
    // Also shows that the refused deletes did not take effect in what the store returns.
    EXPECT_EQ(prefs.GetInt("Before"), 1) << "reads still work while writes are refused";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

struct NoticeCase {
    const char* name;
    // A function, because the temporary folder does not exist yet when the cases are registered.
    std::function<std::filesystem::path(const std::filesystem::path&)> folderIn;
    bool notice;
};

void PrintTo(const NoticeCase& notice, std::ostream* out) { *out << notice.name; }

class ChangesNotKeptNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

// The first call may say yes, the second must say no in both cases: taking the notice uses it up.
TEST_P(ChangesNotKeptNoticeTest, IsGivenOnceOnlyWhenChangesWillBeLost) {
    test::TempFolder temp;
    Storage storage(GetParam().folderIn(temp.Path()));
    EXPECT_EQ(storage.TakeChangesNotKeptNotice(), GetParam().notice);
    EXPECT_FALSE(storage.TakeChangesNotKeptNotice());
}

// In the second case a plain file occupies the folder's path, so nothing can be stored there. The
// last argument builds the test names, which limits the names to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folder, ChangesNotKeptNoticeTest,
    ::testing::Values(NoticeCase{"Writable", [](const std::filesystem::path& temp) { return temp; }, false},
                      NoticeCase{"AFileWhereTheFolderShouldBe",
                                 [](const std::filesystem::path& temp) {
                                     WriteWholeFile(temp / "data", "not a folder");
                                     return temp / "data";
                                 },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ng
