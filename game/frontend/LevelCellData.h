#pragma once
// One cell of the level selection's strips, as the scene sets it: its picture, its place
// in the strip, its content name (see ContentUnlocks), the term naming it on its picture,
// and which strip it belongs to. Its texts point at the scene's fixed tables.

#include "game/core/Enums.h"

#include <string_view>

namespace ng {

struct LevelCellData {
    std::string_view sprite;             // the picture by name; empty: none
    int elemId = 0;                      // its index in the strip
    std::string_view elemName;           // content name
    std::string_view elemTranslationKey; // the term written on its picture; empty: none
    ContentType contentType = ContentType::Level;
};

} // namespace ng
