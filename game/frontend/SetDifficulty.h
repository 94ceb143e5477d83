#pragma once
// The difficulty as a selector where a dropdown stands in for the strip: its five entries
// by term, the session's difficulty selected whenever it is enabled. ChangeDifficulty
// sets the session's difficulty and tells analytics; Step walks the entries one at a time
// (the selector's arrows), since the interface has no dropdown of its own.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class Text;

class SetDifficulty : public Component {
public:
    static constexpr std::array<std::string_view, 5> Terms{"DifficultyCasual", "DifficultyEasy", "DifficultyNormal",
                                                           "DifficultyHard", "DifficultyNightmare"};
    static constexpr int NormalEntry = 2;

    std::vector<std::string> options; // the entries as shown
    int value = NormalEntry;          // the entry selected
    Handle<Text> label;               // shows the selected entry

    void OnEnable() override;
    // 0 to 4: Casual to Nightmare; anything else: Normal.
    void ChangeDifficulty(int choice);
    // Selects the entry `by` steps away, stopping at either end.
    void Step(int by);

private:
    void Show();
};

} // namespace ng
