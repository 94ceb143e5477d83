#include "sim/MenuVisit.h"

#include "app/common/GameServices.h"
#include "game/core/CoinBalance.h"
#include "sim/SimOptions.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace ng::sim {

int VisitMenu(GameServices& services, const SimOptions& options) {
    services.scenes().LoadSceneNow("Menu");
    // The menu's first frames: its components start and the streak check runs.
    for (int frame = 0; frame < 3; ++frame) services.engine().Step(options.step);
    nlohmann::ordered_json result;
    result["scene"] = services.scenes().ActiveSceneName();
    result["coins"] = CoinBalance::Load();
    std::cout << result.dump() << std::endl;
    return 0;
}

} // namespace ng::sim
