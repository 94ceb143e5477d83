#pragma once
// A run chosen outside the menu's strips (the command line of both executables), put into
// the session by the level selection's own rules: what is not owned is refused.

#include <optional>
#include <string>
#include <string_view>

namespace ng::MenuChoice {

// Session names as the enumerations spell them ("Mansion", "Charlie", "STANDARD",
// "Hard"); an empty field keeps the session's value.
struct Choice {
    std::string level, enemy, mode, difficulty;
};

// "level=Mansion,enemy=Charlie,mode=STANDARD,difficulty=Hard", any subset, any order.
// Nothing, with `error` filled, for an unknown key or a pair without '='.
std::optional<Choice> Parse(std::string_view text, std::string& error);

// Loads what the store says is owned, then applies the choice as the menu's strips and
// Play would: false, with `error` naming the locked or unknown choice, when the menu's
// Play would not be available for it.
bool Apply(const Choice& choice, std::string& error);

} // namespace ng::MenuChoice
