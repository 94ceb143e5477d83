// The term scanner on small sources: what it follows, and what it must refuse to guess.

#include "TermScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace ng::terms {
namespace {

// Get and Format both take the term from argument 0. Only Format is marked as taking parameters,
// so a use through Get reports an empty list of names, while one through Format reports the names
// written out, or nothing when they cannot be seen.
std::vector<TermTaker> Takers() {
    std::vector<TermTaker> takers{{"Localization::Get", 0, nullptr, false}, {"Localization::Format", 0, nullptr, true}};
    // The expander receives the argument as source text. Entry::SUITCASE loses its 7-character
    // prefix and becomes SUITCASE_short and SUITCASE_long; a plain id has no prefix, so it answers
    // nullopt and the scan is expected to report it as unfollowed.
    takers.push_back({"Page::For", 0, [](std::string_view id) -> std::optional<std::vector<std::string>> {
                          // A search that may only match at position 0 is a prefix test.
                          if (id.rfind("Entry::", 0) != 0) return std::nullopt;
                          const std::string name(id.substr(7));
                          return std::vector<std::string>{name + "_short", name + "_long"};
                      }});
    return takers;
}

// A set drops order, repeats and places, so the table of cases checks which terms are found but
// not how often or where. Places and parameters have their own test below.
std::set<std::string> TermsOf(const ScanResult& result) {
    std::set<std::string> found;
    for (const TermUse& use : result.uses) found.insert(use.term);
    return found;
}

// Keeps the expressions as written at the call and leaves out their places, for the same kind of
// exact comparison.
std::set<std::string> UnfollowedOf(const ScanResult& result) {
    std::set<std::string> found;
    for (const UnfollowedUse& use : result.unfollowed) found.insert(use.expression);
    return found;
}

// One row of the table. Its sources are scanned together, as one program, and both sets must match
// exactly: an empty terms set demands that nothing was guessed, an empty unfollowed set that
// nothing was reported.
struct ScanCase {
    const char* what;
    std::vector<SourceFile> sources;
    std::set<std::string> terms;
    std::set<std::string> unfollowed;
};

// The sources are raw strings with their own delimiter because a snippet may hold a parenthesis
// followed by a quote, as the quoted-call row does, and that would end a plain raw string early.
TEST(TermScannerTest, FollowsEveryWayATermIsNamedAndRefusesToGuessTheRest) {
    // Some rows prove an absence. Unrelated.cpp calls ActionButton with made but does not include
    // Widgets.h, so made must not be reported. Hint({}) and the empty literal name no term. In the
    // run-time row, Get(made) is reported as Build(), the value the variable was given, not as
    // made. In the parameter row, "BackToMenu" takes two hops: Row passes caption to Action, whose
    // term reaches Get.
    const ScanCase cases[] = {
        {"literals, joined when adjacent, with escapes",
         {{"a.cpp", R"src(auto a = Localization::Get("Exit"); auto b = Localization::Get("Two" "Parts"); Localization::Get("Say \"hi\"");)src"}},
         {"Exit", "TwoParts", "Say \"hi\""},
         {}},
        {"a choice between literals, a scope operator in its condition",
         {{"a.cpp", R"src(Localization::Get(mode == Mode::HALLOWEEN ? "Treats" : (endless ? "Endless" : "Bags"));)src"}},
         {"Treats", "Endless", "Bags"},
         {}},
        {"a function of the file returning literals",
         {{"a.cpp", R"src(std::string_view ModeTerm(Mode mode) {
    switch (mode) {
    case Mode::A: return "ModeA";
    case Mode::B: break;
    }
    return "ModeB";
}
void Show() { label = Localization::Get(ModeTerm(GameSession::mode)); })src"}},
         {"ModeA", "ModeB"},
         {}},
        {"a parameter, followed through helpers to every call in the file",
         {{"a.cpp", R"src(template <typename T>
Button* Action(Scene& scene, std::string_view term, void (T::*action)()) {
    return Make(scene, Localization::Get(term));
}
void Row(Scene& scene, const char* caption) { Action(scene, caption, nullptr); }
void Build(Scene& scene) {
    Action(scene, "PlayAgain", &T::PlayAgain);
    Row(scene, "BackToMenu");
})src"}},
         {"PlayAgain", "BackToMenu"},
         {}},
        {"an element of an array of literals",
         {{"a.cpp", R"src(static constexpr std::array<std::string_view, 2> later{"MonsterWitch", "MonsterRat"};
for (size_t i = 0; i < later.size(); ++i) Localization::Get(later[i]);)src"}},
         {"MonsterWitch", "MonsterRat"},
         {}},
        {"a variable given only literals, in any file",
         {{"Bar.h", R"src(struct Bar { std::string leftTerm = "OnlyCoinsLeft"; };)src"},
          {"Bar.cpp", R"src(void Bar::Show() { Localization::Format(leftTerm, {{"coins", "3"}}); })src"},
          {"Screen.cpp", R"src(void Build() { bar->leftTerm = "OnlyGemsLeft"; })src"}},
         {"OnlyCoinsLeft", "OnlyGemsLeft"},
         {}},
        {"a range-for over an array of literals declared in a header, and no term at all",
         {{"Set.h", R"src(static constexpr std::array<std::string_view, 2> Terms{"DifficultyEasy", "DifficultyHard"};)src"},
          {"Set.cpp", R"src(void Set::Show() { for (std::string_view term : Terms) options.push_back(Localization::Get(term)); }
void Set::Hint(std::string_view term) { label = term.empty() ? std::string() : Localization::Get(term); }
void Set::Update() { Hint({}); Hint(locked ? "Locked" : ""); })src"}},
         {"DifficultyEasy", "DifficultyHard", "Locked"},
         {}},
        {"a helper of another file, followed into the files that include its header",
         {{"game/scenes/Widgets.cpp", R"src(Button* ActionButton(Scene& scene, std::string_view term) { return Make(Localization::Get(term)); })src"},
          {"game/scenes/Consent.cpp", R"src(#include "game/scenes/Widgets.h"
void Build(Scene& s) {
    ActionButton(s, "ConsentAgree");
    constexpr const char* lines[] = {"ConsentText1", "ConsentText2"};
    for (const char* line : lines) ActionButton(s, line);
})src"},
          {"game/other/Unrelated.cpp", R"src(void Build(Scene& s) { ActionButton(s, made); })src"}},
         {"ConsentAgree", "ConsentText1", "ConsentText2"},
         {}},
        {"a lambda kept as a helper, and an array handed to a helper",
         {{"game/scenes/Chat.cpp", R"src(constexpr ChatTerms Outro{"Outro1", "Outro2"};
void Variant(Scene& scene, const ChatTerms& terms) {
    for (size_t i = 0; i < terms.size(); ++i) Line(scene, Localization::Get(terms[i]));
}
void Build(Scene& scene) {
    const auto button = [&](std::string_view name, std::string_view term, int row) { return Make(name, Localization::Get(term), row); };
    button("Streak", "MenuStreak", 0);
    Variant(scene, Outro);
    const bool same = a == [](int x) { return x; }(3);
})src"}},
         {"MenuStreak", "Outro1", "Outro2"},
         {}},
        {"a family the caller lists, and a taker that expands ids",
         {{"Store.cpp", R"src(Localization::Get(item.nameTerm); page = Page::For(Entry::SUITCASE);)src"}},
         {"Store_dog", "Store_charlie", "SUITCASE_short", "SUITCASE_long"},
         {}},
        {"comments and declarations are not uses",
         {{"Localization.cpp", R"src(// Localization::Get("InAComment")
/* Localization::Get("InABlock") */
std::string Localization::Get(std::string_view term) { return Find(term); }
const char* quote = "Localization::Get(\"InAString\")";)src"}},
         {},
         {}},
        {"terms built at run time are reported, not guessed",
         {{"a.cpp", R"src(Localization::Get("Store_" + id);
Localization::Get(std::string(name));
std::string made = Build();
Localization::Get(made);
Localization::Get(entry.shortContent);
page = Page::For(id);)src"}},
         {},
         {"\"Store_\" + id", "std::string(name)", "Build()", "entry.shortContent", "id"}},
        {"one unfollowed branch of a choice does not hide the other",
         {{"a.cpp", R"src(Localization::Get(lost ? "GameOver" : prefix + "Win");)src"}},
         {"GameOver"},
         {"prefix + \"Win\""}},
    };
    // The same list goes to every row, but only the family row has both the file Store.cpp and the
    // argument item.nameTerm. Its two terms must then appear as uses and the expression must not
    // be reported.
    const std::vector<TermFamily> families{
        {"Store.cpp", "item.nameTerm", [] { return std::vector<std::string>{"Store_dog", "Store_charlie"}; }}};
    for (const ScanCase& c : cases) {
        // The checks below do not stop the loop, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(c.what);
        const ScanResult result = Scan(c.sources, Takers(), families);
        // Equality rather than inclusion: a term guessed in excess fails the row just as a missed
        // one does.
        EXPECT_EQ(TermsOf(result), c.terms);
        EXPECT_EQ(UnfollowedOf(result), c.unfollowed);
    }
}

TEST(TermScannerTest, TellsWhereATermIsNamedAndWhichPlaceholdersItsCallFills) {
    const std::vector<SourceFile> sources{{"game/Results.cpp", R"src(void Build() {
    Line(Localization::Get("WinTitle"));
    Line(Localization::Format("SurvivedFor",
                              {{"time", Score::FormatTime(t)}, {"bags", std::to_string(n)}}));
    Line(Localization::Format("Escaped", params));
})src"}};
    const ScanResult result = Scan(sources, Takers(), {});
    // One use for each of the three calls. The lookups below rely on these uses, so a wrong count
    // ends the test here.
    ASSERT_EQ(result.uses.size(), 3u);
    EXPECT_TRUE(result.unfollowed.empty());
    // Returns a copy of the first use of the term, which must be present because the iterator is
    // dereferenced directly.
    const auto use = [&](const std::string& term) {
        return *std::find_if(result.uses.begin(), result.uses.end(), [&](const TermUse& u) { return u.term == term; });
    };
    EXPECT_EQ(use("WinTitle").where, "game/Results.cpp:2");
    // An empty list and no list mean different things: empty says the call fills nothing, so a
    // text with a placeholder is a mismatch, while nullopt says the values are unknown and the
    // placeholder check in TermTests.cpp skips the use.
    EXPECT_EQ(use("WinTitle").parameters, std::vector<std::string>{}) << "Get fills no placeholder";
    EXPECT_EQ(use("SurvivedFor").where, "game/Results.cpp:3");
    // The names are the first item of each pair, in the order written. The extra parentheses keep
    // the macro from splitting the braced list at its comma.
    EXPECT_EQ(use("SurvivedFor").parameters, (std::vector<std::string>{"time", "bags"}));
    EXPECT_EQ(use("Escaped").parameters, std::nullopt) << "values the scanner cannot see";
}

TEST(TermScannerTest, PlaceholdersAreTheNamesInBraces) {
    // Order and repeats are kept, so time comes back twice; a caller that wants distinct names
    // must remove the repeats itself.
    EXPECT_EQ(Placeholders("You escaped in {time} with {bags} bags, {time}"), (std::vector<std::string>{"time", "bags", "time"}));
    // Empty braces give no name, a second opening brace discards what came before it, so "{a {b}"
    // yields only b, and a brace left open at the end yields nothing.
    EXPECT_EQ(Placeholders("No {} empty, {a {b} nested, unclosed {c"), (std::vector<std::string>{"b"}));
}

} // namespace
} // namespace ng::terms
