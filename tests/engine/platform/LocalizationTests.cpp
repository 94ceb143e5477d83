/*
 * Checks how Localization turns a term into text, using small JSON tables written to a temporary
 * content folder. A lookup tries the chosen language, then English, and last makes words out of
 * the key itself; what goes wrong on the way is logged, and LogCapture reads that back. The chosen
 * language, the loaded tables and the folder override outlive a single test, so the fixture sets
 * them up before each test and puts them back after. A table once read is kept, so a test that
 * rewrites a file does it before the first use or calls Reload.
 */
#include "engine/platform/Localization.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "TestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ng {
namespace {

using test::WriteWholeFile;

class LocalizationTest : public ::testing::Test {
protected:
    // The files must exist and the override must point at them before Reload drops what an earlier
    // test loaded; otherwise a lookup could still be answered from another folder's tables.
    void SetUp() override {
        std::filesystem::create_directories(Folder());
        WriteWholeFile(Folder() / "en.json",
                       R"({"Bags": "Bags", "Exit": "Find the exit!", "Escaped": "You escaped in {time}"})");
        // German has one of the three English terms, so a single language covers both paths: Bags
        // is found in its own table, while Exit and Escaped fall through to English.
        WriteWholeFile(Folder() / "de.json", R"({"Bags": "Beutel"})");
        ContentFolder::SetOverride(temp.Path());
        Localization::Reload();
        Localization::SetLanguage("en");
    }

    // The override is cleared before Reload, so that the next lookup in this process reads the
    // regular content folder. The temp member outlives TearDown, so the override is gone before
    // the folder object is.
    void TearDown() override {
        ContentFolder::SetOverride({});
        Localization::SetLanguage("en");
        Localization::Reload();
    }

    std::filesystem::path Folder() const { return temp.Path() / "localization"; }

    test::TempFolder temp;
};

// Going back to "en" needs no Reload, which shows that loading German did not overwrite the
// English table.
TEST_F(LocalizationTest, ChosenLanguageFirstThenEnglish) {
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Bags"), "Beutel");
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
}

// Get logs a missing term, but Has must stay quiet, so that callers can probe for optional terms
// without filling the log.
TEST_F(LocalizationTest, HasAsksBothTablesAndReportsNothing) {
    LogCapture log;
    Localization::SetLanguage("de");
    EXPECT_TRUE(Localization::Has("Bags"));
    EXPECT_TRUE(Localization::Has("Exit")) << "English stands in for German";
    EXPECT_FALSE(Localization::Has("NoSuchTerm"));
    EXPECT_FALSE(log.Contains("NoSuchTerm")) << log.Text();
}

TEST_F(LocalizationTest, AnUnknownTermShowsItsKeyInWordsAndIsReportedOncePerTerm) {
    LogCapture log;
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("NoSuchTerm"), "No such term");
    // The repeated lookup must give the same words without a second log line, since text drawn
    // every frame would otherwise flood the log.
    EXPECT_EQ(Localization::Get("NoSuchTerm"), "No such term");
    EXPECT_EQ(Localization::Get("AnotherMissing"), "Another missing");
    // Format takes the same route as Get for a missing term. The words made from the key hold no
    // placeholder, so the time value has nowhere to go and is dropped.
    EXPECT_EQ(Localization::Format("MissingWithTime", {{"time", "1:23"}}), "Missing with time");
    // The quotes are part of the search, so this counts reports naming the exact key.
    EXPECT_EQ(log.Count("'NoSuchTerm'"), 1) << log.Text();
    EXPECT_EQ(log.Count("'AnotherMissing'"), 1) << log.Text();
    EXPECT_EQ(log.Count("'MissingWithTime'"), 1) << log.Text();
}

