/*
 * Turns a text of key=value pairs into a run's session choices in two stages. Parse splits the
 * text and checks only its form and keys, without touching the session. Apply then takes the
 * values through LevelChoice, the same rules the strips follow, in the order level, monster,
 * difficulty, mode. Each step writes the session as it goes, so Apply keeps a snapshot and
 * restores it when a later step refuses. Both report the reason for a failure through error.
 */
#include "game/frontend/MenuChoice.h"

#include "engine/core/Log.h"
#include "game/core/GameSession.h"
#include "game/core/OwnedItems.h"
#include "game/frontend/ContentUnlocks.h"
#include "game/frontend/LevelChoice.h"

#include <vector>

namespace ng::MenuChoice {

namespace {

using namespace ContentUnlocks;

// Strips spaces and tabs at both ends only; a text of nothing else gives an empty view, which
// Parse skips as a blank pair.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The pointer leads into the caller's choice, so writing through it fills that field; null means
// an unknown key.
std::string* FieldOf(Choice& choice, std::string_view key) {
    if (key == "level") return &choice.level;
    if (key == "enemy") return &choice.enemy;
    if (key == "mode") return &choice.mode;
    if (key == "difficulty") return &choice.difficulty;
    return nullptr;
}

// The strip's index of the table entry holding `value`; -1 when the strip does not offer it.
template <typename Table, typename Value, typename Of>
int IndexOf(const Table& table, Value value, Of of) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (of(table[i]) == value) return static_cast<int>(i);
    }
    return -1;
}

int LevelIndex(Level level) {
    // The table's levels are optional, so the value is wrapped to compare like with like; an entry
    // without a level never matches.
    return IndexOf(Levels, std::optional<Level>(level), [](const LevelEntry& entry) { return entry.level; });
}
int EnemyIndex(Enemy enemy) {
    return IndexOf(Enemies, enemy, [](const EnemyEntry& entry) { return entry.enemy; });
}
int ModeIndex(Mode mode) {
    return IndexOf(Modes, mode, [](const ModeEntry& entry) { return entry.mode; });
}

std::string Locked(std::string_view name) { return std::string(name) + " is locked: buy it in the store"; }

// The session's values, put back when a choice is refused so that nothing of it stays.
struct SessionChoices {
    // These initialisers run when the object is created, so declaring one takes the snapshot.
    Level level = GameSession::level;
    Level2 level2 = GameSession::level2;
    Enemy enemy = GameSession::enemy;
    Mode mode = GameSession::mode;
    Difficulty difficulty = GameSession::difficulty;

    void Restore() const {
        GameSession::level = level;
        GameSession::level2 = level2;
        GameSession::enemy = enemy;
        GameSession::mode = mode;
        GameSession::difficulty = difficulty;
    }
};

// One strip of the choice: the name given (or, when none, the session's own value) must be
// a value the strip offers, and unlocked.
template <typename E, typename IndexFn, typename SetFn, typename UnlockedFn>
bool Choose(std::string_view given, E current, std::string_view what, IndexFn index, SetFn set, UnlockedFn unlocked,
            std::string& error) {
    // A strip left out still goes through set with the session's value. Otherwise LevelChoice
    // would keep its own default name, and the unlock check would judge that instead.
    E value = current;
    if (!given.empty()) {
        const std::optional<E> parsed = ng::Parse<E>(given);
        if (!parsed) {
            error = "unknown " + std::string(what) + " '" + std::string(given) + "'";
            return false;
        }
        value = *parsed;
    }
    const std::string_view name = given.empty() ? ToString(value) : given;
    const int at = index(value);
    if (at < 0) {
        error = "the level selection offers no " + std::string(what) + " " + std::string(name);
        return false;
    }
    set(at);
    // Must follow set: the check reads the name that set has just recorded.
    if (!unlocked()) {
        error = Locked(name);
        return false;
    }
    return true;
}

