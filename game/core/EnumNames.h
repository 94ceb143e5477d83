#pragma once
// Name tables behind ToString and Parse of the game enumerations. The names end up in
// preference keys and analytics pairs, so a number read from an old save or a bad cast
// must come out as "Unknown" rather than index past a table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ng {

inline constexpr std::string_view UnknownName = "Unknown";

// Declared for each enumeration that can be read back from its name, beside its ToString.
template <typename E>
std::optional<E> Parse(std::string_view name);

namespace detail {

// Slot i holds the name of value i; an empty slot is a number the enumeration skips.
template <std::size_t N>
using NameTable = std::array<std::string_view, N>;

template <std::size_t N>
constexpr bool AllNamed(const NameTable<N>& names) {
    for (std::string_view name : names) {
        if (name.empty()) {
            return false;
        }
    }
    return true;
}

template <typename E, std::size_t N>
constexpr std::string_view NameOf(const NameTable<N>& names, E value) {
    const auto index = static_cast<int64_t>(value);
    if (index < 0 || index >= static_cast<int64_t>(N)) {
        return UnknownName;
    }
    const std::string_view name = names[static_cast<std::size_t>(index)];
    return name.empty() ? UnknownName : name;
}

template <typename E, std::size_t N>
constexpr std::optional<E> ValueOf(const NameTable<N>& names, std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

} // namespace detail
} // namespace ng
