/*
 * Sends messages to stderr and to one optional sink, using settings shared by the whole process.
 * The level functions and Trace all end in Write, where the console threshold applies but the sink
 * gets everything. LogCapture borrows the sink slot for its lifetime, so nested captures must end
 * in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace ng {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel consoleLevel = LogLevel::Info;
    // The transparent comparison lets IsTraced search with a string_view without building a
    // string.
    std::set<std::string, std::less<>> traced;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level >= state.consoleLevel) {
        // The length is passed along because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (state.sink) state.sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }

void Log::EnableTrace(std::string name) { State().traced.insert(std::move(name)); }

bool Log::IsTraced(std::string_view name) {
    const auto& traced = State().traced;
    return !traced.empty() && traced.find(name) != traced.end();
}

void Log::Trace(std::string_view name, std::string_view message) {
    if (!IsTraced(name)) return;
    std::string line = "trace ";
    line.append(name).append(": ").append(message);
    Write(LogLevel::Info, line);
}

LogCapture::LogCapture() {
    // The earlier sink receives nothing while the capture lives.
    previous = Log::SetSink([this](LogLevel, std::string_view message) {
        text.append(message).push_back('\n');
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

int LogCapture::Count(std::string_view part) const {
    // An empty part would never advance the search. Matches do not overlap: "aa" in "aaaa" counts
    // 2.
    if (part.empty()) return 0;
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

} // namespace ng
