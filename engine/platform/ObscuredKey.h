#pragma once
// The per-install secret behind the obscured store. It is made on first use and kept in
// the data folder, never in the binary, so one player's saved values cannot be forged
// from another's copy of the game.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace ng {

class ObscuredKey {
public:
    static constexpr size_t Size = 32;

    // Reads the key file, or makes a new key and saves it (mode 0600, written whole through
    // a temporary file) when the file is missing or not a key. Empty only when no key can
    // be had at all (the crypto library failed to start, or the file exists but cannot be
    // read: replacing it would throw away the key that opens the saved values).
    static std::optional<ObscuredKey> LoadOrCreate(const std::filesystem::path& file);

    ~ObscuredKey();
    ObscuredKey(const ObscuredKey& other) = default;
    ObscuredKey& operator=(const ObscuredKey& other) = default;

    const unsigned char* Bytes() const { return bytes.data(); }

    // Starts libsodium once per process; false (logged) if it cannot start.
    static bool CryptoReady();

private:
    ObscuredKey() = default;

    std::array<unsigned char, Size> bytes{};
};

} // namespace ng
