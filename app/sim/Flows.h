#pragma once
// The simulator walking the scene chain as a player would, pressing each screen's real
// buttons and letting a bot play the level on the way:
//   first-start   the first scene on a new install: the consent (agreed), the story's
//                 introduction, the loading screen, the Mansion played to an escape, the
//                 story's ending, the stop, the results, and back through the menu loader
//                 to the menu;
//   menu-to-win   from the menu's Play through the level selection and the stop into the
//                 Mansion, an escape, and the results back to the menu;
//   menu-to-over  the same, but the run is lost (the bot gives up the revive): the stop
//                 and the game over, back to the menu.
// It prints one JSON line with the scenes visited in order and the run's choices, and
// answers 0 only when the chain reached its end.

#include <optional>
#include <string_view>

namespace ng {
class GameServices;
class ScriptedInput;
} // namespace ng

namespace ng::sim {

struct SimOptions;
class ScreenPresser;

enum class Flow { FirstStart, MenuToWin, MenuToOver };

std::optional<Flow> FlowNamed(std::string_view name);

int RunFlow(GameServices& services, ScriptedInput& input, const SimOptions& options);

// Once a run has left its level: on through the story's ending and the stop, pressing
// their buttons, until the results, the game over or the menu is up (at most `seconds`).
void PressOnToTheEnd(GameServices& services, ScreenPresser& presser, double step, double seconds);

} // namespace ng::sim
