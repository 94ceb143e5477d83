// Every term the game's code asks for has English text, and that text has the
// placeholders its calls fill: a term missing from the tables would reach the screen as
// its key put into words, a placeholder missing from a text would drop a value, and one
// never filled would show in braces.
//
// The code is read from the source tree (engine/, game/ and app/); a term built at run
// time must come from a family below, which gives all its terms from the game's own table.

#include "TermScanner.h"

#include "engine/platform/Localization.h"
#include "game/core/JournalData.h"
#include "game/core/JournalEntryId.h"
#include "engine/input/KeyCode.h"
#include "game/frontend/CaptionSounds.h"
#include "game/frontend/KeyBindings.h"
#include "game/frontend/LevelScrollViewCell.h"
#include "game/frontend/OptionsRendering.h"
#include "game/frontend/WhatsNewLog.h"
#include "game/player/PlayerActions.h"
#include "game/progress/StoreCatalog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ng {
namespace {

const std::filesystem::path SourceRoot = NIGHTGLASS_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<terms::SourceFile> GameSources() {
    std::vector<terms::SourceFile> sources;
    for (const char* folder : {"engine", "game", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            sources.push_back({entry.path().lexically_relative(SourceRoot).generic_string(), ReadFile(entry.path())});
        }
    }
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return sources;
}

// A journal page made for an entry: JournalData::ForEntry(JournalEntryId::SUITCASE).
std::optional<std::vector<std::string>> PageTerms(std::string_view argument) {
    constexpr std::string_view prefix = "JournalEntryId::";
    if (argument.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::optional<JournalEntryId> id = Parse<JournalEntryId>(argument.substr(prefix.size()));
    if (!id) return std::nullopt;
    const JournalData page = JournalData::ForEntry(*id);
    return std::vector<std::string>{page.shortContent, page.longContent};
}

std::vector<terms::TermTaker> Takers() {
    return {
        {"Localization::Get", 0, nullptr, false},
        {"Localization::Format", 0, nullptr, true},
        // A journal page's two texts, written out or named after its entry.
        {"JournalData", 1, nullptr, false},
        {"JournalData", 2, nullptr, false},
        {"JournalData::ForEntry", 0, PageTerms, false},
    };
}

std::vector<std::string> StoreItemNames() {
    std::vector<std::string> names;
    for (const auto& item : StoreCatalog::MainItems) names.emplace_back(item.nameTerm);
    for (const auto& item : StoreCatalog::ListItems) names.emplace_back(item.nameTerm);
    return names;
}

std::vector<std::string> CaptionTermsSaid() {
    std::vector<std::string> terms;
    for (std::string_view term : CaptionTerms()) terms.emplace_back(term);
    return terms;
}

std::vector<std::string> LevelCellTerms() {
    std::vector<std::string> terms;
    for (std::string_view term : LevelScrollViewCell::TermsShown()) terms.emplace_back(term);
    return terms;
}

std::vector<std::string> ReleaseNotes() {
    std::vector<std::string> terms;
    for (const auto& release : WhatsNewLog::Releases) terms.emplace_back(release.term);
    return terms;
}

std::vector<std::string> QualityNames() {
    const auto terms = OptionsRendering::QualityTerms();
    return {terms.begin(), terms.end()};
}

// The name of every action the player can bind, and of every key and button shown for one.
std::vector<std::string> ActionNames() {
    std::vector<std::string> terms;
    for (const auto& action : PlayerActions::All) terms.push_back(KeyBindings::ActionTerm(action.name));
    return terms;
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> terms;
    for (size_t key = 1; key < KeyCodeCount; ++key) terms.push_back(KeyBindings::KeyTerm(static_cast<KeyCode>(key)));
    return terms;
}

// Nothing of their own: the pages' terms are checked where the pages are made (the
// JournalData takers above).
std::vector<std::string> CheckedWherePagesAreMade() { return {}; }

std::vector<terms::TermFamily> Families() {
    return {
        {"game/scenes/MenuStoreWindow.cpp", "item.nameTerm", StoreItemNames},
        {"game/frontend/Captions.cpp", "line.term", CaptionTermsSaid},
        {"game/frontend/WhatsNewLog.cpp", "release.term", ReleaseNotes},
        {"game/frontend/OptionsRendering.cpp", "step.term", QualityNames},
        {"game/frontend/KeyBindings.cpp", R"("Action_" + std::string(action))", ActionNames},
        {"game/frontend/KeyBindings.cpp", R"("Key_" + std::string(KeyName(key)))", KeyNames},
        {"game/frontend/LevelScrollViewCell.cpp", "wanted.text", LevelCellTerms},
        {"game/core/JournalData.cpp", "shortContent", CheckedWherePagesAreMade},
        {"game/core/JournalData.cpp", "longContent", CheckedWherePagesAreMade},
        {"game/core/JournalData.cpp", R"(name + "_short")", CheckedWherePagesAreMade},
        {"game/core/JournalData.cpp", R"(name + "_long")", CheckedWherePagesAreMade},
    };
}

class TermTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Localization::Reload();
        Localization::SetLanguage(std::string(Localization::FallbackLanguage));
        scan = new terms::ScanResult(terms::Scan(GameSources(), Takers(), Families()));
    }
    static void TearDownTestSuite() {
        delete scan;
        scan = nullptr;
        Localization::Reload();
    }

