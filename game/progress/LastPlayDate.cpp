#include "game/progress/LastPlayDate.h"

#include <array>
#include <charconv>

namespace ng {

namespace {

// Three unsigned numbers split by `separator`, nothing else around them.
std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator) {
    std::array<int, 3> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != separator) return std::nullopt;
            ++at;
        }
        // Short dates carry at most four digits a field; a sign or a space is no date.
        const char* start = at;
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc() || next == start || next - start > 4 || *start == '-' || *start == '+') return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return numbers;
}

// The date only when it is a real one: the ISO reader knows the calendar.
std::optional<CivilDate> Checked(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const CivilDate date{year, month, day};
    const std::optional<CivilDate> real = CivilDate::FromIso(date.ToIso());
    if (!real || *real != date) return std::nullopt;
    return date;
}

} // namespace

std::optional<CivilDate> LastPlayDate::Parse(std::string_view text) {
    if (std::optional<CivilDate> iso = CivilDate::FromIso(text)) return iso;
    if (const auto us = ThreeNumbers(text, '/')) return Checked((*us)[2], (*us)[0], (*us)[1]);
    if (const auto dotted = ThreeNumbers(text, '.')) return Checked((*dotted)[2], (*dotted)[1], (*dotted)[0]);
    return std::nullopt;
}

} // namespace ng
