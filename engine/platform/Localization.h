#pragma once
// Player-facing text by term, from content/localization/<language>.json and the files of
// content/localization/<language>/ (flat objects of
// term to text). A term missing from the chosen language falls back to English; one
// missing everywhere is logged once and shows as its key turned into words
// ("YouCanUnlockNewFeatures" -> "You can unlock new features"), never the raw key.
// Each file is read within LocalizationLimits.h: a bad line is refused with the file and
// the line, and reads as a missing term. Main-thread only, like the UI that shows the text.

#include <string>
#include <string_view>
#include <vector>

namespace ng {

struct TextParam {
    std::string name;
    std::string value;
};

class Localization {
public:
    static constexpr std::string_view FallbackLanguage = "en";

    // A language code such as "en" or "pt-BR". Its table loads on the next lookup.
    static void SetLanguage(std::string code);
    static const std::string& Language();

    static std::string Get(std::string_view term);
    // Whether the chosen language or English has a text for `term` (nothing is logged).
    static bool Has(std::string_view term);
    // Get() with each `{name}` replaced by its parameter's value. Placeholders without a
    // parameter are left as they are, so a missing value shows up in testing.
    static std::string Format(std::string_view term, const std::vector<TextParam>& params);

    // Drops the loaded tables and the record of reported terms (tests, content reload).
    static void Reload();
};

} // namespace ng
