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
    void SetUp() override {
        std::filesystem::create_directories(Folder());
        WriteWholeFile(Folder() / "en.json",
                       R"({"Bags": "Bags", "Exit": "Find the exit!", "Escaped": "You escaped in {time}"})");
        WriteWholeFile(Folder() / "de.json", R"({"Bags": "Beutel"})");
        ContentFolder::SetOverride(temp.Path());
        Localization::Reload();
        Localization::SetLanguage("en");
    }

    void TearDown() override {
        ContentFolder::SetOverride({});
        Localization::SetLanguage("en");
        Localization::Reload();
    }

    std::filesystem::path Folder() const { return temp.Path() / "localization"; }

    test::TempFolder temp;
};

TEST_F(LocalizationTest, ChosenLanguageFirstThenEnglish) {
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Bags"), "Beutel");
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
}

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
    EXPECT_EQ(Localization::Get("NoSuchTerm"), "No such term");
    EXPECT_EQ(Localization::Get("AnotherMissing"), "Another missing");
    EXPECT_EQ(Localization::Format("MissingWithTime", {{"time", "1:23"}}), "Missing with time");
    EXPECT_EQ(log.Count("'NoSuchTerm'"), 1) << log.Text();
    EXPECT_EQ(log.Count("'AnotherMissing'"), 1) << log.Text();
    EXPECT_EQ(log.Count("'MissingWithTime'"), 1) << log.Text();
}

// What reaches the screen when a term is missing everywhere: words, never the key.
TEST_F(LocalizationTest, AMissingTermsKeyIsTurnedIntoASentence) {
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

TEST_F(LocalizationTest, AnUnshippedLanguageFallsBackToEnglishAndIsReportedOnce) {
    LogCapture log;
    Localization::SetLanguage("fr");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    EXPECT_EQ(log.Count("no table for 'fr'"), 1) << log.Text();
}

TEST_F(LocalizationTest, ABrokenTableIsReportedAndActsEmpty) {
    WriteWholeFile(Folder() / "de.json", R"({"Bags": "Beutel", )");
    WriteWholeFile(Folder() / "nl.json", R"(["Bags", "Tassen"])");
    LogCapture log;
    for (const char* language : {"de", "nl"}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::Get("Bags"), "Bags") << language;
        EXPECT_EQ(Localization::Get("Bags"), "Bags") << language;
    }
    EXPECT_EQ(log.Count("de.json is not"), 1) << log.Text();
    EXPECT_EQ(log.Count("nl.json is not"), 1) << log.Text();
}

TEST_F(LocalizationTest, ABrokenEnglishTableLeavesTermsShowingThemselves) {
    WriteWholeFile(Folder() / "en.json", "not json at all");
    LogCapture log;
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_EQ(Localization::Get("Exit"), "Exit");
    EXPECT_TRUE(log.Contains("en.json is not")) << log.Text();
}

TEST_F(LocalizationTest, NonTextEntriesAreSkippedAndTheRestStillLoads) {
    WriteWholeFile(Folder() / "de.json", R"({"Bags": 3, "Exit": "Finde den Ausgang!"})");
    LogCapture log;
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Get("Exit"), "Finde den Ausgang!");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_TRUE(log.Contains("'Bags'")) << log.Text();
}

TEST_F(LocalizationTest, TablesAreReadOnceUntilReload) {
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    WriteWholeFile(Folder() / "en.json", R"({"Exit": "Changed on disk"})");
    EXPECT_EQ(Localization::Get("Exit"), "Find the exit!");
    Localization::Reload();
    EXPECT_EQ(Localization::Get("Exit"), "Changed on disk");
}

TEST_F(LocalizationTest, LanguageCodesCannotReachOutsideTheLocalizationFolder) {
    WriteWholeFile(temp.Path() / "outside.json", R"({"Bags": "leaked"})");
    LogCapture log;
    Localization::SetLanguage("../outside");
    EXPECT_EQ(Localization::Get("Bags"), "Bags");
    EXPECT_TRUE(log.Contains("not a language code")) << log.Text();
}

struct FormatCase {
    const char* text;
    std::vector<TextParam> params;
    const char* expected;
};

TEST_F(LocalizationTest, FormatReplacesNamedPlaceholders) {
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
        WriteWholeFile(Folder() / "en.json", std::string(R"({"Term": ")") + c.text + "\"}");
        Localization::Reload();
        EXPECT_EQ(Localization::Format("Term", c.params), c.expected) << c.text;
    }
}

TEST_F(LocalizationTest, FormatUsesTheFallbackText) {
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::Format("Escaped", {{"time", "0:42"}}), "You escaped in 0:42");
}

TEST(ShippedLocalizationTest, EnglishTableHasTheGameTerms) {
    Localization::Reload();
    LogCapture log;
    EXPECT_EQ(Localization::Get("CollectedBags"), "Bags");
    EXPECT_EQ(Localization::Get("QuitConditionHalloween"), "You need more treats to escape.");
    EXPECT_EQ(Localization::Format("YouEscapedIn", {{"time", "1:23"}}), "You escaped in 1:23");
    EXPECT_EQ(log.Text(), "");
    Localization::Reload();
}

} // namespace
} // namespace ng
