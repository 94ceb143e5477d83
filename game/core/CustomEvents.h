#pragma once
// The game's analytics channel: a named event with key/value pairs, to which the common
// parameters (local time, time since the level loaded, version, and in the Mansion and
// Hospital the bags and eyes collected) are added.

#include "engine/platform/AnalyticsSink.h"

#include <initializer_list>
#include <string_view>

namespace ng {

class CustomEvents {
public:
    // `pairs` alternates key (a text) and value: {"Enemy", "Daruro", "Play counter", 3}.
    // An odd count logs an error and sends the event with the common parameters only.
    static void SendEvent(std::string_view eventName, std::initializer_list<AnalyticsValue> pairs = {});
    // "Scene loaded" with the active scene's name.
    static void LevelLoaded();
};

} // namespace ng
