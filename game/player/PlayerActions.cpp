/*
 * Registers the listed actions in array order and checks each id the table returns against its
 * constant: Sprint must come back as 4.
 */
#include "game/player/PlayerActions.h"

#include "engine/core/Log.h"

#include <string>

namespace ng::PlayerActions {

void DefineIn(InputActions& table) {
    for (const Definition& action : All) {
        const ActionId id = table.Define(action.name, action.key, action.padButton);
        if (id != action.id) Log::Error("input: the action \"" + std::string(action.name) + "\" landed on " + std::to_string(id));
    }
}

} // namespace ng::PlayerActions
