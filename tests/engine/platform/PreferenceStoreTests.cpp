/*
 * Checks that PreferenceStore keeps ints, floats and texts exactly, each under its own type, and
 * answers with the caller's default when the stored value doesn't fit the request. The fixture
 * puts a Database in a temporary folder with the store on top, and Reopen closes and rebuilds both
 * so that a test reads from the file. Values the store would not write itself are inserted by
 * RawExecute over a separate SQLite connection. A reference to the store is valid until the next
 * Reopen.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/ObscuredStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

using namespace std::string_literals;

namespace ng {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return temp.Path() / "nightglass.db"; }

    // Closes and reopens, so a test sees only what reached the file.
    PreferenceStore& Reopen() {
        // The store is built on the database, so it goes first; both are closed before the file is
        // opened again.
        store.reset();
        database.reset();
        database = std::make_unique<Database>(File());
        store = std::make_unique<PreferenceStore>(*database);
        return *store;
    }

    // Opens the store if there is none yet. Tests that use RawExecute call this first, so that the
    // table exists.
    PreferenceStore& Store() { return store ? *store : Reopen(); }

    // Writes behind the store's back, as another tool or an older build could.
    void RawExecute(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }

    // Members are destroyed in reverse order, so the store goes before the database and the
    // database before the folder.
    test::TempFolder temp;
    std::unique_ptr<Database> database;
    std::unique_ptr<PreferenceStore> store;
};

TEST_F(PreferenceStoreTest, MissingKeysReadAsTheCallersDefault) {
    PreferenceStore& prefs = Store();
    EXPECT_EQ(prefs.GetInt("Missing", 42), 42);
    EXPECT_EQ(prefs.GetFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("Missing", "fallback"), "fallback");
    // Without a default argument, a missing key reads as 0 or as the empty text.
    EXPECT_EQ(prefs.GetInt("Missing"), 0);
    EXPECT_EQ(prefs.GetString("Missing"), "");
    EXPECT_FALSE(prefs.HasKey("Missing"));
}

TEST_F(PreferenceStoreTest, IntsSurviveReopeningExactly) {
    const int values[] = {0, -7, 123456, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int value : values) {
        Store().SetInt("Score", value);
        // The default 1 is not among the saved values, so an entry that failed to save would be
        // noticed.
        EXPECT_EQ(Reopen().GetInt("Score", 1), value);
    }
}

TEST_F(PreferenceStoreTest, FloatsSurviveReopeningExactly) {
    const float values[] = {0.0f, 0.1f, -1e-7f, 3.4e38f, std::numeric_limits<float>::infinity()};
    for (float value : values) {
        Store().SetFloat("Volume", value);
        // An exact comparison is right here: SQLite's REAL is a 64-bit double, which holds each
        // float value without rounding.
        EXPECT_EQ(Reopen().GetFloat("Volume", 9.0f), value);
    }
}

TEST_F(PreferenceStoreTest, TextsSurviveReopeningExactly) {
    // The empty text must stay text (not NULL), and bytes after a NUL must not be cut off.
    const std::string values[] = {"", "Forest", "h\xC3\xA9llo \xE2\x9C\x93", "a\0b"s, std::string(5000, 'x')};
    for (const std::string& value : values) {
        Store().SetString("Name", value);
        PreferenceStore& reopened = Reopen();
        // Checked separately, because a key without a usable value would otherwise look like a
        // missing one.
        EXPECT_TRUE(reopened.HasKey("Name"));
        EXPECT_EQ(reopened.GetString("Name", "default"), value);
    }
}

TEST_F(PreferenceStoreTest, AValueReadAsAnotherTypeIsTheDefault) {
    PreferenceStore& prefs = Store();
    prefs.SetInt("Int", 5);
    prefs.SetFloat("Float", 1.5f);
    // Texts that look like numbers catch a column that converts what it stores.
    prefs.SetString("IntText", "12");
    prefs.SetString("FloatText", "1.5");

    EXPECT_EQ(prefs.GetFloat("Int", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("Int", "d"), "d");
    // Even numbers are not converted: 1.5 read as an int gives the default, not 1.
    EXPECT_EQ(prefs.GetInt("Float", -1), -1);
    EXPECT_EQ(prefs.GetString("Float", "d"), "d");
    EXPECT_EQ(prefs.GetInt("IntText", -1), -1);
    EXPECT_EQ(prefs.GetFloat("FloatText", -1.0f), -1.0f);

    // Reads again from the file, to show that the types themselves were saved and not just
    // remembered. The earlier reference is dead from here on.
    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetString("IntText"), "12");
    EXPECT_EQ(reopened.GetInt("IntText", -1), -1);
    EXPECT_EQ(reopened.GetFloat("Float", -1.0f), 1.5f);
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore& prefs = Store();
    prefs.SetInt("Key", 3);
    prefs.SetString("Key", "three");
    // A key holds one value, whatever its type, so the text must push out the int and not sit
    // beside it.
    EXPECT_EQ(prefs.GetInt("Key", -1), -1);
    EXPECT_EQ(prefs.GetString("Key"), "three");
}

TEST_F(PreferenceStoreTest, IntsTooWideForTheGameReadAsTheDefault) {
    Store();
    // The number is 2 to the 40th, whose low 32 bits are zero. Cutting it to an int would give 0,
    // so the expected 7 proves that the range is checked.
    RawExecute("INSERT INTO preferences (key, value) VALUES ('Huge', 1099511627776)");
    EXPECT_EQ(Reopen().GetInt("Huge", 7), 7);
    // HasKey says whether the row exists, not whether the value can be read as some type.
    EXPECT_TRUE(Store().HasKey("Huge"));
}

TEST_F(PreferenceStoreTest, ATextPastTheLimitReadsAsTheDefaultWithOneLine) {
    Store();
    // The printf call makes SQLite build a text of 100000 x's, past the limit of 65536 that the
    // store reports.
    RawExecute("INSERT INTO preferences (key, value) VALUES ('Long', printf('%.*c', 100000, 'x'))");
    LogCapture log;
    EXPECT_EQ(Reopen().GetString("Long", "short"), "short");
    EXPECT_TRUE(log.Contains("\"Long\" holds 100000 bytes of text; the limit is 65536")) << log.Text();
    // The limit itself is allowed. If this text were refused, the read below would give the empty
    // default with size 0.
    Store().SetString("AtTheLimit", std::string(PreferenceStore::TextLimit, 'y'));
    EXPECT_EQ(Store().GetString("AtTheLimit").size(), PreferenceStore::TextLimit);
}

TEST_F(PreferenceStoreTest, NotANumberRemovesTheKeyInsteadOfStoringNothing) {
    PreferenceStore& prefs = Store();
    prefs.SetFloat("Sensitivity", 2.0f);
    // SQLite turns a NaN into NULL, which would leave a key without a value. The earlier 2.0 must
    // go as well, so that the reader gets its own default and not a stale number.
    prefs.SetFloat("Sensitivity", std::nanf(""));
    EXPECT_FALSE(prefs.HasKey("Sensitivity"));
    EXPECT_EQ(prefs.GetFloat("Sensitivity", 1.0f), 1.0f);
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKeyAndLasts) {
    PreferenceStore& prefs = Store();
    prefs.SetInt("A", 1);
    prefs.SetString("B", "two");
    prefs.DeleteKey("A");
    // Deleting an absent key does nothing, and the checks below show that the other keys are left
    // alone.
    prefs.DeleteKey("NeverThere");
    EXPECT_FALSE(prefs.HasKey("A"));
    EXPECT_TRUE(prefs.HasKey("B"));

    PreferenceStore& reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("A"));
    EXPECT_EQ(reopened.GetInt("A", -1), -1);
    EXPECT_EQ(reopened.GetString("B"), "two");
}

TEST_F(PreferenceStoreTest, DeleteAllClearsPreferencesButNotObscuredValues) {
    Store();
    // Uses the same open Database as the preferences, so DeleteAll could reach these values if it
    // cleared more than its own table. This object depends on that Database, so the test must not
    // call Reopen while it exists.
    ObscuredStore obscured(*database, temp.Path() / "obscured.key");
    obscured.SetInt("Bags", 4);
    Store().SetInt("A", 1);
    Store().SetFloat("B", 2.0f);

    Store().DeleteAll();

    EXPECT_FALSE(Store().HasKey("A"));
    EXPECT_FALSE(Store().HasKey("B"));
    EXPECT_EQ(obscured.GetInt("Bags"), 4);
}

} // namespace
} // namespace ng
