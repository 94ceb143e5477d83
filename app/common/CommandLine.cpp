/*
 * Steps through an argument list, handing out options and their checked values, and words the
 * refusals. Next moves to an option, then at most one of the value readers takes the argument
 * after it. Each refusal ends in Fail, and once error is filled Next returns false.
 */
#include "app/common/CommandLine.h"

#include <charconv>
#include <cmath>

namespace ng {
namespace {

std::string Range(double low, double high) { return "from " + FormatNumber(low) + " to " + FormatNumber(high); }

} // namespace

std::string FormatNumber(double value) {
    char text[400]; // the longest fixed form of a double
    const auto [end, status] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return status == std::errc() ? std::string(text, end) : std::to_string(value);
}

// The whole text must be used up, so "12x" and an empty text fail, as does a number too large for
// 64 bits. On failure `out` keeps its old value.
bool ParseWholeNumber(std::string_view text, int64_t low, int64_t high, int64_t& out) {
    int64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// Cuts at the first separator: "1280x720" gives 1280 and 720, while "1x2x3" fails on "2x3".
// `first` may already be written when the second piece fails.
bool ParsePair(std::string_view text, char separator, int64_t low, int64_t high, int64_t& first, int64_t& second) {
    const size_t cut = text.find(separator);
    return cut != std::string_view::npos && ParseWholeNumber(text.substr(0, cut), low, high, first) &&
           ParseWholeNumber(text.substr(cut + 1), low, high, second);
}

// The first call stays on argument 0; later ones step past the last argument taken. With "--seed 3
// --step", Value leaves `at` on 1 and the next call lands on 2. After false at the end, `option`
// is past the list, so Option must not be called.
bool CommandLine::Next() {
    if (Failed()) return false;
    if (started) ++at;
    started = true;
    option = at;
    return at < args.size();
}

const std::string* CommandLine::Value() {
    // "--data-dir --seed 3" lost its folder: the next option is not taken for it.
    if (at + 1 >= args.size() || args[at + 1].starts_with("--")) {
        Fail(Option() + " needs a value");
        return nullptr;
    }
    // Points into the caller's list, which must outlive it. A single dash passes, so "-5" can be a
    // value.
    return &args[++at];
}

const std::string* CommandLine::Text(std::string_view what) {
    const std::string* text = Value();
    if (text && text->empty()) {
        Fail(Option() + " needs " + std::string(what) + ", not an empty text");
        return nullptr;
    }
    return text;
}

std::optional<double> CommandLine::Number(double low, double high, std::string_view unit) {
    const std::string* text = Value();
    if (!text) return std::nullopt;
    double value = 0;
    const auto [end, status] = std::from_chars(text->data(), text->data() + text->size(), value);
    // "nan" and "inf" parse; a run they time would never end, or end at once and call it success.
    if (status != std::errc() || end != text->data() + text->size() || !std::isfinite(value) || value < low || value > high) {
        Refuse((unit.empty() ? "a number " : "a number of " + std::string(unit) + " ") + Range(low, high), *text);
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> CommandLine::Whole(int64_t low, int64_t high) {
    const std::string* text = Value();
    if (!text) return std::nullopt;
    int64_t value = 0;
    if (!ParseWholeNumber(*text, low, high, value)) {
        Refuse("a whole number from " + std::to_string(low) + " to " + std::to_string(high), *text);
        return std::nullopt;
    }
    return value;
}

const std::string* CommandLine::OneOf(std::initializer_list<std::string_view> names) {
    const std::string* text = Value();
    if (!text) return nullptr;
    for (std::string_view name : names) {
        if (*text == name) return text;
    }
    std::string wants;
    for (size_t i = 0; i < names.size(); ++i) {
        // Three names read "a, b or c", two read "a or b".
        if (i > 0) wants += i + 1 == names.size() ? " or " : ", ";
        wants += names.begin()[i];
    }
    Refuse(wants, *text);
    return nullptr;
}

void CommandLine::Refuse(std::string_view wants, std::string_view given) {
    Fail(Option() + " needs " + std::string(wants) + ", not \"" + std::string(given) + "\"");
}

void CommandLine::Fail(std::string line) {
    // The first refusal stays; later ones are dropped.
    if (error.empty()) error = std::move(line);
}

} // namespace ng
