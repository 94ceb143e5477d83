#pragma once
// Walks a command line option by option with the checks both executables share: an
// option's value must follow it (not be the next option), a number must be finite and in
// its stated range (CommandLineLimits.h), a folder or a file must not be an empty text.
// The first refusal fills `error` with one line naming the option, what it wants and what
// it was given; the walk then ends. No global state: parsers built on it can be fed any
// argument list (tests, fuzzing).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& args) : args(args) {}

    // Moves to the next option; false at the end or once something was refused.
    bool Next();
    // The option at hand ("--step").
    const std::string& Option() const { return args[option]; }
    bool Is(std::string_view name) const { return Option() == name; }

    // The option's value; nothing, refused, when none follows.
    const std::string* Value();
    // A value that may not be empty; `what` says what it names ("a folder").
    const std::string* Text(std::string_view what);
    // A finite number within [low, high]; `unit` names what it counts in the refusal ("seconds").
    std::optional<double> Number(double low, double high, std::string_view unit = {});
    // A whole number within [low, high].
    std::optional<int64_t> Whole(int64_t low, int64_t high);
    // A value that is one of `names`.
    const std::string* OneOf(std::initializer_list<std::string_view> names);

    // Refuses the option at hand: "<option> needs <wants>, not "<value>"".
    void Refuse(std::string_view wants, std::string_view given);
    // Refuses with a line of the caller's own.
    void Fail(std::string line);
    // The option at hand is none the executable knows.
    void Unknown() { Fail("unknown argument \"" + Option() + "\""); }
    bool Failed() const { return !error.empty(); }

    std::string error;

private:
    const std::vector<std::string>& args;
    size_t option = 0; // the option at hand
    size_t at = 0;     // the last argument taken: the option or its value
    bool started = false;
};

// `value` as the refusals show it: the shortest text that reads back, without an exponent.
std::string FormatNumber(double value);

// The pieces of "WxH" and "X,Y" values, each a whole number in [low, high].
bool ParseWholeNumber(std::string_view text, int64_t low, int64_t high, int64_t& out);
bool ParsePair(std::string_view text, char separator, int64_t low, int64_t high, int64_t& first, int64_t& second);

} // namespace ng
