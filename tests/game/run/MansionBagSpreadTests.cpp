// The bag spread over the real floors of the Mansion, built from its level file.

#include "app/common/GameServices.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/GameSession.h"
#include "game/run/MoneyBag.h"
#include "game/run/MoneyBagsManager.h"
#include "game/world/FloorManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

using namespace ng;

namespace {

// Loads the full level with a given random seed, sorts its bags by floor and compares the counts
// with the limits the manager set. LoadAndCount returns a Spread, plain values that outlive the
// scene, so that two loads can be compared after the first level is gone.
struct Spread {
    std::array<int, 3> placed{0, 0, 0};
    std::array<int, 3> active{0, 0, 0};
    std::set<std::tuple<float, float, float>> kept; // positions of the bags in play
};

class MansionBagSpreadTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;

    void SetUp() override {
        GameSession::Reset();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
    }
    void TearDown() override {
        // The services go first, so the message tables are emptied after anything their
        // destruction does to them.
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
    }
    Spread LoadAndCount(uint32_t seed) {
        // Seeded before the load, since the choice of bags is made while the level starts; the
        // same seed then gives the same choice.
        Random::Seed(seed);
        services->scenes().LoadSceneNow("Mansion");
        services->engine().Step(1.0 / 60.0); // every Start has run
        Spread spread;
        std::vector<MoneyBag*> bags;
        // The last argument includes inactive objects, so the switched-off bags count as placed.
        services->engine().ActiveScene().FindObjectsOfType<MoneyBag>(bags, true);
        const FloorManager& floors = *FloorManager::Instance();
        for (MoneyBag* bag : bags) {
            // The floor indexes arrays of three, so it has to be 0, 1 or 2 for every bag.
            const auto floor = static_cast<size_t>(floors.GetFloor(bag->transform().Position()));
            ++spread.placed[floor];
            if (bag->gameObject().activeInHierarchy()) {
                ++spread.active[floor];
                const Vector3 at = bag->transform().Position();
                spread.kept.emplace(at.x, at.y, at.z);
            }
        }
        return spread;
    }
};

TEST_F(MansionBagSpreadTest, NightmareKeepsAtMost12_6_12BagsAndEnoughToWin) {
    GameSession::difficulty = Difficulty::Nightmare;
    GameSession::enemy = Enemy::Daruro;
    const std::array<int, 3> caps{12, 6, 12};

    const Spread first = LoadAndCount(1);
    // This manager belongs to the first load, so it is read only before the second one.
    const MoneyBagsManager& manager = *MoneyBagsManager::Instance();
    EXPECT_EQ(manager.bagsToCollect, 30);
    EXPECT_EQ(manager.bagsToActivate, caps);
    for (size_t floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE(testing::Message() << "floor " << floor << ", " << first.placed[floor] << " placed");
        // With 15 bags placed and a limit of 12, 12 stay; with 3 placed and a limit of 6, all 3
        // stay.
        EXPECT_EQ(first.active[floor], std::min(first.placed[floor], caps[floor])) << "the floor's count, or all it has";
    }
    // The limits add up to exactly the goal of 30, so a single floor short of its limit would
    // leave too few.
    EXPECT_GE(static_cast<int>(first.kept.size()), manager.bagsToCollect) << "enough bags stay in play to win";

    // Different bags take part from one run to the next; the counts stay.
    const Spread second = LoadAndCount(2);
    EXPECT_EQ(second.active, first.active);
    // Bags are matched by position, because the objects themselves are made anew by each load.
    EXPECT_NE(second.kept, first.kept);
}

} // namespace
