#pragma once
// The choices of the level selection as its strips make them. Each settled index is kept
// as the shown content name, and written into the session only when that content is
// unlocked, so a locked choice leaves the session at the strip's last unlocked one while
// Play goes unavailable. Used by the menu's ChooseLevelManager and by a run chosen on the
// command line, so both follow the same rules.

#include "game/frontend/ContentUnlocks.h"

#include <string_view>

namespace ng {

class LevelChoice {
public:
    ContentUnlocks::StoreList store; // what the coin store's list owns
    std::string_view lastChosenModeName = "MODE_STANDARD";
    std::string_view lastChosenLevelName = "MANSION";
    std::string_view lastChosenEnemyName = "DARURO";

    // Endless and Trick or Treat, once unlocked, play at Normal.
    void SetMode(int index);
    void SetLevel(int index);
    void SetEnemy(int index);
    // 0 to 4: Casual to Nightmare; any other index changes nothing.
    static void SetDifficulty(int index);

    // The difficulty is chosen only in the modes that offer it: Standard and Pixel.
    static bool OffersDifficulty(Mode mode) { return mode != Mode::ENDLESS && mode != Mode::HALLOWEEN; }
    // The three shown names are unlocked, and the Sandbox monster plays only the Standard mode.
    bool IsPlayable() const;

    bool IsLevelUnlocked(std::string_view name) const { return ContentUnlocks::IsLevelUnlocked(name, store); }
    bool IsEnemyUnlocked(std::string_view name) const { return ContentUnlocks::IsEnemyUnlocked(name, store); }
    bool IsModeUnlocked(std::string_view name) const { return ContentUnlocks::IsModeUnlocked(name, store); }
};

} // namespace ng