// What reaches the screen when a term is missing everywhere: words, never the key.
TEST_F(LocalizationTest, AMissingTermsKeyIsTurnedIntoASentence) {
    // The cases pin the splitting rules. A trailing _short or _long is dropped, unless it is the
    // whole key. A digit after a letter starts a new word, but a letter after a digit does not:
    // Permission2b gives "Permission 2b". In a mixed-case key a run of capitals stays together up
    // to the one that begins the next word, so GDPRConsent gives "GDPR consent", while an
    // all-capitals part such as SUITCASE is lowered after its first letter. A key without any
    // words, "__", is shown as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"YouCanUnlockNewFeatures", "You can unlock new features"},
        {"SUITCASE_short", "Suitcase"},
        {"HOSPITAL_BAG_10_long", "Hospital bag 10"},
        {"safe_code_1", "Safe code 1"},
        {"Store_dog", "Store dog"},
        {"trickOrTreat", "Trick or treat"},
        {"Permission2b", "Permission 2b"},
        {"GDPRConsentTitle", "GDPR consent title"},
        {"OpenHUD", "Open HUD"},
        {"menu.play-button", "Menu play button"},
        {"short", "Short"},
        {"__", "__"},
    };
    LogCapture log;
    for (const auto& [key, shown] : cases) EXPECT_EQ(Localization::Get(key), shown) << key;
}

// Two different terms are looked up in the absent table, yet one line is expected: the failed load
// is remembered and not tried again for each term.
TEST_F(LocalizationTest, AnUnshippedLanguageFallsBackToEnglishAndIsReportedOnce) {
    LogCapture log;
    Localization::SetLanguage("fr");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    EXPECT_EQ(log.Count("no table for 'fr'"), 1) << log.Text();
}

TEST_F(LocalizationTest, ABrokenTableIsReportedAndActsEmpty) {
    // The text breaks off after a complete entry. Bags must still come out in English, so a file
    // that does not parse gives up its good entries too.
    WriteWholeFile(Folder() / "de.json", R"({"Bags": "Beutel", )");
    // This one is valid JSON but an array, so it has no terms to map and is refused like broken
    // text.
    WriteWholeFile(Folder() / "nl.json", R"(["Bags", "Tassen"])");
    LogCapture log;
    for (const char* language : {"de", "nl"}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::Get("Bags"), "Bags") << language;
        // The second lookup is there for the counts below: a refused table must be reported once
        // and not parsed again.
        EXPECT_EQ(Localization::Get("Bags"), "Bags") << language;
    }
    EXPECT_EQ(log.Count("de.json is not"), 1) << log.Text();
    EXPECT_EQ(log.Count("nl.json is not"), 1) << log.Text();
}

TEST_F(LocalizationTest, ABrokenEnglishTableLeavesTermsShowingThemselves) {
    // No Reload is needed after this write: SetUp has chosen the language but not looked anything
    // up, and the table is read at the first lookup.
    WriteWholeFile(Folder() / "en.json", "not json at all");
    LogCapture log;
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    // This is the telling check. "Bags" reads the same from the table and from its key, but Exit
    // would be "Find the exit!" if the old table were still in use.
    EXPECT_EQ(Localization::Get("Exit"), "Exit");
    EXPECT_TRUE(log.Contains("en.json is not")) << log.Text();
}

TEST_F(LocalizationTest, NonTextEntriesAreSkippedAndTheRestStillLoads) {
    // A number is not converted to "3"; the entry is left out and Bags falls back to English.
    WriteWholeFile(Folder() / "de.json", R"({"Bags": 3, "Exit": "Finde den Ausgang!"})");
    LogCapture log;
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Exit"), "Finde den Ausgang!");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_TRUE(log.Contains("'Bags'")) << log.Text();
}

