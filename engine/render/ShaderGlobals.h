#pragma once
// Values every shader can read ("_FalloffFactor", "_DesaturationLevel"...), set by game
// code and read by the renderer each frame.

#include "engine/render/Color.h"

#include <string_view>

namespace ng {

class ShaderGlobals {
public:
    static void SetFloat(std::string_view name, float value);
    static float GetFloat(std::string_view name, float fallback = 0);
    static void SetColor(std::string_view name, Color value);
    static Color GetColor(std::string_view name, Color fallback = Color::Black());
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static void Clear();
};

} // namespace ng
