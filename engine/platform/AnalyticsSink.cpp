#include "engine/platform/AnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace ng {
namespace {

struct SinkState {
    std::filesystem::path path;
    int fd = -1;
    // Reported once per run of failures: a full disk must not turn every event into a
    // log line as well.
    bool failing = false;
};

SinkState& State() {
    static SinkState state;
    return state;
}

void CloseFile(SinkState& state) {
    if (state.fd >= 0) close(state.fd);
    state.fd = -1;
    state.path.clear();
}

void ReportFailure(SinkState& state, const std::string& message) {
    if (!state.failing) Log::Error("analytics: " + message + "; dropping events until it works again");
    state.failing = true;
}

// A float widened to double prints as 0.10000000149011612. Going through the float's
// shortest text keeps the value the game meant: 0.1.
double Widen(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, float>) return Widen(held);
            else return held;
        },
        value);
}

bool WriteAll(int fd, const std::string& line) {
    size_t written = 0;
    while (written < line.size()) {
        ssize_t put = write(fd, line.data() + written, line.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // Cut off the part that made it, so the file keeps whole lines only.
            off_t end = lseek(fd, 0, SEEK_CUR);
            if (written > 0 && end >= static_cast<off_t>(written)) {
                int saved = errno;
                if (ftruncate(fd, end - static_cast<off_t>(written)) != 0) {
                    // Nothing more to do: the write error below is what gets reported.
                }
                errno = saved;
            }
            return false;
        }
        written += static_cast<size_t>(put);
    }
    return true;
}

} // namespace

void AnalyticsSink::Send(std::string_view eventName, const std::vector<AnalyticsParam>& params) {
    nlohmann::ordered_json event;
    event["event"] = std::string(eventName);
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) fields[param.key] = ToJson(param.value);
    event["params"] = std::move(fields);
    // Text that is not valid UTF-8 would make dump() throw; a replaced character is better
    // than a lost event.
    std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line.push_back('\n');

    SinkState& state = State();
    std::filesystem::path path = DataFolder::Get() / "analytics.log";
    if (state.fd >= 0 && state.path != path) CloseFile(state);
    if (state.fd < 0) {
        state.fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (state.fd < 0) {
            ReportFailure(state, "cannot open " + path.string() + " (" + std::strerror(errno) + ")");
            return;
        }
        state.path = path;
    }
    if (!WriteAll(state.fd, line)) {
        ReportFailure(state, "cannot write to " + path.string() + " (" + std::strerror(errno) + ")");
        CloseFile(state);
        return;
    }
    state.failing = false;
}

void AnalyticsSink::Close() {
    CloseFile(State());
    State().failing = false;
}

} // namespace ng
