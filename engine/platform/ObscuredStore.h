#pragma once
// Values the player should not be able to edit by opening the save file: each one is
// encrypted and authenticated with the install's own key, bound to its key name and type,
// so an edited value, or one copied over from another key, reads as the caller's default.

#include "engine/platform/Database.h"
#include "engine/platform/ObscuredKey.h"
#include "engine/platform/Statement.h"

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class ObscuredStore {
public:
    // The database must outlive the store. The key file is read (or made) on first use.
    ObscuredStore(const Database& database, std::filesystem::path keyFile);

    // A value that fails its check logs a "tampered" warning once (until the key is
    // written again) and reads as the default. Asking for the other type than the one
    // stored also reads as the default, without a warning.
    int GetInt(std::string_view key, int defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    // True for any stored entry, including one that no longer passes its check.
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);

    // True when the key holds an entry that fails its check (edited, cut short, copied
    // from another key). Only asks: nothing is logged.
    bool IsTampered(std::string_view key);
    // Copies a tampered entry, exactly as stored, to `<key>.tampered-<UTC time>` and logs
    // one line, so that saving the key again never destroys the only copy of the evidence.
    // A genuine or missing entry is left alone.
    void KeepAside(std::string_view key);

private:
    enum class Verdict { Genuine, OtherType, Tampered, Unchecked };

    const ObscuredKey* Key();
    // Checks a stored entry against `type` (0: whichever type it claims to be) and puts
    // the plain bytes in `plain` when it is genuine. Unchecked when there is no key.
    Verdict Verify(std::span<const unsigned char> stored, std::string_view key, unsigned char type,
                   std::vector<unsigned char>& plain);
    // The stored value's plain bytes if the key holds that type and the value is genuine.
    std::optional<std::vector<unsigned char>> Read(std::string_view key, unsigned char type);
    void Write(std::string_view key, unsigned char type, std::span<const unsigned char> plain);
    void ReportTampered(std::string_view key);

    std::filesystem::path keyFile;
    std::optional<ObscuredKey> key;
    bool keyLoaded = false;
    std::set<std::string, std::less<>> reported;

    Statement read;
    Statement write;
    Statement remove;
    Statement copy;
};

} // namespace ng
