#pragma once
// The platform log: one line per message on stderr (and to any extra sink a test or tool
// installs), with a level. Per-object tracing (`--trace NAME`) goes through here too.

#include <functional>
#include <string>
#include <string_view>

namespace ng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the extra sink (empty to remove it). Returns the previous one.
    static Sink SetSink(Sink sink);
    // Messages below this level are not written to stderr (sinks still see everything).
    static void SetConsoleLevel(LogLevel level);

    // Tracing: objects whose name was enabled log their state changes and messages.
    static void EnableTrace(std::string name);
    static bool IsTraced(std::string_view name);
    static void Trace(std::string_view name, std::string_view message);
};

// Collects every log line while alive; tests use it to assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text; }
    bool Contains(std::string_view part) const { return text.find(part) != std::string::npos; }
    int Count(std::string_view part) const;

private:
    std::string text;
    Log::Sink previous;
};

} // namespace ng
