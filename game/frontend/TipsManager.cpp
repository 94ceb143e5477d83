/*
 * Writes the loading screen's line at start: the localized word for a tip, a space, then the tip
 * picked from the session's run counters.
 */
#include "game/frontend/TipsManager.h"

#include "engine/core/Random.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"

namespace ng {

std::string_view TipsManager::ChooseTip() {
    // The first match wins: with no bag and no eye used, the bags come first.
    if (GameSession::bagsCollectedThisRun == 0) return "TIP_4_MoneyBags";
    if (!GameSession::eyeUsedThisRun) return "TIP_5_EyeRunes";
    if (GameSession::bagsCollectedThisRun < 4) return "SandboxTip";
    return tips[static_cast<size_t>(Random::Range(0, static_cast<int>(tips.size())))];
}

void TipsManager::Start() {
    if (Text* label = tipLabel.Get()) label->text = Localization::Get("Tip") + " " + Localization::Get(ChooseTip());
}

} // namespace ng
