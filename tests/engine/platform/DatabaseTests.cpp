/*
 * Opens Database on damaged, empty, locked and unreachable files and checks which outcome follows:
 * a plain open, a fresh store with the damaged file set aside, or a store that lasts only for the
 * session. The evidence is the captured log, IsPersistent and the files left in the folder, and a
 * PreferenceStore on top shows whether values can be written and read. LogCapture has to be
 * created before the Database it watches, because opening happens in the constructor. Inner scopes
 * close one Database before the same file is opened again.
 */
#include "engine/platform/Database.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "TestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

namespace ng {
namespace {

using test::FilesStartingWith;
using test::ReadWholeFile;
using test::WriteWholeFile;

std::filesystem::path DatabaseIn(const test::TempFolder& temp) { return temp.Path() / "nightglass.db"; }

// A real store with enough rows to span many pages, then closed so it is all in the file.
void MakeHealthyDatabase(const std::filesystem::path& file) {
    // Declared before the store that uses it, so it is destroyed after it; both are gone when the
    // function returns, and the caller can then edit the file's bytes.
    Database database(file);
    PreferenceStore prefs(database);
    // The values alone take 400 * 100 = 40000 bytes, nearly ten blocks of 4096, which leaves room
    // for the block that ClobberedPage overwrites.
    for (int i = 0; i < 400; ++i) prefs.SetString("Key" + std::to_string(i), std::string(100, 'v'));
}

// One way to ruin a store. The path does not exist yet when apply is called, and apply must leave
// a file there that is not empty.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedDatabaseTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabaseTest, IsReportedOnceKeptAsideAndReplacedByAFreshStore) {
    test::TempFolder temp;
    std::filesystem::path file = DatabaseIn(temp);
    GetParam().apply(file);
    // Taken before the open, which moves this file away and puts a new one under its name.
    std::string damagedBytes = ReadWholeFile(file);
    // An empty file counts as a new database, so it would not exercise the damage path.
    ASSERT_FALSE(damagedBytes.empty());

    {
        LogCapture log;
        Database database(file);
        // One newline means one message: the damage is reported once, with no follow-up errors.
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains("is damaged")) << log.Text();
        EXPECT_TRUE(database.IsPersistent());

        auto aside = FilesStartingWith(temp.Path(), "nightglass.db.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadWholeFile(aside[0]), damagedBytes) << "the damaged file must be kept as it was";
        EXPECT_TRUE(log.Contains(aside[0].string())) << "the log must say where the file went";

        PreferenceStore prefs(database);
        // ClobberedPage did store Key0, so the default coming back shows that no old rows were
        // carried over.
        EXPECT_EQ(prefs.GetInt("Key0", -1), -1);
        // Read again after reopening, to prove that the replacement is on disk and not just in
        // memory.
        prefs.SetInt("Fresh", 1);
    }

    LogCapture log;
    Database reopened(file);
    EXPECT_EQ(log.Text(), "") << "the fresh store must open cleanly next time";
    EXPECT_EQ(PreferenceStore(reopened).GetInt("Fresh"), 1);
    // Still one: the second open set nothing more aside.
    EXPECT_EQ(FilesStartingWith(temp.Path(), "nightglass.db.damaged-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedDatabaseTest,
    ::testing::Values(
        Damage{"Text", [](const std::filesystem::path& file) {
                   std::string text;
                   while (text.size() < 4096) text += "these are not the bytes of a database\n";
                   WriteWholeFile(file, text);
               }},
        Damage{"HeaderOnly", [](const std::filesystem::path& file) {
                   // The explicit length of 16 keeps the zero byte that ends SQLite's signature.
                   // With 84 more bytes the file is exactly the 100-byte header, with a valid
                   // signature and nonsense in the other fields.
                   WriteWholeFile(file, std::string("SQLite format 3\0", 16) + std::string(84, '\xff'));
               }},
        Damage{"ClobberedPage", [](const std::filesystem::path& file) {
                   // The header and schema stay valid: only the integrity check can tell.
                   MakeHealthyDatabase(file);
                   std::string bytes = ReadWholeFile(file);
                   ASSERT_GT(bytes.size(), 4u * 4096u);
                   // Overwrites bytes 8192 to 12287, the third block of 4096. Cut down to a byte,
                   // the values run 0, 7, 14 and so on.
                   for (size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
                   WriteWholeFile(file, bytes);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseTest, AnEmptyFileIsANewDatabaseNotADamagedOne) {
    test::TempFolder temp;
    // SQLite itself treats a file of zero bytes as an empty database.
    WriteWholeFile(DatabaseIn(temp), "");

    LogCapture log;
    Database database(DatabaseIn(temp));
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(database.IsPersistent());
    EXPECT_TRUE(FilesStartingWith(temp.Path(), "nightglass.db.damaged-").empty());
}

TEST(DatabaseTest, AFileLockedByAnotherWriterIsNotMistakenForDamage) {
    test::TempFolder temp;
    std::filesystem::path file = DatabaseIn(temp);
    MakeHealthyDatabase(file);

    // A rollback-journal exclusive lock shuts out readers too, the worst another program
    // holding the file can do.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The table is created inside the open transaction, so the ROLLBACK further down removes it
    // again.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; CREATE TABLE lock (x);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);

    {
        LogCapture log;
        Database database(file, std::chrono::milliseconds(50));
        EXPECT_TRUE(log.Contains("cannot use")) << log.Text();
        // Taking a busy file for a damaged one would move a good database away from the program
        // that is using it.
        EXPECT_FALSE(log.Contains("damaged")) << log.Text();
        EXPECT_FALSE(database.IsPersistent());
        EXPECT_TRUE(FilesStartingWith(temp.Path(), "nightglass.db.damaged-").empty());

        // The game still gets a working store for this session.
        PreferenceStore prefs(database);
        prefs.SetInt("Session", 3);
        EXPECT_EQ(prefs.GetInt("Session"), 3);
    }

    // The lock has to go before the reopen, or that Database would fall back to memory too and
    // Key399 would be missing.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    Database reopened(file);
    PreferenceStore prefs(reopened);
    EXPECT_EQ(prefs.GetString("Key399"), std::string(100, 'v')) << "the locked file must be left intact";
    // The session's value lived in the fallback store and went with it; it is not merged into the
    // file later.
    EXPECT_EQ(prefs.GetInt("Session", -1), -1);
}

TEST(DatabaseTest, AFolderThatCannotHoldTheFileFallsBackToMemory) {
    test::TempFolder temp;
    LogCapture log;
    // SQLite creates a missing file but not a missing parent folder, so this open cannot succeed.
    Database database(temp.Path() / "missing-folder" / "nightglass.db");
    EXPECT_TRUE(log.Contains("cannot use")) << log.Text();
    EXPECT_FALSE(database.IsPersistent());

    PreferenceStore prefs(database);
    prefs.SetString("Name", "kept for now");
    EXPECT_EQ(prefs.GetString("Name"), "kept for now");
}

} // namespace
} // namespace ng