bool ChooseAll(const Choice& choice, LevelChoice& pick, std::string& error) {
    if (!Choose<Level>(choice.level, GameSession::level, "level", LevelIndex, [&](int at) { pick.SetLevel(at); },
                       [&] { return pick.IsLevelUnlocked(pick.lastChosenLevelName); }, error)) {
        return false;
    }
    if (!Choose<Enemy>(choice.enemy, GameSession::enemy, "monster", EnemyIndex, [&](int at) { pick.SetEnemy(at); },
                       [&] { return pick.IsEnemyUnlocked(pick.lastChosenEnemyName); }, error)) {
        return false;
    }
    // Before the mode, as in the window: Endless and Trick or Treat then set Normal.
    if (!choice.difficulty.empty()) {
        const std::optional<Difficulty> difficulty = ng::Parse<Difficulty>(choice.difficulty);
        if (!difficulty) {
            error = "unknown difficulty '" + choice.difficulty + "'";
            return false;
        }
        LevelChoice::SetDifficulty(static_cast<int>(*difficulty));
    }
    if (!Choose<Mode>(choice.mode, GameSession::mode, "mode", ModeIndex, [&](int at) { pick.SetMode(at); },
                      [&] { return pick.IsModeUnlocked(pick.lastChosenModeName); }, error)) {
        return false;
    }
    // Asking for Nightmare with ENDLESS ends at Normal, because SetMode ran last; that earns a
    // warning, not a refusal.
    if (!choice.difficulty.empty() && ToString(GameSession::difficulty) != choice.difficulty) {
        Log::Warning("menu choice: the " + std::string(ToString(GameSession::mode)) + " mode plays at " +
                     std::string(ToString(GameSession::difficulty)) + ", not " + choice.difficulty);
    }
    // The three names have passed their unlock checks by now, so only the Sandbox rule can fail
    // here, which is why the message can name it.
    if (!pick.IsPlayable()) {
        error = "the Sandbox monster plays only in the STANDARD mode";
        return false;
    }
    return true;
}

} // namespace

std::optional<Choice> Parse(std::string_view text, std::string& error) {
    Choice choice;
    std::vector<std::string_view> seen;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        // Without a comma, find gives npos and substr takes all the rest; the next line then
        // empties text, which ends the loop.
        const std::string_view pair = Trimmed(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Blank pieces are allowed, so a doubled or trailing comma does no harm.
        if (pair.empty()) continue;
        // Only the first equals sign splits: "a=b=c" has the key "a" and the value "b=c".
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            error = "'" + std::string(pair) + "' is not key=value";
            return std::nullopt;
        }
        const std::string_view key = Trimmed(pair.substr(0, equals));
        std::string* field = FieldOf(choice, key);
        if (!field) {
            error = "unknown key '" + std::string(key) + "' (level, enemy, mode, difficulty)";
            return std::nullopt;
        }
        // Keys are remembered rather than judged by a filled field, so "level=,level=X" is refused
        // too.
        for (std::string_view earlier : seen) {
            if (earlier == key) {
                error = "'" + std::string(key) + "' is given twice";
                return std::nullopt;
            }
        }
        seen.push_back(key);
        *field = std::string(Trimmed(pair.substr(equals + 1)));
    }
    return choice;
}

bool Apply(const Choice& choice, std::string& error) {
    OwnedItems::LoadFlags();
    // With no list to read, every entry counts as not owned.
    const std::vector<bool> buy = OwnedItems::ReadList().value_or(std::vector<bool>(OwnedItems::ListSize, false));
    LevelChoice pick;
    // Holds buy by reference, which works because pick does not outlive it in this function; an
    // index past the list's end counts as not owned.
    pick.store = [&buy](size_t entry) { return entry < buy.size() && buy[entry]; };
    // Must be taken before ChooseAll, which may already have written the level when it refuses the
    // mode.
    const SessionChoices before;
    if (ChooseAll(choice, pick, error)) return true;
    before.Restore();
    return false;
}

} // namespace ng::MenuChoice
