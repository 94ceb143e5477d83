// The brains a monster's data can name. A monster that behaves differently gets a brain
// and a row here; every other monster names one of these.

#include "engine/core/Log.h"
#include "game/monsters/CharlieManager.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/DogManager.h"
#include "game/prefabs/MonsterPrefabs.h"

#include <string>

namespace ng::Prefabs {

namespace {

struct BrainRow {
    std::string_view name;
    EnemyParent* (*add)(GameObject* monster);
};

constexpr BrainRow brains[] = {
    {"daruro", [](GameObject* monster) -> EnemyParent* { return AddBrain<DaruroManager>(monster); }},
    {"charlie", [](GameObject* monster) -> EnemyParent* { return AddBrain<CharlieManager>(monster); }},
    {"dog", [](GameObject* monster) -> EnemyParent* { return AddBrain<DogManager>(monster); }},
};

} // namespace

EnemyParent* AddBrainNamed(std::string_view brain, GameObject* monster) {
    for (const BrainRow& row : brains) {
        if (row.name == brain) return row.add(monster);
    }
    Log::Warning("monster \"" + monster->name() + "\": no brain named \"" + std::string(brain) + "\"; it stands still");
    return nullptr;
}

bool HasBrain(std::string_view brain) {
    for (const BrainRow& row : brains) {
        if (row.name == brain) return true;
    }
    return false;
}

} // namespace ng::Prefabs
