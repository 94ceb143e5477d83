/*
 * Collects the parameters of one event in a dictionary that lives as long as the process, sends
 * them and empties it again. The caller's pairs go in first and the common parameters after them,
 * so a common one replaces a caller's value under the same key. The dictionary has no lock, so two
 * sends must not overlap.
 */
#include "game/core/CustomEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/GameSession.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace ng {

namespace {

// The shared parameter dictionary: a later value for a key replaces the earlier one,
// and the first insertion fixes the key's place.
std::vector<AnalyticsParam>& Parameters() {
    static std::vector<AnalyticsParam> parameters;
    return parameters;
}

void Put(std::string key, AnalyticsValue value) {
    auto& parameters = Parameters();
    auto it = std::find_if(parameters.begin(), parameters.end(), [&](const AnalyticsParam& p) { return p.key == key; });
    if (it != parameters.end()) {
        it->value = std::move(value);
    } else {
        parameters.push_back({std::move(key), std::move(value)});
    }
}

// Keys arrive in the same variant as values, so a number or flag used as a key becomes text: 3
// gives "3". Flags need their own branch because std::to_string would turn true into "1".
std::string AsKey(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

// "30/12/2026 21:05:09", as the British culture writes a date and time.
std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    return text;
}

} // namespace

void CustomEvents::SendEvent(std::string_view eventName, std::initializer_list<AnalyticsValue> pairs) {
    if (pairs.size() % 2 != 0) {
        Log::Error("Dict requires an even number of args");
    } else {
        // Each step reads a key and the element after it, so the even count checked above keeps
        // the last read inside the list.
        for (auto it = pairs.begin(); it != pairs.end(); it += 2) Put(AsKey(*it), *(it + 1));
    }
    // Without an engine the scene name stays empty, which leaves out the bag and eye counts, and
    // the time is sent as 0.
    const bool hasEngine = Engine::HasCurrent();
    const std::string sceneName = hasEngine ? Engine::Current().ActiveScene().name() : std::string();
    if (sceneName == "Mansion" || sceneName == "Hospital") {
        Put("Collected bags", GameSession::bagsCollectedThisRun);
        Put("Collected eyes", GameSession::eyesCollectedThisRun);
    }
    Put("Local time", LocalTimeText());
    Put("Time since the level load", static_cast<float>(hasEngine ? Time::timeSinceLevelLoad() : 0.0));
    Put("Version", std::string(Application::Version()));
    AnalyticsSink::Send(eventName, Parameters());
    // Without this, the pairs of this event would also go out with the next one.
    Parameters().clear();
}

void CustomEvents::LevelLoaded() {
    const std::string sceneName = Engine::HasCurrent() ? Engine::Current().ActiveScene().name() : std::string();
    SendEvent("Scene loaded", {"Scene name", sceneName});
}

} // namespace ng