// Each bad line of a table costs only its own entry, reported with the file and line.
TEST_F(LocalizationTest, HostileLinesAreRefusedWithTheirLineAndTheRestLoads) {
    struct Line {
        std::string text;
        const char* refusal; // nullptr: the entry loads
    };
    // The table is written one entry per array element, so the element's position is its line
    // number in de.json and must match the number in its refusal. Inserting a line shifts those
    // below it. The Long line is 9 bytes before the x's, 5000 of them and 2 after, which makes
    // 5011. The three byte sequences are a lead byte without its continuation, an overlong form
    // and an encoded surrogate, each forbidden in UTF-8.
    const Line lines[] = {
        {"{", nullptr},
        {R"("Bags": "Beutel",)", nullptr},
        {R"("Long": ")" + std::string(5000, 'x') + R"(",)", ":3: the line is 5011 bytes; the limit is 4096"},
        {"\"Broken\": \"caf\xC3(\",", ":4: not valid UTF-8"},
        {"\"Overlong\": \"\xC0\xAF\",", ":5: not valid UTF-8"},
        {"\"Surrogate\": \"\xED\xA0\x80\",", ":6: not valid UTF-8"},
        {"\"" + std::string(200, 'T') + "\": \"x\",", ":7: a term is 1 to 128 bytes, not 200"},
        {R"("": "empty",)", ":8: a term is 1 to 128 bytes, not 0"},
        {R"("Nested": {"a": [1]},)", ":9: term 'Nested' is not text"},
        {R"("Exit": "Finde den Ausgang!",)", nullptr},
        {R"("Exit": "Noch einmal",)", ":11: term 'Exit' is given twice; keeping the first"},
        {R"("Escaped": "Entkommen in {time}")", nullptr},
        {"}", nullptr},
    };
    std::string table;
    for (const Line& line : lines) table += line.text + "\n";
    WriteWholeFile(Folder() / "de.json", table);
    LogCapture log;
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Bags"), "Beutel");
    EXPECT_EQ(Localization::Get("Exit"), "Finde den Ausgang!");
    EXPECT_EQ(Localization::Get("Escaped"), "Entkommen in {time}") << "the entry after the bad lines still loads";
    EXPECT_EQ(Localization::Get("Long"), "Long") << "a refused entry reads as if it were missing";
    EXPECT_EQ(Localization::Get("Broken"), "Broken");
    EXPECT_EQ(Localization::Get("Nested"), "Nested");
    for (const Line& line : lines) {
        // The refusal starts with ":line:", so joining it to the file name checks the place and
        // the reason in one search.
        if (line.refusal) EXPECT_TRUE(log.Contains("de.json" + std::string(line.refusal))) << line.refusal << "\n" << log.Text();
    }
}

TEST_F(LocalizationTest, AHostileFileIsRefusedWholeAtItsLimit) {
    struct Case {
        std::string file;
        std::string text;
        const char* refusal;
    };
    std::string manyTerms = "{";
    // Writes T0 to T10000, one per line, so term Tn stands on line n + 1. The "<=" makes it 10001
    // terms, past the limit even without the other files.
    for (int i = 0; i <= 10000; ++i) manyTerms += (i ? ",\n\"T" : "\"T") + std::to_string(i) + "\": \"t\"";
    std::string manyBadLines = "{\n";
    // A lone 0xFF byte can't occur in UTF-8, so each of the 30 lines is refused: 20 are logged one
    // by one and the last 10 are summed up in a single line.
    for (int i = 0; i < 30; ++i) manyBadLines += "\"Bad" + std::to_string(i) + "\": \"\xFF\",\n";
    const Case cases[] = {
        {"large.json", "{}" + std::string(1024 * 1024, ' '), "large.json is 1048578 bytes; the limit is 1048576 bytes; ignoring it"},
        // de.json and lines.json come first with a term each: the 9999th of many.json is one too many.
        {"many.json", manyTerms + "}", "many.json:9999: the language already has 10000 terms, the limit"},
        {"lines.json", manyBadLines + "\"Fine\": \"ok\"}", "lines.json: 10 more lines refused"},
    };
    // A language may have a folder of tables beside its single file; the terms of both are merged
    // and share one limit.
    std::filesystem::create_directories(Folder() / "de");
    for (const Case& c : cases) WriteWholeFile(Folder() / "de" / c.file, c.text);
    // A directory with a .json name must be reported and passed over, not opened as a table or
    // allowed to stop the load.
    std::filesystem::create_directories(Folder() / "de" / "folder.json");
    LogCapture log;
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Bags"), "Beutel") << "the language's other files still load";
    // T9997 is the 9998th term of its file and, with the two from the other files, the 10000th of
    // the language. T9998 is one past that, so it is missing and shows its key in words.
    EXPECT_EQ(Localization::Get("T9997"), "t");
    EXPECT_EQ(Localization::Get("T9998"), "T 9998");
    EXPECT_EQ(Localization::Get("Fine"), "ok");
    for (const Case& c : cases) EXPECT_TRUE(log.Contains(c.refusal)) << c.refusal << "\n" << log.Text();
    EXPECT_TRUE(log.Contains("folder.json is a folder, not a regular file")) << log.Text();
    EXPECT_EQ(log.Count("not valid UTF-8"), 20) << "a flood of bad lines is counted, not logged line by line";
}

