/*
 * Keeps the session's difficulty, `value` and the label in step. Enabling copies the session into
 * the selector; a choice or a step goes the other way, through ChangeDifficulty, which writes the
 * session before it redraws. The entries are filled on enable, so until then Show finds none and
 * leaves the label alone.
 */
#include "game/frontend/SetDifficulty.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/CustomEvents.h"
#include "game/core/Enums.h"
#include "game/core/GameSession.h"

#include <algorithm>

namespace ng {

namespace {
bool IsEntry(int index) { return index >= 0 && index < DifficultyCount; }
} // namespace

void SetDifficulty::OnEnable() {
    options.clear();
    for (std::string_view term : Terms) options.push_back(Localization::Get(term));
    const int current = static_cast<int>(GameSession::difficulty);
    value = IsEntry(current) ? current : NormalEntry;
    Show();
}

void SetDifficulty::ChangeDifficulty(int choice) {
    const Difficulty difficulty = IsEntry(choice) ? static_cast<Difficulty>(choice) : Difficulty::Normal;
    GameSession::difficulty = difficulty;
    value = static_cast<int>(difficulty);
    Show();
    CustomEvents::SendEvent("Difficulty changed", {"Name", std::string(ToString(difficulty))});
}

// From entry 4 a step of +1 is clamped back to 4, yet still passes through ChangeDifficulty and
// sends the event.
void SetDifficulty::Step(int by) { ChangeDifficulty(std::clamp(value + by, 0, DifficultyCount - 1)); }

void SetDifficulty::Show() {
    if (Text* shown = label.Get(); shown && static_cast<size_t>(value) < options.size()) shown->text = options[static_cast<size_t>(value)];
}

} // namespace ng
