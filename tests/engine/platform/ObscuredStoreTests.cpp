/*
 * Checks that ObscuredStore gives back what was saved, keeps it unreadable on disk and answers
 * with the caller's default when an entry was edited from outside. The fixture opens it through
 * Storage on a temporary folder with a database and a key file. Tests reopen it to see what
 * reached the disk, or change blobs through RawObscured, a second SQLite connection. Two
 * parameterized suites repeat the same steps for a list of blob edits and a list of key file
 * losses. A reference from Store or Reopen ends with its Storage, so it must be fetched again
 * after a reopen or reset.
 */
#include "engine/platform/ObscuredStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "TestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ng {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;

class ObscuredStoreTest : public ::testing::Test {
protected:
    std::filesystem::path KeyFile() const { return temp.Path() / Storage::KeyFileName; }
    std::filesystem::path DatabaseFile() const { return temp.Path() / Storage::DatabaseFileName; }

    ObscuredStore& Reopen() {
        // Closes the old Storage first. With the assignment alone, the new one would be built
        // while the old one still had the same files open.
        storage.reset();
        storage = std::make_unique<Storage>(temp.Path());
        return storage->Obscured();
    }
    // Opens the store at first use, so a test can call it again after storage.reset() without
    // caring whether one is open.
    ObscuredStore& Store() { return storage ? storage->Obscured() : Reopen(); }

    // Edits the table directly, as a player with an SQLite browser would.
    void Edit(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }

    // Declared before storage and so destroyed after it: the database closes before its folder
    // object goes.
    test::TempFolder temp;
    std::unique_ptr<Storage> storage;
};

TEST_F(ObscuredStoreTest, ValuesSurviveReopeningExactly) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The explicit length 10 keeps the NUL and the six letters behind it; without it the string
    // would end at "nul".
    const std::string texts[] = {"", "Forest", std::string("nul\0inside", 10), std::string(3000, 'z')};
    for (int value : ints) {
        Store().SetInt("Bags", value);
        // The default 77 is none of the saved values, so a lost entry can't pass for a saved one.
        EXPECT_EQ(Reopen().GetInt("Bags", 77), value);
    }
    for (const std::string& value : texts) {
        Store().SetString("Unlocked", value);
        EXPECT_EQ(Reopen().GetString("Unlocked", "default"), value);
    }
}

TEST_F(ObscuredStoreTest, MissingKeysAndOtherTypesReadAsTheDefaultWithoutComplaint) {
    LogCapture log;
    ObscuredStore& store = Store();
    store.SetInt("Bags", 3);
    // The text looks like a number on purpose: reading it as an int must give the default, not 12.
    store.SetString("Name", "12");
    EXPECT_EQ(store.GetInt("Missing", 5), 5);
    EXPECT_EQ(store.GetString("Bags", "d"), "d");
    EXPECT_EQ(store.GetInt("Name", -1), -1);
    // A missing key or another type is an ordinary answer. Logging it as tampering would bury the
    // real cases.
    EXPECT_FALSE(log.Contains("tampered")) << log.Text();
}

TEST_F(ObscuredStoreTest, ValuesAreNotReadableInTheFiles) {
    Store().SetString("Secret", "the-cellar-door-code");
    storage.reset();
    std::string everything;
    // A recent write may still be in SQLite's write-ahead log and not in the main file, so both
    // are searched.
    for (const char* suffix : {"", "-wal"}) everything += ReadWholeFile(DatabaseFile().string() + suffix);
    // Guards the search below, which would succeed on empty contents without proving anything.
    ASSERT_FALSE(everything.empty());
    EXPECT_EQ(everything.find("the-cellar-door-code"), std::string::npos);
}

TEST_F(ObscuredStoreTest, HasKeyAndDeleteKey) {
    ObscuredStore& store = Store();
    store.SetInt("Bags", 3);
    EXPECT_TRUE(store.HasKey("Bags"));
    store.DeleteKey("Bags");
    EXPECT_FALSE(store.HasKey("Bags"));
    // Reopening destroys the Storage behind the local reference, so the last check goes through
    // Store() again.
    EXPECT_FALSE(Reopen().HasKey("Bags"));
    EXPECT_EQ(Store().GetInt("Bags", -1), -1);
}

