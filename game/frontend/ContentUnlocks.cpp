/*
 * Looks up modes, levels and monsters by strip index or by name and decides whether an entry is
 * unlocked. Both lookups give a pointer into the tables, or null when nothing matches, and the
 * name checks treat null as locked.
 */
#include "game/frontend/ContentUnlocks.h"

namespace ng::ContentUnlocks {

namespace {

template <typename Table>
const typename Table::value_type* At(const Table& table, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

template <typename Table>
const typename Table::value_type* Named(const Table& table, std::string_view name) {
    // The empty name is what an index outside a table gives: it names nothing.
    if (name.empty()) return nullptr;
    for (const auto& entry : table) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

} // namespace

const ModeEntry* ModeAt(int index) { return At(Modes, index); }
const LevelEntry* LevelAt(int index) { return At(Levels, index); }
const EnemyEntry* EnemyAt(int index) { return At(Enemies, index); }

const ModeEntry* FindMode(std::string_view name) { return Named(Modes, name); }
const LevelEntry* FindLevel(std::string_view name) { return Named(Levels, name); }
const EnemyEntry* FindEnemy(std::string_view name) {
    // The player's own monster is matched by name ahead of the table the strip indices use.
    if (name == CustomEnemy.name) return &CustomEnemy;
    return Named(Enemies, name);
}

bool IsUnlocked(const Unlock& unlock, const StoreList& store) {
    if (unlock.always) return true;
    // A flag without a value counts as not owned, and the store list may still unlock the entry.
    if (unlock.flag && unlock.flag->value_or(false)) return true;
    // Without a store callback a list entry stays locked; the test on entry keeps a negative index
    // from being cast.
    return unlock.entry >= 0 && store && store(static_cast<size_t>(unlock.entry));
}

bool IsModeUnlocked(std::string_view name, const StoreList& store) {
    const ModeEntry* entry = FindMode(name);
    return entry && IsUnlocked(entry->unlock, store);
}

bool IsLevelUnlocked(std::string_view name, const StoreList& store) {
    const LevelEntry* entry = FindLevel(name);
    return entry && IsUnlocked(entry->unlock, store);
}

bool IsEnemyUnlocked(std::string_view name, const StoreList& store) {
    const EnemyEntry* entry = FindEnemy(name);
    return entry && IsUnlocked(entry->unlock, store);
}

} // namespace ng::ContentUnlocks
