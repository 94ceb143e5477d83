#pragma once
// Maps keyed by name and searched with a string_view (std::less<> as the comparator): a
// name already there is found, not copied into a new string, so values set every frame
// allocate nothing.

#include <string>
#include <string_view>

namespace ng {

template <typename Map, typename Value>
void SetByName(Map& map, std::string_view name, Value value) {
    const auto it = map.find(name);
    if (it != map.end()) {
        it->second = value;
    } else {
        map.emplace(std::string(name), value);
    }
}

} // namespace ng
