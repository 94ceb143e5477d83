#include "engine/platform/TermTableReader.h"

#include "engine/core/Log.h"
#include "engine/platform/LocalizationLimits.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <set>

namespace ng {
namespace {

namespace limits = LocalizationLimits;

// Walks the text for the JSON parser and counts the lines it has stepped past, so the
// table knows on which line each term's text ends.
class LineCountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    LineCountingIterator(const char* at, size_t* line) : at(at), line(line) {}
    reference operator*() const { return *at; }
    LineCountingIterator& operator++() {
        if (*at == '\n') ++*line;
        ++at;
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
    bool operator!=(const LineCountingIterator& other) const { return at != other.at; }

private:
    const char* at;
    size_t* line;
};

// Refusals of one file: logged one by one up to the limit, then counted.
class Refusals {
public:
    explicit Refusals(std::string_view source) : source(source) {}
    void Refuse(size_t line, std::string_view why) {
        if (++count <= limits::MaxReportedLines) {
            Log::Warning("localization: " + std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
        }
    }
    size_t Count() const { return count; }
    void Summarise() const {
        if (count <= limits::MaxReportedLines) return;
        Log::Warning("localization: " + std::string(source) + ": " + std::to_string(count - limits::MaxReportedLines) +
                     " more lines refused");
    }

private:
    std::string_view source;
    size_t count = 0;
};

// The parser's events for a flat object: a text at the top level becomes an entry unless
// its key or its text sits on a refused line; any other value there is refused.
class FlatTableHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    FlatTableHandler(const size_t& line, const std::set<size_t>& badLines, Refusals& refusals, std::vector<TermEntry>& entries)
        : line(line), badLines(badLines), refusals(refusals), entries(entries) {}

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t) override { return Other(); }
    bool number_unsigned(number_unsigned_t) override { return Other(); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool string(string_t& text) override {
        if (depth == 0) notObject = true;
        if (depth != 1) return true;
        if (badLines.count(keyLine) || badLines.count(line)) return true; // refused as its line was
        if (term.empty() || term.size() > limits::MaxTermBytes) {
            refusals.Refuse(line, "a term is 1 to " + std::to_string(limits::MaxTermBytes) + " bytes, not " + std::to_string(term.size()) +
                                      "; ignored");
            return true;
        }
        entries.push_back({std::move(term), std::move(text), line});
        return true;
    }
    bool start_object(std::size_t) override {
        if (depth == 1) Other();
        ++depth;
        return true;
    }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth == 0) notObject = true;
        if (depth == 1) Other();
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool key(string_t& name) override {
        if (depth == 1) {
            term = std::move(name);
            keyLine = line;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        broken = true;
        return false;
    }

    bool notObject = false;
    bool broken = false;

private:
    bool Other() {
        if (depth == 0) notObject = true;
        if (depth == 1 && !badLines.count(keyLine)) refusals.Refuse(line, "term '" + term + "' is not text; ignored");
        return true;
    }

    const size_t& line;
    const std::set<size_t>& badLines;
    Refusals& refusals;
    std::vector<TermEntry>& entries;
    int depth = 0;
    std::string term;
    size_t keyLine = 0;
};

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not a valid one.
size_t Utf8Sequence(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t size = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;      // no overlong forms
        if (lead == 0xED) high = 0x9F;     // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;     // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (at + size > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < size; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return size;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t size = Utf8Sequence(text, at);
        if (size == 0) return false;
        at += size;
    }
    return true;
}

TermTableRead ReadTermTable(std::string_view text, std::string_view source) {
    TermTableRead read;
    Refusals refusals(source);
    // Lines too long or not UTF-8 are refused before the parser sees them; their bad bytes
    // are blanked so that the entries on the other lines still parse.
    std::string checked(text);
    std::set<size_t> badLines;
    size_t lineNumber = 1;
    for (size_t start = 0; start < checked.size(); ++lineNumber) {
        size_t end = checked.find('\n', start);
        if (end == std::string::npos) end = checked.size();
        if (end - start > limits::MaxLineBytes) {
            badLines.insert(lineNumber);
            refusals.Refuse(lineNumber, "the line is " + std::to_string(end - start) + " bytes; the limit is " +
                                            std::to_string(limits::MaxLineBytes) + "; ignored");
        }
        bool invalid = false;
        for (size_t at = start; at < end;) {
            const size_t size = Utf8Sequence(std::string_view(checked).substr(0, end), at);
            if (size == 0) {
                checked[at++] = '?';
                invalid = true;
            } else {
                at += size;
            }
        }
        if (invalid && badLines.insert(lineNumber).second) refusals.Refuse(lineNumber, "not valid UTF-8; ignored");
        start = end + 1;
    }

    size_t line = 1;
    FlatTableHandler handler(line, badLines, refusals, read.entries);
    const char* begin = checked.data();
    nlohmann::json::sax_parse(LineCountingIterator(begin, &line), LineCountingIterator(begin + checked.size(), &line), &handler);
    if (handler.broken || handler.notObject) {
        Log::Error("localization: " + std::string(source) +
                   (handler.broken ? " is not valid JSON (line " + std::to_string(line) + ")" : " is not a JSON object of terms") +
                   "; ignoring it");
        read.entries.clear();
    } else {
        read.usable = true;
    }
    refusals.Summarise();
    read.refusedLines = refusals.Count();
    return read;
}

} // namespace ng