// Direct access to the stored blobs, as a player with an SQLite browser would have.
class RawObscured {
public:
    explicit RawObscured(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &raw); }
    ~RawObscured() { sqlite3_close(raw); }
    // The object owns its connection; a copy would close the same handle a second time.
    RawObscured(const RawObscured&) = delete;
    RawObscured& operator=(const RawObscured&) = delete;

    // Returns an empty string when the key has no row. A value stored as a number comes back as
    // its digits, so 999 reads as three characters.
    std::string Read(const char* key) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(raw, "SELECT value FROM obscured WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key, -1, SQLITE_TRANSIENT);
        std::string bytes;
        if (sqlite3_step(select) == SQLITE_ROW) {
            // The bytes belong to the statement and are gone once it is finalized, so they are
            // copied out first.
            bytes.assign(static_cast<const char*>(sqlite3_column_blob(select, 0)),
                         static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        }
        sqlite3_finalize(select);
        return bytes;
    }

    // Replaces the value of an existing row. For an unknown key the UPDATE matches nothing and
    // still ends with SQLITE_DONE, so the row has to be there beforehand.
    void Write(const char* key, const std::string& bytes) {
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(raw, "UPDATE obscured SET value = ?2 WHERE key = ?1", -1, &update, nullptr);
        sqlite3_bind_text(update, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(update, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(raw);
        sqlite3_finalize(update);
    }

    // Keys matching an SQL LIKE pattern, in order.
    std::vector<std::string> Keys(const char* pattern) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(raw, "SELECT key FROM obscured WHERE key LIKE ?1 ORDER BY key", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, pattern, -1, SQLITE_TRANSIENT);
        std::vector<std::string> keys;
        while (sqlite3_step(select) == SQLITE_ROW) {
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        }
        sqlite3_finalize(select);
        return keys;
    }

    void Execute(const char* sql) {
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    }

private:
    sqlite3* raw = nullptr;
};

// Flipping the lowest bit changes the byte whatever it held, so the result can't equal the input
// by chance. An index past the end throws from at().
std::string FlipByte(std::string bytes, size_t at) {
    bytes.at(at) = static_cast<char>(bytes.at(at) ^ 0x01);
    return bytes;
}

// One way to spoil the Bags entry; the name becomes part of the test's name.
struct Tampering {
    const char* name;
    std::function<void(RawObscured&)> apply;
};

// GoogleTest finds this by argument lookup and prints the name, where it would otherwise dump the
// raw bytes of the struct.
void PrintTo(const Tampering& tampering, std::ostream* out) { *out << tampering.name; }

class ObscuredTamperTest : public ObscuredStoreTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(ObscuredTamperTest, ReadsAsTheDefaultAndIsReportedOnce) {
    ObscuredStore& store = Store();
    store.SetInt("Bags", 3);
    store.SetInt("Treats", 40);
    store.SetString("Title", "Survivor");
    {
        RawObscured raw(DatabaseFile());
        // Without a row the edits that only run an UPDATE would change nothing, so the setup is
        // confirmed first.
        ASSERT_FALSE(raw.Read("Bags").empty());
        // The store stays open during the edit, so the reads below must notice a change made
        // through another connection. The braces close that connection before the store is used
        // again.
        GetParam().apply(raw);
    }

    LogCapture log;
    EXPECT_EQ(store.GetInt("Bags", -1), -1);
    // The repeated read must give the default again but add no second report.
    EXPECT_EQ(store.GetInt("Bags", -1), -1);
    EXPECT_EQ(log.Count("tampered"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("'Bags'")) << log.Text();
    EXPECT_EQ(store.GetInt("Treats"), 40) << "untouched values still read";
    EXPECT_EQ(store.GetString("Title"), "Survivor");

    // Saving again repairs the key.
    store.SetInt("Bags", 5);
    // Reading after a reopen shows that the repaired entry is on disk.
    EXPECT_EQ(Reopen().GetInt("Bags"), 5);
}

TEST_P(ObscuredTamperTest, IsSeenAsTamperedAndKeptAsideExactlyBeforeBeingOverwritten) {
    ObscuredStore& store = Store();
    store.SetInt("Bags", 3);
    store.SetInt("Treats", 40);
    std::string edited;
    {
        RawObscured raw(DatabaseFile());
        GetParam().apply(raw);
        // Remembers the bytes after the edit, since the copy kept aside must match these and not
        // the value saved first.
        edited = raw.Read("Bags");
    }

    {
        LogCapture log;
        EXPECT_TRUE(store.IsTampered("Bags"));
        EXPECT_FALSE(store.IsTampered("Treats"));
        EXPECT_EQ(log.Text(), "") << "asking is quiet";
    }
    LogCapture log;
    // KeepAside has to come before SetInt, which overwrites the entry and would leave nothing to
    // preserve.
    store.KeepAside("Bags");
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("'Bags.tampered-")) << log.Text();

    store.SetInt("Bags", 5);
    EXPECT_FALSE(store.IsTampered("Bags"));
    EXPECT_EQ(store.GetInt("Bags"), 5);
    storage.reset();
    RawObscured raw(DatabaseFile());
    // The copy is stored in the same table under the old key plus a suffix that isn't known here,
    // hence the pattern.
    auto kept = raw.Keys("Bags.tampered-%");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(raw.Read(kept[0].c_str()), edited) << "the copy holds the edited bytes as they were found";
}

// Going by the case names, a blob has a format byte, a type byte, a nonce from byte 2, the value
// from byte 26 and a tag at the end, so each part is hit once. Cutting to 20 bytes ends before the
// value begins. The last case puts an intact int entry under another key; it is noticed only if
// the blob is bound to the name it was saved under.
INSTANTIATE_TEST_SUITE_P(
    Edits, ObscuredTamperTest,
    ::testing::Values(
        Tampering{"FirstValueByte", [](RawObscured& raw) { raw.Write("Bags", FlipByte(raw.Read("Bags"), 26)); }},
        Tampering{"LastTagByte",
                  [](RawObscured& raw) {
                      std::string bytes = raw.Read("Bags");
                      raw.Write("Bags", FlipByte(bytes, bytes.size() - 1));
                  }},
        Tampering{"NonceByte", [](RawObscured& raw) { raw.Write("Bags", FlipByte(raw.Read("Bags"), 2)); }},
        Tampering{"TypeByte", [](RawObscured& raw) { raw.Write("Bags", FlipByte(raw.Read("Bags"), 1)); }},
        Tampering{"FormatByte", [](RawObscured& raw) { raw.Write("Bags", FlipByte(raw.Read("Bags"), 0)); }},
        Tampering{"Truncated", [](RawObscured& raw) { raw.Write("Bags", raw.Read("Bags").substr(0, 20)); }},
        Tampering{"PlainNumber", [](RawObscured& raw) { raw.Execute("UPDATE obscured SET value = 999 WHERE key = 'Bags'"); }},
        Tampering{"CopiedFromAnotherKey", [](RawObscured& raw) { raw.Write("Bags", raw.Read("Treats")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObscuredStoreTest, KeyFileIsPrivateWholeAndReusedAcrossReopening) {
    Store().SetInt("Bags", 3);
    // The keyword struct is needed because a function has the name stat too.
    struct stat info {};
    ASSERT_EQ(stat(KeyFile().c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, static_cast<off_t>(ObscuredKey::Size));
    std::string key = ReadWholeFile(KeyFile());

    LogCapture log;
    EXPECT_EQ(Reopen().GetInt("Bags"), 3);
    Store().SetInt("Bags", 4);
    EXPECT_EQ(ReadWholeFile(KeyFile()), key);
    // A message about the key would mean that it was made anew on reopening, and the value saved
    // before would no longer read.
    EXPECT_FALSE(log.Contains("obscured key")) << log.Text();
    // No temporary key file may remain once the real one is in place.
    EXPECT_TRUE(test::FilesStartingWith(temp.Path(), "obscured.key.tmp").empty());
}

TEST_F(ObscuredStoreTest, EveryInstallGetsItsOwnKey) {
    Store().SetInt("Bags", 3);
    test::TempFolder other;
    Storage otherStorage(other.Path());
    // Saving in both stores comes before the comparison, so both key files have been written by
    // then.
    otherStorage.Obscured().SetInt("Bags", 3);
    EXPECT_NE(ReadWholeFile(KeyFile()), ReadWholeFile(other.Path() / Storage::KeyFileName));
}

TEST_F(ObscuredStoreTest, KeepAsideLeavesGenuineAndMissingEntriesAloneAndNeverReplacesACopy) {
    {
        // The inner block ends this reference before the loop resets storage.
        ObscuredStore& store = Store();
        store.SetInt("Bags", 3);
        LogCapture quiet;
        store.KeepAside("Bags");
        store.KeepAside("Missing");
        EXPECT_FALSE(store.IsTampered("Missing"));
        EXPECT_EQ(quiet.Text(), "");
    }
    // Tampered twice within the same second: both copies are kept.
    for (int round = 0; round < 2; ++round) {
        Store().SetInt("Bags", round);
        storage.reset();
        {
            RawObscured raw(DatabaseFile());
            // Before the edit, round 0 must find no copy and round 1 just the first one, so saving
            // alone neither makes nor removes copies.
            EXPECT_EQ(raw.Keys("Bags.tampered-%").size(), static_cast<size_t>(round));
            raw.Write("Bags", FlipByte(raw.Read("Bags"), 30));
        }
        Store().KeepAside("Bags");
    }
    storage.reset();
    RawObscured raw(DatabaseFile());
    auto kept = raw.Keys("Bags.tampered-%");
    ASSERT_EQ(kept.size(), 2u);
    // The rounds saved different values, so differing bytes show that the second copy got a name
    // of its own and did not overwrite the first.
    EXPECT_NE(raw.Read(kept[0].c_str()), raw.Read(kept[1].c_str()));
}

struct KeyLoss {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

void PrintTo(const KeyLoss& loss, std::ostream* out) { *out << loss.name; }

// Reuses the fixture for tests that damage the key file and leave the database untouched.
class ObscuredKeyLossTest : public ObscuredStoreTest, public ::testing::WithParamInterface<KeyLoss> {};

TEST_P(ObscuredKeyLossTest, MakesANewKeyAndOldValuesReadAsTampered) {
    Store().SetInt("Bags", 3);
    // Closes the store before the key file is touched, so the next opening has to deal with what
    // it finds on disk.
    storage.reset();
    GetParam().apply(KeyFile());

    LogCapture log;
    // A new key can't open the old entry, so the value is lost to the caller, who gets the default
    // instead of a failure.
    EXPECT_EQ(Reopen().GetInt("Bags", -1), -1);
    EXPECT_TRUE(log.Contains("tampered")) << log.Text();
    EXPECT_TRUE(log.Contains("obscured key")) << log.Text();

    struct stat info {};
    ASSERT_EQ(stat(KeyFile().c_str(), &info), 0);
    // For the long file this also shows that it was replaced: its length was Size + 1 before.
    EXPECT_EQ(info.st_size, static_cast<off_t>(ObscuredKey::Size));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Store().SetInt("Bags", 6);
    // If the new key lived in memory alone, this second opening would make yet another one and the
    // 6 would be unreadable.
    EXPECT_EQ(Reopen().GetInt("Bags"), 6) << "the new key must be the one saved";
}

INSTANTIATE_TEST_SUITE_P(
    KeyFile, ObscuredKeyLossTest,
    ::testing::Values(KeyLoss{"Missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
                      KeyLoss{"Short", [](const std::filesystem::path& file) { WriteWholeFile(file, "short"); }},
                      KeyLoss{"Long", [](const std::filesystem::path& file) {
                                  // One byte too many is enough for refusal; the first Size bytes
                                  // must not be taken as the key.
                                  WriteWholeFile(file, std::string(ObscuredKey::Size + 1, 'k'));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ng
