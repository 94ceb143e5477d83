#pragma once
// The simulator's visit to the main menu: opens it as a player starting the game would
// (the daily streak is paid, the store reads what is owned), optionally buys a product with
// coins through the store, and prints one JSON line with the balance and what is owned.

namespace ng {
class GameServices;
}

namespace ng::sim {

struct SimOptions;

int VisitMenu(GameServices& services, const SimOptions& options);

} // namespace ng::sim
