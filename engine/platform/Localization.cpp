#include "engine/platform/Localization.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/LocalizationLimits.h"
#include "engine/platform/TermTableReader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace ng {
namespace {

struct TermHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using TermTable = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;

struct LocalizationState {
    std::string language{Localization::FallbackLanguage};
    std::map<std::string, TermTable, std::less<>> tables;
    std::set<std::string, std::less<>> reportedTerms;
};

LocalizationState& State() {
    static LocalizationState state;
    return state;
}

// The code becomes part of a file path, so anything but letters, digits, '-' and '_' is
// refused rather than allowed to reach outside the localization folder.
bool IsValidCode(std::string_view code) {
    if (code.empty()) return false;
    for (char c : code) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

// Adds the terms of one file to `table`; false when the file cannot be read as a table.
bool MergeFile(const std::filesystem::path& file, TermTable& table) {
    durable::ReadResult read = durable::ReadBounded(file, LocalizationLimits::MaxFileBytes);
    if (read.outcome == durable::ReadOutcome::Missing) return false;
    if (read.outcome != durable::ReadOutcome::Read) {
        const std::string why = read.outcome == durable::ReadOutcome::TooLarge
                                    ? read.detail + "; the limit is " + std::to_string(LocalizationLimits::MaxFileBytes) + " bytes"
                                : read.outcome == durable::ReadOutcome::NotRegular ? read.detail + ", not a regular file"
                                                                                     : "unreadable (" + read.detail + ")";
        Log::Error("localization: " + file.string() + " is " + why + "; ignoring it");
        return false;
    }
    const std::string source = file.string();
    TermTableRead terms = ReadTermTable(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), source);
    if (!terms.usable) return false;
    table.reserve(std::min(table.size() + terms.entries.size(), LocalizationLimits::MaxEntries));
    for (TermEntry& entry : terms.entries) {
        if (table.size() >= LocalizationLimits::MaxEntries) {
            Log::Warning("localization: " + source + ":" + std::to_string(entry.line) + ": the language already has " +
                         std::to_string(LocalizationLimits::MaxEntries) + " terms, the limit; the rest of the file is ignored");
            break;
        }
        const size_t line = entry.line;
        if (!table.try_emplace(std::move(entry.term), std::move(entry.text)).second) { // leaves the term when it is taken
            Log::Warning("localization: " + source + ":" + std::to_string(line) + ": term '" + entry.term + "' is given twice; keeping the first");
        }
    }
    return true;
}

// A language's table is `<code>.json` and every `<code>/*.json` beside it, in name order,
// so each screen can keep its words in a file of its own.
TermTable LoadTable(std::string_view code) {
    TermTable table;
    if (!IsValidCode(code)) {
        Log::Error("localization: '" + std::string(code) + "' is not a language code");
        return table;
    }
    const std::filesystem::path folder = ContentFolder::Get() / "localization";
    bool found = MergeFile(folder / (std::string(code) + ".json"), table);
    std::error_code error;
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(folder / std::string(code), error)) {
        if (entry.path().extension() == ".json") parts.push_back(entry.path());
    }
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) found = MergeFile(part, table) || found;
    if (!found) {
        // Only the fallback table is required; another language may simply not be shipped.
        std::string message = "localization: no table for '" + std::string(code) + "' in " + folder.string();
        if (code == Localization::FallbackLanguage) Log::Error(message);
        else Log::Warning(message + "; using English");
    }
    return table;
}

const TermTable& Table(std::string_view code) {
    auto& tables = State().tables;
    auto found = tables.find(code);
    if (found == tables.end()) found = tables.emplace(std::string(code), LoadTable(code)).first;
    return found->second;
}

