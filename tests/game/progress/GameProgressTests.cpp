// The progress record the cloud save keeps: taken from the owned flags and the stored
// balance as they stand, and equal exactly when every member is.

#include "engine/platform/Storage.h"
#include "game/core/CoinBalance.h"
#include "game/core/GameProgress.h"
#include "game/core/GameSession.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// The session's flags are static and would leak from one test into the next, so they are reset on
// both sides. The scoped folder gives each test its own stored balance.
class GameProgressTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    void SetUp() override { GameSession::Reset(); }
    void TearDown() override { GameSession::Reset(); }
};

TEST_F(GameProgressTest, CapturesTheOwnedFlagsAndTheStoredBalance) {
    EXPECT_EQ(GameProgress::Capture(), GameProgress{}) << "a fresh install owns nothing";

    // ownsEndless is left unset on purpose while ownsCharlie is an explicit false; the record must
    // show false for both.
    GameSession::ownsHospital = true;
    GameSession::ownsCharlie = false;
    GameSession::ownsTrickOrTreat = true;
    GameSession::ownsGoodBoy = true;
    GameSession::ownsDoubleTrouble = true;
    GameSession::ownsForest = true; // not part of the record
    CoinBalance::Save(275);
    const GameProgress expected{.hospital = true, .charlie = false, .trickOrTreat = true, .endless = false, .dog = true,
                                .doubleTrouble = true, .coins = 275};
    EXPECT_EQ(GameProgress::Capture(), expected) << "a flag not read yet counts as not owned";
}

// Each copy differs from the base in a single member, so a comparison that skips one of them fails
// here. A member added to the record needs its own entry in this array.
TEST_F(GameProgressTest, DiffersInAnyOneMember) {
    const GameProgress base{.coins = 10};
    GameProgress changed[7] = {base, base, base, base, base, base, base};
    changed[0].hospital = true;
    changed[1].charlie = true;
    changed[2].trickOrTreat = true;
    changed[3].endless = true;
    changed[4].dog = true;
    changed[5].doubleTrouble = true;
    changed[6].coins = 11;
    for (const GameProgress& other : changed) EXPECT_NE(other, base);
    // Built separately from the base, so equality has to come from the values.
    EXPECT_EQ(GameProgress{.coins = 10}, base);
}

} // namespace