    static terms::ScanResult* scan;
};

terms::ScanResult* TermTest::scan = nullptr;

TEST_F(TermTest, TheCodeAsksForTermsTheCheckCanSee) {
    // A scan that found next to nothing would pass every check below.
    std::set<std::string> terms;
    for (const auto& use : scan->uses) terms.insert(use.term);
    for (const char* known : {"FindTheExitAndEscape", "YouEscapedIn", "Store_dog", "SUITCASE_short", "StoreKindLevel", "MonsterRat"}) {
        EXPECT_TRUE(terms.count(known)) << known;
    }
}

TEST_F(TermTest, EveryTermIsOneTheCheckCanFollow) {
    std::string report;
    for (const auto& use : scan->unfollowed) report += "\n  " + use.where + ": " + use.expression;
    EXPECT_TRUE(scan->unfollowed.empty())
        << "terms built where the check cannot follow them; name them with literals, or give their family "
           "(every term it can build, from the game's own table) to Families() in tests/content/TermTests.cpp:"
        << report;
}

TEST_F(TermTest, EveryTermTheCodeUsesHasEnglishText) {
    std::map<std::string, std::set<std::string>> missing; // term: where
    for (const auto& use : scan->uses) {
        if (!Localization::Has(use.term)) missing[use.term].insert(use.where);
    }
    std::string report;
    for (const auto& [term, places] : missing) {
        report += "\n  \"" + term + "\" at";
        for (const std::string& where : places) report += " " + where;
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " terms have no English text in content/localization/en:" << report;
}

TEST_F(TermTest, EachTextHasThePlaceholdersItsCallsFillAndNoOthers) {
    std::set<std::string> problems;
    for (const auto& use : scan->uses) {
        if (!use.parameters || !Localization::Has(use.term)) continue;
        const std::vector<std::string> inText = terms::Placeholders(Localization::Get(use.term));
        const std::set<std::string> placeholders(inText.begin(), inText.end());
        const std::set<std::string> filled(use.parameters->begin(), use.parameters->end());
        for (const std::string& name : filled) {
            if (!placeholders.count(name)) problems.insert("\"" + use.term + "\" has no {" + name + "}, which " + use.where + " fills");
        }
        for (const std::string& name : placeholders) {
            if (!filled.count(name)) problems.insert("\"" + use.term + "\" shows {" + name + "}, which " + use.where + " never fills");
        }
    }
    std::string report;
    for (const std::string& problem : problems) report += "\n  " + problem;
    EXPECT_TRUE(problems.empty()) << report;
}

// The English table is merged from several files, one per part of the game: a term given
// in two of them keeps whichever loads first, silently for the other file's author.
TEST(EnglishTableTest, EachTermHasOneNonEmptyTextInOneFile) {
    const std::filesystem::path folder = SourceRoot / "content" / "localization";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder / "en.json")) files.push_back(folder / "en.json");
    for (const auto& entry : std::filesystem::directory_iterator(folder / "en")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    std::map<std::string, std::string> givenIn;
    std::vector<std::string> problems;
    for (const auto& file : files) {
        const nlohmann::json table = nlohmann::json::parse(ReadFile(file), nullptr, false);
        const std::string name = file.filename().string();
        if (!table.is_object()) {
            problems.push_back(name + " is not a JSON object of terms");
            continue;
        }
        for (const auto& [term, text] : table.items()) {
            if (!text.is_string() || text.get<std::string>().empty()) problems.push_back(term + " in " + name + " has no text");
            const auto [at, fresh] = givenIn.emplace(term, name);
            if (!fresh) problems.push_back(term + " is in " + at->second + " and in " + name);
        }
    }
    std::string report;
    for (const std::string& problem : problems) report += "\n  " + problem;
    EXPECT_TRUE(problems.empty()) << report;
}

} // namespace
} // namespace ng
