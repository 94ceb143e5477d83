/*
 * Looks up each settled index, records the name shown, then writes the session only if the entry
 * exists and is unlocked. IsPlayable judges those recorded names, since the session may still hold
 * an earlier choice.
 */
#include "game/frontend/LevelChoice.h"

#include "game/core/GameSession.h"

namespace ng {

using namespace ContentUnlocks;

void LevelChoice::SetMode(int index) {
    const ModeEntry* entry = ModeAt(index);
    // Without an entry the name becomes empty, replacing the previous one.
    lastChosenModeName = entry ? entry->name : std::string_view();
    if (!entry || !IsUnlocked(entry->unlock, store)) return;
    GameSession::mode = entry->mode;
    if (!OffersDifficulty(entry->mode)) GameSession::difficulty = Difficulty::Normal;
}

void LevelChoice::SetLevel(int index) {
    const LevelEntry* entry = LevelAt(index);
    lastChosenLevelName = entry ? entry->name : std::string_view();
    // An entry may carry no level; its name is recorded, but the session keeps its level.
    if (!entry || !entry->level || !IsUnlocked(entry->unlock, store)) return;
    GameSession::level = *entry->level;
    // The cast relies on Level and Level2 numbering their values alike.
    GameSession::level2 = static_cast<Level2>(*entry->level);
}

void LevelChoice::SetEnemy(int index) {
    const EnemyEntry* entry = EnemyAt(index);
    lastChosenEnemyName = entry ? entry->name : std::string_view();
    if (entry && IsUnlocked(entry->unlock, store)) GameSession::enemy = entry->enemy;
}

void LevelChoice::SetDifficulty(int index) {
    if (index < 0 || index >= DifficultyCount) return;
    GameSession::difficulty = static_cast<Difficulty>(index);
}

bool LevelChoice::IsPlayable() const {
    if (!IsLevelUnlocked(lastChosenLevelName) || !IsModeUnlocked(lastChosenModeName) || !IsEnemyUnlocked(lastChosenEnemyName)) {
        return false;
    }
    return GameSession::enemy != Enemy::Sandbox || GameSession::mode == Mode::STANDARD;
}

} // namespace ng
