/*
 * Takes the owned flags from the session's memory and the coins through CoinBalance. Capture loads
 * no flags itself, so they must be loaded before it runs.
 */
#include "game/core/GameProgress.h"

#include "game/core/CoinBalance.h"
#include "game/core/GameSession.h"

namespace ng {

GameProgress GameProgress::Capture() {
    GameProgress progress;
    progress.hospital = GameSession::ownsHospital.value_or(false);
    progress.charlie = GameSession::ownsCharlie.value_or(false);
    progress.trickOrTreat = GameSession::ownsTrickOrTreat.value_or(false);
    progress.endless = GameSession::ownsEndless.value_or(false);
    // The session's GoodBoy flag fills the member named dog.
    progress.dog = GameSession::ownsGoodBoy.value_or(false);
    progress.doubleTrouble = GameSession::ownsDoubleTrouble.value_or(false);
    progress.coins = CoinBalance::Load();
    return progress;
}

} // namespace ng
