/*
 * Stores the shader values in three separate process-wide tables: floats, colours and keywords. A
 * name may therefore be in several at once without clashing. Getters return the caller's fallback
 * for a name not set and don't add it, so each reader chooses its own default.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/core/NameMap.h"

#include <map>
#include <set>
#include <string>

namespace ng {

namespace {
struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::set<std::string, std::less<>> keywords;
};
// Built on first use, so it is ready even for a call made while other statics are being
// initialised.
Globals& State() {
    static Globals globals;
    return globals;
}
} // namespace

void ShaderGlobals::SetFloat(std::string_view name, float value) { SetByName(State().floats, name, value); }

float ShaderGlobals::GetFloat(std::string_view name, float fallback) {
    const auto it = State().floats.find(name);
    return it == State().floats.end() ? fallback : it->second;
}

void ShaderGlobals::SetColor(std::string_view name, Color value) { SetByName(State().colors, name, value); }

Color ShaderGlobals::GetColor(std::string_view name, Color fallback) {
    const auto it = State().colors.find(name);
    return it == State().colors.end() ? fallback : it->second;
}

void ShaderGlobals::EnableKeyword(std::string_view keyword) {
    // Looking first avoids building a std::string for a keyword that is already on.
    if (!IsKeywordEnabled(keyword)) State().keywords.emplace(keyword);
}

void ShaderGlobals::DisableKeyword(std::string_view keyword) {
    const auto it = State().keywords.find(keyword);
    if (it != State().keywords.end()) State().keywords.erase(it);
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) { return State().keywords.find(keyword) != State().keywords.end(); }

// Empties all three tables, after which getters return fallbacks again.
void ShaderGlobals::Clear() { State() = Globals{}; }

} // namespace ng