const std::string* Find(const TermTable& table, std::string_view term) {
    auto found = table.find(term);
    return found == table.end() ? nullptr : &found->second;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lowered(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// The words of a term key: split at '_', '-', '.' and spaces, where a lower-case letter
// meets a capital ("YouCan"), where a run of capitals meets a capitalised word
// ("GDPRConsent") and where letters meet digits ("code_1", "Permission2b" keeps "2b").
std::vector<std::string_view> KeyWords(std::string_view key) {
    std::vector<std::string_view> words;
    size_t start = 0;
    const auto cut = [&](size_t end) {
        if (end > start) words.push_back(key.substr(start, end - start));
        start = end;
    };
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '_' || c == '-' || c == '.' || c == ' ') {
            cut(i);
            start = i + 1;
            continue;
        }
        if (i == start) continue;
        const char before = key[i - 1];
        const bool next = i + 1 < key.size();
        if ((IsLower(before) && IsUpper(c)) || (!IsDigit(before) && IsDigit(c)) ||
            (IsUpper(before) && IsUpper(c) && next && IsLower(key[i + 1]))) {
            cut(i);
        }
    }
    cut(key.size());
    return words;
}

bool AllCapitals(std::string_view word) {
    bool letters = false;
    for (char c : word) {
        if (IsLower(c)) return false;
        letters = letters || IsUpper(c);
    }
    return letters;
}

// What a term missing from every table shows: its key as a sentence, so the player reads
// words rather than an identifier ("YouCanUnlockNewFeatures" -> "You can unlock new
// features"). A closing "_short" or "_long" names the variant of a text, not its words,
// and is dropped ("SUITCASE_short" -> "Suitcase"). Capitals are kept for short acronyms
// inside a mixed-case key ("OpenHUD" -> "Open HUD"); a key written all in capitals is
// lowered throughout.
std::string ReadableKey(std::string_view key) {
    std::vector<std::string_view> words = KeyWords(key);
    if (words.size() > 1 && (words.back() == "short" || words.back() == "long")) words.pop_back();
    const bool shouting = std::all_of(words.begin(), words.end(), [](std::string_view word) {
        return AllCapitals(word) || std::all_of(word.begin(), word.end(), IsDigit);
    });
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += ' ';
        const bool acronym = !shouting && AllCapitals(word) && word.size() <= 4;
        for (char c : word) text += acronym ? c : Lowered(c);
    }
    if (text.empty()) return std::string(key); // nothing but separators: nothing better to show
    if (IsLower(text[0])) text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

void Localization::SetLanguage(std::string code) { State().language = std::move(code); }

const std::string& Localization::Language() { return State().language; }

std::string Localization::Get(std::string_view term) {
    LocalizationState& state = State();
    if (const std::string* text = Find(Table(state.language), term)) return *text;
    if (state.language != FallbackLanguage) {
        if (const std::string* text = Find(Table(FallbackLanguage), term)) return *text;
    }
    if (state.reportedTerms.find(term) == state.reportedTerms.end()) {
        state.reportedTerms.emplace(term);
        Log::Warning("localization: unknown term '" + std::string(term) + "'");
    }
    return ReadableKey(term);
}

bool Localization::Has(std::string_view term) {
    const LocalizationState& state = State();
    return Find(Table(state.language), term) || (state.language != FallbackLanguage && Find(Table(FallbackLanguage), term));
}

std::string Localization::Format(std::string_view term, const std::vector<TextParam>& params) {
    std::string text = Get(term);
    std::string result;
    result.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('{', at);
        size_t close = open == std::string::npos ? std::string::npos : text.find('}', open + 1);
        if (close == std::string::npos) break;
        open = text.rfind('{', close);  // "{a {time}" holds the placeholder "{time}"
        result.append(text, at, open - at);
        std::string_view name(text.data() + open + 1, close - open - 1);
        const TextParam* param = nullptr;
        for (const TextParam& candidate : params) {
            if (candidate.name == name) {
                param = &candidate;
                break;
            }
        }
        // Values are inserted as they are, never scanned again: a player name holding
        // "{time}" must not be expanded.
        if (param) result += param->value;
        else result.append(text, open, close - open + 1);
        at = close + 1;
    }
    result.append(text, at, std::string::npos);
    return result;
}

void Localization::Reload() {
    State().tables.clear();
    State().reportedTerms.clear();
}

} // namespace ng