TEST_F(LocalizationTest, TablesAreReadOnceUntilReload) {
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    WriteWholeFile(Folder() / "en.json", R"({"Exit": "Changed on disk"})");
    // The old text is expected although the file has changed, because the earlier lookup has
    // already loaded the table.
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    Localization::Reload();
    EXPECT_EQ(Localization::Get("Exit"), "Changed on disk");
}

TEST_F(LocalizationTest, LanguageCodesCannotReachOutsideTheLocalizationFolder) {
    // This is where "../outside" would lead if the code were joined to the localization folder
    // unchecked, and "leaked" would then show up in the result.
    WriteWholeFile(temp.Path() / "outside.json", R"({"Bags": "leaked"})");
    LogCapture log;
    Localization::SetLanguage("../outside");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_TRUE(log.Contains("not a language code")) << log.Text();
}

// One template, the values given for it and the text that must come out.
struct FormatCase {
    const char* text;
    std::vector<TextParam> params;
    const char* expected;
};

TEST_F(LocalizationTest, FormatReplacesNamedPlaceholders) {
    // The text is scanned once from left to right. In "{a {time}}" the first brace opens no known
    // name and stays, the inner {time} becomes 5, and the last brace is kept. Inserted values are
    // not scanned again, so a value of "{time}" appears literally. Parameters match by name, not
    // by order.
    const FormatCase cases[] = {
        {"You escaped in {time}", {{"time", "1:23"}}, "You escaped in 1:23"},
        {"{a} and {a}", {{"a", "x"}}, "x and x"},
        {"{first}{second}", {{"second", "2"}, {"first", "1"}}, "12"},
        {"Left {unknown} alone", {{"time", "1:23"}}, "Left {unknown} alone"},
        {"No placeholders", {{"time", "1:23"}}, "No placeholders"},
        {"Unclosed {time", {{"time", "1:23"}}, "Unclosed {time"},
        {"Stray } and {time}", {{"time", "9"}}, "Stray } and 9"},
        {"{a {time}}", {{"time", "5"}}, "{a 5}"},
        {"Values are not expanded: {name}", {{"name", "{time}"}, {"time", "1:23"}},
         "Values are not expanded: {time}"},
        {"Empty value [{time}]", {{"time", ""}}, "Empty value []"},
    };
    for (const FormatCase& c : cases) {
        // The template is pasted into the JSON unescaped, so a case must not contain quotes or
        // backslashes. The Reload is needed since each round rewrites a table that is already
        // loaded.
        WriteWholeFile(Folder() / "en.json", std::string(R"({"Term": ")") + c.text + "\"}");
        Localization::Reload();
        EXPECT_EQ(Localization::Format("Term", c.params), c.expected) << c.text;
    }
}

TEST_F(LocalizationTest, FormatUsesTheFallbackText) {
    Localization::SetLanguage("de");
    // Placeholders are filled after the fallback, so English text used in German still gets its
    // values.
    EXPECT_EQ(Localization::Format("Escaped", {{"time", "0:42"}}), "You escaped in 0:42");
}

// Runs without the fixture and its override, so it reads the real content folder. The first Reload
// drops tables left by other tests; the language is not set here, which relies on the fixture
// leaving it at "en".
TEST(ShippedLocalizationTest, EnglishTableHasTheGameTerms) {
    Localization::Reload();
    LogCapture log;
    EXPECT_EQ(Localization::Get("CollectedBags"), "Bags");
    EXPECT_EQ(Localization::Get("QuitConditionHalloween"), "You need more treats to escape.");
    EXPECT_EQ(Localization::Format("YouEscapedIn", {{"time", "1:23"}}), "You escaped in 1:23");
    // An empty log means that the lookups found their terms and that loading the table brought no
    // complaints.
    EXPECT_EQ(log.Text(), "");
    Localization::Reload();
}

} // namespace
} // namespace ng
