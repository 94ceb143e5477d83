#pragma once
// The game's own wrapper over the preference store. Only its bool pair reaches the store;
// the rest of it answers as if nothing were stored and ignores writes, and callers that
// went through it rely on exactly that (their defaults are what they read).

#include <string_view>

namespace ng {

class PlayerPrefz {
public:
    // True only when the stored integer is exactly 1 (a stored 2 reads as false).
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    static int GetInt(std::string_view /*key*/, int defaultValue) { return defaultValue; }
    static float GetFloat(std::string_view /*key*/, float defaultValue) { return defaultValue; }
    static std::string_view GetString(std::string_view /*key*/, std::string_view defaultValue) { return defaultValue; }
    static void SetInt(std::string_view /*key*/, int /*value*/) {}
    static void SetFloat(std::string_view /*key*/, float /*value*/) {}
    static void SetString(std::string_view /*key*/, std::string_view /*value*/) {}
    static void DeleteKey(std::string_view /*key*/) {}
    static void DeleteAll() {}
    static void Save() {}
    static bool HasKey(std::string_view /*key*/) { return true; }
};

} // namespace ng
