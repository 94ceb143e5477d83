#pragma once
// Finds the localization terms a body of C++ sources asks for, so a test can hold them
// against the tables. A call that takes a term ("Localization::Get(...)") names it with
// a literal, a choice between literals (`endless ? "A" : "B"`), a function of the same
// file that returns literals (`ModeTerm(mode)`), a parameter of the function it sits in
// (then every call of that function in the file is followed), an element of an array
// of literals, or a variable only ever given literals. Anything else is a term built at
// run time: it must be one of the families the caller lists (each able to give all its
// terms from the game's own table), or it is reported as a place the check cannot follow.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng::terms {

struct SourceFile {
    std::string path; // as reported, e.g. "game/run/ExitDoor.cpp"
    std::string text;
};

// A call that takes a term: its argument `argument` (from 0) names the term; with
// `expand`, the argument is handed to it as written instead, and it answers the terms it
// stands for (none: it cannot tell).
struct TermTaker {
    std::string call; // e.g. "Localization::Get"
    int argument = 0;
    std::function<std::optional<std::vector<std::string>>(std::string_view argument)> expand;
    // The argument after the term holds the values of its {placeholders}, as Format's does.
    bool takesParameters = false;
};

// Terms built at run time at a place the scanner cannot follow: the argument as written
// at a call in `file`, and every term it can be.
struct TermFamily {
    std::string file;
    std::string expression;
    std::function<std::vector<std::string>()> terms;
};

struct TermUse {
    std::string term;
    std::string where; // "file:line"
    // The placeholder names the call fills, when written out at the call; none for a
    // call that fills none (Get), or whose values the scanner cannot see.
    std::optional<std::vector<std::string>> parameters;
};

struct UnfollowedUse {
    std::string where;
    std::string expression;
};

struct ScanResult {
    std::vector<TermUse> uses;
    std::vector<UnfollowedUse> unfollowed;
};

ScanResult Scan(const std::vector<SourceFile>& sources, const std::vector<TermTaker>& takers, const std::vector<TermFamily>& families);

// The {placeholders} of a text, in order, repeats included.
std::vector<std::string> Placeholders(std::string_view text);

} // namespace ng::terms
