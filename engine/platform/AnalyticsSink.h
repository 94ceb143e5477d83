#pragma once
// Gameplay events for later analysis, one JSON object per line in analytics.log in the data
// folder. Analytics must never cost the player anything: a failure is logged and the event
// dropped. Main-thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ng {

using AnalyticsValue = std::variant<int32_t, float, double, bool, std::string>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
};

class AnalyticsSink {
public:
    // Writes {"event":<name>,"params":{...}} with params in the order given. Each line is
    // one append, so lines from two running instances never interleave.
    static void Send(std::string_view eventName, const std::vector<AnalyticsParam>& params);

    // Closes the log file; the next Send opens it again in the data folder of that moment.
    static void Close();
};

} // namespace ng
