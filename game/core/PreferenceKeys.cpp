/*
 * Builds the preference keys that depend on an argument, by joining fixed text to a name or a
 * looked-up key.
 */
#include "game/core/PreferenceKeys.h"

#include "game/core/GameConfig.h"

namespace ng::PreferenceKeys {

std::string KeyBindingKey(std::string_view action) { return "key_" + std::string(action); }

std::string JournalKey(JournalEntryId entry) {
    const std::string_view name = ToString(entry);
    if (name == UnknownName) {
        return {};
    }
    std::string key = "journal_";
    key += name;
    return key;
}

std::optional<std::string> BestTimeKey(Difficulty difficulty, Level level, Enemy enemy) {
    const auto key = GameConfig::GetBestScorePlayerPrefsKey(difficulty, level);
    if (!key) {
        return std::nullopt;
    }
    std::string result(*key);
    // Only Sandbox gets the suffix; all other enemies share one best time per difficulty and
    // level.
    if (enemy == Enemy::Sandbox) {
        result += "_SANDBOX";
    }
    return result;
}

} // namespace ng::PreferenceKeys
