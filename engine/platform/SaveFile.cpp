/*
 * Stores small typed values as checksummed files. A write encodes its values into a payload, then
 * Write wraps it in a header and checksum and hands the bytes to durable::ReplaceWhole. A read
 * goes through LoadPayload, which returns the payload only when magic, version, length, checksum
 * and kind all agree; the reader then decodes it and insists that the entries use up every byte. A
 * file that fails one of these checks goes to SetAside and reads as nothing. No value is kept in
 * memory between calls.
 */
#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FailureLog.h"
#include "engine/platform/FileStamp.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace ng {
namespace {

constexpr unsigned char Magic[4] = {'N', 'G', 'S', 'F'};
// LoadPayload accepts this exact number only, so raising it makes files already saved under the
// old one go aside unless reading learns both.
constexpr uint16_t FormatVersion = 1;
// 4 bytes of magic, 2 of version, 2 of kind and 4 of payload length. It has to match what Write
// emits and LoadPayload decodes.
constexpr size_t HeaderSize = 12;
constexpr size_t ChecksumSize = crypto_generichash_BYTES;
// 65536 - 12 - 32 leaves 65492 bytes.
constexpr size_t PayloadLimit = SaveFile::FileLimit - HeaderSize - ChecksumSize;

// These numbers are stored in the files, so an existing one must not be changed or given to
// another kind.
enum class Kind : uint16_t { Bools = 1, Int = 2, Ints = 3, Texts = 4 };

// Takes the raw number because a file may hold one outside the enum; such a number matches no case
// and reaches the last return.
std::string KindName(uint16_t kind) {
    switch (static_cast<Kind>(kind)) {
    case Kind::Bools: return "a list of bools";
    case Kind::Int: return "an int";
    case Kind::Ints: return "a list of ints";
    case Kind::Texts: return "a list of texts";
    }
    return "an unknown kind (" + std::to_string(kind) + ")";
}

// `out` needs room for ChecksumSize bytes. No key goes in, so the same bytes give the same sum on
// another machine.
void Checksum(std::span<const unsigned char> bytes, unsigned char* out) {
    // sodium_init only picks the fastest code for this processor; the hash is the same without it.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    crypto_generichash(out, ChecksumSize, bytes.data(), bytes.size(), nullptr, 0);
}

// Little-endian on purpose, so a save copied to another machine still reads.
class Encoder {
public:
    void U16(uint16_t value) { Unsigned(value, 2); }
    void U32(uint32_t value) { Unsigned(value, 4); }
    // The cast keeps the bit pattern: -1 is stored as FF FF FF FF, and Decoder::I32 turns it back
    // into -1.
    void I32(int32_t value) { Unsigned(static_cast<uint32_t>(value), 4); }
    void Byte(unsigned char value) { bytes.push_back(value); }
    // Adds no length of its own; a reader can find the end only if the caller wrote the size
    // first, as WriteTexts does.
    void Bytes(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    size_t Size() const { return bytes.size(); }
    // Empties the encoder, so whoever needs Size() has to ask before this, as Write does.
    std::vector<unsigned char> Take() { return std::move(bytes); }

private:
    // Lowest byte first: 258 is 0x0102 and goes out as 02 01.
    void Unsigned(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
    std::vector<unsigned char> bytes;
};

// Every read is checked against the end; past it, reads give zero and Ok() turns false.
class Decoder {
public:
    // Holds a view, not a copy, so the bytes must outlive the decoder.
    explicit Decoder(std::span<const unsigned char> bytes) : bytes(bytes) {}
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return Unsigned(4); }
    int32_t I32() { return static_cast<int32_t>(Unsigned(4)); }
    unsigned char Byte() { return static_cast<unsigned char>(Unsigned(1)); }
    std::string Text(size_t size) {
        if (!Has(size)) return {};
        std::string text(reinterpret_cast<const char*>(bytes.data() + at), size);
        at += size;
        return text;
    }
    bool Ok() const { return ok; }
    // Also false after a failed read, so this one test catches a payload that is too short and one
    // with bytes left over.
    bool AtEnd() const { return ok && at == bytes.size(); }

private:
    // `at` never passes the end, so the subtraction cannot wrap, while at + size could. A failure
    // sticks: a smaller read that would still fit fails too, so nothing is decoded from the wrong
    // offset.
    bool Has(size_t size) {
        if (ok && bytes.size() - at >= size) return true;
        ok = false;
        return false;
    }
    uint32_t Unsigned(int count) {
        if (!Has(static_cast<size_t>(count))) return 0;
        uint32_t value = 0;
        // Without the cast the byte would be promoted to int, where a shift by 24 can reach the
        // sign bit.
        for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(bytes[at++]) << (8 * i);
        return value;
    }
    std::span<const unsigned char> bytes;
    size_t at = 0;
    bool ok = true;
};

// The constant false lets a caller log and fail in one return statement.
bool Refuse(const std::filesystem::path& file, const std::string& why) {
    Log::Error("save file " + file.string() + " not written: " + why);
    return false;
}

bool Write(const std::filesystem::path& file, Kind kind, Encoder payload) {
    // Only a list of texts can get this large: 4096 ints take 4 + 4 * 4096 = 16388 bytes, but 254
    // texts of 256 bytes take 4 + 254 * 258 = 65536, over the 65492 allowed.
    if (payload.Size() > PayloadLimit) {
        return Refuse(file, std::to_string(HeaderSize + payload.Size() + ChecksumSize) + " bytes is over the " +
                                std::to_string(SaveFile::FileLimit) + "-byte limit");
    }
    Encoder whole;
    for (unsigned char c : Magic) whole.Byte(c);
    whole.U16(FormatVersion);
    whole.U16(static_cast<uint16_t>(kind));
    whole.U32(static_cast<uint32_t>(payload.Size()));
    std::vector<unsigned char> bytes = whole.Take();
    std::vector<unsigned char> body = payload.Take();
    bytes.insert(bytes.end(), body.begin(), body.end());
    // Room for the checksum is made before any pointer is taken, since growing the vector may move
    // it. The sum covers header and payload but not its own bytes.
    bytes.resize(bytes.size() + ChecksumSize);
    Checksum({bytes.data(), bytes.size() - ChecksumSize}, bytes.data() + bytes.size() - ChecksumSize);

    std::string error;
    if (!durable::ReplaceWhole(file, bytes, error)) {
        // A folder that turned read-only or a full disk fails every save the same way; one
        // line per file and reason says it, the rest of the session's saves fail quietly.
        static FailureLog diskFailures;
        diskFailures.Report(file.string() + ": " + error, "save file " + file.string() + " not written: " + error);
        return false;
    }
    return true;
}

// True means refused, the opposite sense of Refuse. Exactly EntryLimit entries still pass.
bool RefuseCount(const std::filesystem::path& file, size_t count) {
    if (count <= SaveFile::EntryLimit) return false;
    Refuse(file, std::to_string(count) + " entries is over the " + std::to_string(SaveFile::EntryLimit) + "-entry limit");
    return true;
}

// A file that cannot be what we wrote: moved aside so nothing overwrites it, and reported.
void SetAside(const std::filesystem::path& file, const std::string& problem) {
    std::string error;
    auto aside = durable::MoveAside(file, ".damaged-" + UtcFileStamp(), error);
    if (aside) {
        Log::Warning("save file " + file.string() + " " + problem + "; kept it as " + aside->string() +
                     " and using the defaults");
    } else {
        Log::Warning("save file " + file.string() + " " + problem + " and could not be moved aside (" + error +
                     "); using the defaults");
    }
}

// The payload of `file` when it is a whole, genuine save file of `kind`.
std::optional<std::vector<unsigned char>> LoadPayload(const std::filesystem::path& file, Kind kind) {
    durable::ReadResult read = durable::ReadBounded(file, SaveFile::FileLimit);
    switch (read.outcome) {
    case durable::ReadOutcome::Read: break;
    // A file that was never saved is an ordinary case, so nothing is logged here.
    case durable::ReadOutcome::Missing: return std::nullopt;
    case durable::ReadOutcome::NotRegular:
        SetAside(file, "is " + read.detail + ", not a regular file");
        return std::nullopt;
    case durable::ReadOutcome::TooLarge:
        SetAside(file, "is over the " + std::to_string(SaveFile::FileLimit) + "-byte limit (" + read.detail + ")");
        return std::nullopt;
    case durable::ReadOutcome::Unreadable:
        // Not damaged, only out of reach (permissions): left where it is for the player to fix.
        Log::Warning("save file " + file.string() + " cannot be read (" + read.detail + "); using the defaults");
        return std::nullopt;
    }

    const std::vector<unsigned char>& bytes = read.bytes;
    const size_t size = bytes.size();
    // Compares only the bytes there are, so a file cut down to "NG" is reported as truncated, not
    // foreign. An empty file skips this and fails the next check.
    if (size > 0 && std::memcmp(bytes.data(), Magic, std::min(size, sizeof Magic)) != 0) {
        SetAside(file, "is not a Nightglass save file");
        return std::nullopt;
    }
    if (size < HeaderSize) {
        SetAside(file, "is truncated (" + std::to_string(size) + " bytes, shorter than its header)");
        return std::nullopt;
    }
    // The size check above guarantees these eight bytes, so Ok() need not be asked.
    Decoder header({bytes.data() + sizeof Magic, HeaderSize - sizeof Magic});
    const uint16_t version = header.U16();
    const uint16_t storedKind = header.U16();
    const uint32_t payloadSize = header.U32();
    // Comes before the length checks, because another version may arrange what follows
    // differently.
    if (version != FormatVersion) {
        SetAside(file, "has format version " + std::to_string(version) + ", which this build cannot read");
        return std::nullopt;
    }
    // Summed in 64 bits because the length comes from the file: 4294967295 + 44 would wrap to a
    // small number in 32. A saved int gives 12 + 4 + 32 = 48.
    const uint64_t expected = uint64_t{HeaderSize} + payloadSize + ChecksumSize;
    if (size < expected) {
        SetAside(file, "is truncated (" + std::to_string(size) + " of " + std::to_string(expected) + " bytes)");
        return std::nullopt;
    }
    if (size > expected) {
        SetAside(file, "is damaged (" + std::to_string(size - expected) + " bytes after its end)");
        return std::nullopt;
    }
    unsigned char sum[ChecksumSize];
    Checksum({bytes.data(), size - ChecksumSize}, sum);
    if (sodium_memcmp(sum, bytes.data() + size - ChecksumSize, ChecksumSize) != 0) {
        SetAside(file, "is damaged (its checksum does not match)");
        return std::nullopt;
    }
    // The checksum has already matched, so a difference here means an intact file asked for as the
    // wrong type. It is moved aside all the same, so a name has to keep one kind.
    if (storedKind != static_cast<uint16_t>(kind)) {
        SetAside(file, "holds " + KindName(storedKind) + ", not " + KindName(static_cast<uint16_t>(kind)));
        return std::nullopt;
    }
    return std::vector<unsigned char>(bytes.begin() + HeaderSize, bytes.end() - ChecksumSize);
}

// Reads a list's entry count, refusing one over the limit; nothing when refused.
std::optional<uint32_t> Count(const std::filesystem::path& file, Decoder& decoder) {
    const uint32_t count = decoder.U32();
    if (!decoder.Ok()) {
        SetAside(file, "is damaged (no entry count)");
        return std::nullopt;
    }
    // Callers reserve memory for this many entries, so the limit has to hold before they see the
    // count.
    if (count > SaveFile::EntryLimit) {
        SetAside(file, "holds " + std::to_string(count) + " entries, over the " + std::to_string(SaveFile::EntryLimit) +
                           "-entry limit");
        return std::nullopt;
    }
    return count;
}

// Each reader calls this after its last read and before returning a value, because the decoding
// loops end quietly when the payload runs out.
bool Finished(const std::filesystem::path& file, const Decoder& decoder) {
    if (decoder.AtEnd()) return true;
    SetAside(file, "is damaged (its entries do not fill it exactly)");
    return false;
}

} // namespace

std::filesystem::path SaveFile::PathFor(std::string_view name) { return DataFolder::Get() / name; }

bool SaveFile::WriteBools(const std::filesystem::path& file, const std::vector<bool>& values) {
    if (RefuseCount(file, values.size())) return false;
    Encoder payload;
    // The list {true, false} becomes 02 00 00 00 01 00, which makes a file of 50 bytes.
    payload.U32(static_cast<uint32_t>(values.size()));
    for (bool value : values) payload.Byte(value ? 1 : 0);
    return Write(file, Kind::Bools, std::move(payload));
}

std::optional<std::vector<bool>> SaveFile::ReadBools(const std::filesystem::path& file) {
    auto payload = LoadPayload(file, Kind::Bools);
    if (!payload) return std::nullopt;
    Decoder decoder(*payload);
    auto count = Count(file, decoder);
    if (!count) return std::nullopt;
    std::vector<bool> values;
    values.reserve(*count);
    // A read past the end gives 0 and adds one false entry before the loop stops; Finished then
    // refuses the whole list.
    for (uint32_t i = 0; i < *count && decoder.Ok(); ++i) {
        const unsigned char value = decoder.Byte();
        if (value > 1) {
            SetAside(file, "is damaged (entry " + std::to_string(i) + " is neither true nor false)");
            return std::nullopt;
        }
        values.push_back(value == 1);
    }
    if (!Finished(file, decoder)) return std::nullopt;
    return values;
}

bool SaveFile::WriteInt(const std::filesystem::path& file, int32_t value) {
    Encoder payload;
    payload.I32(value);
    return Write(file, Kind::Int, std::move(payload));
}

std::optional<int32_t> SaveFile::ReadInt(const std::filesystem::path& file) {
    auto payload = LoadPayload(file, Kind::Int);
    if (!payload) return std::nullopt;
    Decoder decoder(*payload);
    // A payload under four bytes gives 0 here, and only Finished tells that from a stored 0.
    const int32_t value = decoder.I32();
    if (!Finished(file, decoder)) return std::nullopt;
    return value;
}

bool SaveFile::WriteInts(const std::filesystem::path& file, const std::vector<int32_t>& values) {
    if (RefuseCount(file, values.size())) return false;
    Encoder payload;
    payload.U32(static_cast<uint32_t>(values.size()));
    for (int32_t value : values) payload.I32(value);
    return Write(file, Kind::Ints, std::move(payload));
}

std::optional<std::vector<int32_t>> SaveFile::ReadInts(const std::filesystem::path& file) {
    auto payload = LoadPayload(file, Kind::Ints);
    if (!payload) return std::nullopt;
    Decoder decoder(*payload);
    auto count = Count(file, decoder);
    if (!count) return std::nullopt;
    std::vector<int32_t> values;
    values.reserve(*count);
    // With a count of 3 and only 8 bytes of entries, the third read fails, the loop ends and
    // Finished refuses the file.
    for (uint32_t i = 0; i < *count && decoder.Ok(); ++i) values.push_back(decoder.I32());
    if (!Finished(file, decoder)) return std::nullopt;
    return values;
}

bool SaveFile::WriteTexts(const std::filesystem::path& file, const std::vector<std::string>& values) {
    if (RefuseCount(file, values.size())) return false;
    Encoder payload;
    payload.U32(static_cast<uint32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        // Checked before the length is narrowed to 16 bits. One text that is too long refuses the
        // whole list, and nothing has reached the disk yet.
        if (values[i].size() > TextLimit) {
            return Refuse(file, "text " + std::to_string(i) + " is " + std::to_string(values[i].size()) +
                                    " bytes, over the " + std::to_string(TextLimit) + "-byte limit");
        }
        // The length goes first, so a text may hold any byte, zero included: "ab" is stored as 02
        // 00 61 62.
        payload.U16(static_cast<uint16_t>(values[i].size()));
        payload.Bytes(values[i]);
    }
    return Write(file, Kind::Texts, std::move(payload));
}

std::optional<std::vector<std::string>> SaveFile::ReadTexts(const std::filesystem::path& file) {
    auto payload = LoadPayload(file, Kind::Texts);
    if (!payload) return std::nullopt;
    Decoder decoder(*payload);
    auto count = Count(file, decoder);
    if (!count) return std::nullopt;
    std::vector<std::string> values;
    values.reserve(*count);
    for (uint32_t i = 0; i < *count && decoder.Ok(); ++i) {
        const uint16_t size = decoder.U16();
        // A length cut off by the end of the payload reads as 0 and passes here; Finished catches
        // it.
        if (size > TextLimit) {
            SetAside(file, "holds a text of " + std::to_string(size) + " bytes, over the " + std::to_string(TextLimit) +
                               "-byte limit");
            return std::nullopt;
        }
        values.push_back(decoder.Text(size));
    }
    if (!Finished(file, decoder)) return std::nullopt;
    return values;
}

} // namespace ng
