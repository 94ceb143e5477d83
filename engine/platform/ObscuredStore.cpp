/*
 * Seals integers and strings into blobs in the `obscured` table and opens them again. Setters turn
 * a value into plain bytes for Write, which encrypts them under the key from Key() and stores the
 * result; getters go through Read, which fetches the row and lets Verify judge it. The `read`
 * statement is shared by Read, HasKey and IsTampered, so each use has to end before the next
 * begins. `reported` holds the names already warned about, and a successful write or delete takes
 * a name out again.
 */
#include "engine/platform/ObscuredStore.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStamp.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>

namespace ng {
namespace {

// Stored layout: format, type, nonce, then the ciphertext with its tag. The format byte
// leaves room to change the scheme without misreading old saves.
constexpr unsigned char Format = 1;
// Neither type may be 0, which Verify takes to mean either type.
constexpr unsigned char IntType = 'i';
constexpr unsigned char TextType = 's';
constexpr size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// 2 + 24 = 26 bytes. With the 16-byte tag the smallest entry, an empty string, takes 42 bytes and
// an integer takes 46.
constexpr size_t HeaderSize = 2 + NonceSize;

// Authenticated along with the value: the format and type bytes (so flipping the type is
// caught) and the key name (so a value copied to another key is caught).
std::vector<unsigned char> AssociatedData(unsigned char type, std::string_view key) {
    std::vector<unsigned char> data;
    data.reserve(2 + key.size());
    data.push_back(Format);
    data.push_back(type);
    data.insert(data.end(), key.begin(), key.end());
    return data;
}

} // namespace

// Prepares the statements once for reuse; the key file is not touched here. `copy` has no ON
// CONFLICT clause, so it fails rather than replace an entry already under the new name.
ObscuredStore::ObscuredStore(const Database& database, std::filesystem::path keyFileIn)
    : keyFile(std::move(keyFileIn)),
      read(database.Prepare("SELECT value FROM obscured WHERE key = ?1")),
      write(database.Prepare("INSERT INTO obscured (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
      remove(database.Prepare("DELETE FROM obscured WHERE key = ?1")),
      // In SQL, so the copy keeps the value's bytes and storage class exactly as found.
      copy(database.Prepare("INSERT INTO obscured (key, value) SELECT ?2, value FROM obscured WHERE key = ?1")) {}

const ObscuredKey* ObscuredStore::Key() {
    // `keyLoaded` is kept apart from `key` so that a failed load is remembered and not tried again
    // by this store.
    if (!keyLoaded) {
        key = ObscuredKey::LoadOrCreate(keyFile);
        keyLoaded = true;
    }
    return key ? &*key : nullptr;
}

void ObscuredStore::ReportTampered(std::string_view name) {
    if (reported.find(name) != reported.end()) return;
    reported.emplace(name);
    Log::Warning("storage: obscured value '" + std::string(name) + "' was tampered with; using the default");
}

ObscuredStore::Verdict ObscuredStore::Verify(std::span<const unsigned char> stored, std::string_view name,
                                             unsigned char type, std::vector<unsigned char>& plain) {
    // The size test comes first: it guards the reads of the first two bytes and keeps the
    // subtraction below from wrapping.
    bool wellFormed = stored.size() >= HeaderSize + TagSize && stored[0] == Format &&
                      (stored[1] == IntType || stored[1] == TextType);
    // Decided before Key(), so asking for the wrong type neither needs the key file nor creates
    // it.
    if (wellFormed && type != 0 && stored[1] != type) return Verdict::OtherType;
    const ObscuredKey* secret = Key();
    // Without a key even a malformed entry is Unchecked, so a missing key never makes entries
    // count as tampered.
    if (!secret) return Verdict::Unchecked;
    if (!wellFormed) return Verdict::Tampered;
    std::vector<unsigned char> ad = AssociatedData(stored[1], name);
    // The plain text is as long as the ciphertext without its tag: a 46-byte entry gives 46 - 26 -
    // 16 = 4 bytes.
    plain.resize(stored.size() - HeaderSize - TagSize);
    unsigned long long plainSize = 0;
    int opened = crypto_aead_xchacha20poly1305_ietf_decrypt(
        plain.data(), &plainSize, nullptr, stored.data() + HeaderSize, stored.size() - HeaderSize, ad.data(), ad.size(),
        stored.data() + 2, secret->Bytes());
    if (opened != 0) {
        // No bytes are handed back from an entry whose tag did not match.
        plain.clear();
        return Verdict::Tampered;
    }
    plain.resize(static_cast<size_t>(plainSize));
    return Verdict::Genuine;
}

// A missing row, another type, no key and a failed check all come back empty; only the failed
// check is reported.
std::optional<std::vector<unsigned char>> ObscuredStore::Read(std::string_view name, unsigned char type) {
    StatementUse use(read);
    read.Bind(1, name);
    if (!read.NextRow()) return std::nullopt;
    std::vector<unsigned char> plain;
    switch (Verify(read.ColumnBlob(0), name, type, plain)) {
    case Verdict::Genuine: return plain;
    case Verdict::Tampered: ReportTampered(name); return std::nullopt;
    case Verdict::OtherType:
    case Verdict::Unchecked: return std::nullopt;
    }
    return std::nullopt;
}

// With no key nothing is written, and an entry already stored under the name stays as it was.
void ObscuredStore::Write(std::string_view name, unsigned char type, std::span<const unsigned char> plain) {
    const ObscuredKey* secret = Key();
    if (!secret) {
        Log::Error("storage: obscured value '" + std::string(name) + "' not saved: no key");
        return;
    }
    std::vector<unsigned char> stored(HeaderSize + plain.size() + TagSize);
    stored[0] = Format;
    stored[1] = type;
    // A nonce must not repeat under the same key, so each write draws a new one; 24 random bytes
    // make a repeat negligible.
    randombytes_buf(stored.data() + 2, NonceSize);
    std::vector<unsigned char> ad = AssociatedData(type, name);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(stored.data() + HeaderSize, &sealedSize, plain.data(), plain.size(),
                                               ad.data(), ad.size(), nullptr, stored.data() + 2, secret->Bytes());
    StatementUse use(write);
    write.Bind(1, name);
    write.BindBlob(2, stored);
    // Forgetting the name lets a later tampering of the new value be logged again.
    if (write.Run()) {
        auto found = reported.find(name);
        if (found != reported.end()) reported.erase(found);
    }
}

int ObscuredStore::GetInt(std::string_view name, int defaultValue) {
    auto plain = Read(name, IntType);
    if (!plain || plain->size() != 4) return defaultValue;
    uint32_t bits = 0;
    // Lowest byte first: 2C 01 00 00 gives 44 + (1 << 8) = 300. FF FF FF FF becomes -1 through
    // int32_t.
    for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>((*plain)[i]) << (8 * i);
    return static_cast<int>(static_cast<int32_t>(bits));
}

// A stored empty string is genuine and comes back empty, not as the default.
std::string ObscuredStore::GetString(std::string_view name, std::string_view defaultValue) {
    auto plain = Read(name, TextType);
    if (!plain) return std::string(defaultValue);
    return std::string(plain->begin(), plain->end());
}

void ObscuredStore::SetInt(std::string_view name, int value) {
    // Little-endian on purpose, so a save moved between machines still reads.
    uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(value));
    unsigned char plain[4];
    for (size_t i = 0; i < 4; ++i) plain[i] = static_cast<unsigned char>(bits >> (8 * i));
    Write(name, IntType, plain);
}

void ObscuredStore::SetString(std::string_view name, std::string_view value) {
    Write(name, TextType, {reinterpret_cast<const unsigned char*>(value.data()), value.size()});
}

// Looks for the row only, so it needs no key and decrypts nothing.
bool ObscuredStore::HasKey(std::string_view name) {
    StatementUse use(read);
    read.Bind(1, name);
    return read.NextRow();
}

void ObscuredStore::DeleteKey(std::string_view name) {
    StatementUse use(remove);
    remove.Bind(1, name);
    if (remove.Run()) {
        auto found = reported.find(name);
        if (found != reported.end()) reported.erase(found);
    }
}

bool ObscuredStore::IsTampered(std::string_view name) {
    StatementUse use(read);
    read.Bind(1, name);
    if (!read.NextRow()) return false;
    std::vector<unsigned char> plain;
    // Type 0 accepts an integer or a string. Unchecked counts as not tampered, so without a key
    // KeepAside copies nothing.
    return Verify(read.ColumnBlob(0), name, 0, plain) == Verdict::Tampered;
}

// Has to run before the name is saved again, since a write replaces the entry. The original row
// stays. The copy fails its check under the new name too, because the old name was authenticated
// with it.
void ObscuredStore::KeepAside(std::string_view name) {
    if (!IsTampered(name)) return;
    const std::string base = std::string(name) + ".tampered-" + UtcFileStamp();
    std::string aside = base;
    // Tries the plain name, then "-2" up to "-1000", and gives up when all of them are taken.
    for (int attempt = 2; HasKey(aside); ++attempt) {
        if (attempt > 1000) {
            Log::Warning("storage: obscured value '" + std::string(name) + "' failed its check and could not be kept aside");
            return;
        }
        aside = base + "-" + std::to_string(attempt);
    }
    StatementUse use(copy);
    copy.Bind(1, name);
    copy.Bind(2, aside);
    if (copy.Run()) {
        Log::Warning("storage: obscured value '" + std::string(name) + "' failed its check; kept it as '" + aside + "'");
    }
}

} // namespace ng
