#pragma once
// The release notes, newest first: each version's number on a line, its notes under it,
// a blank line between versions.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <string_view>

namespace ng {

class Text;

class WhatsNewLog : public Component {
public:
    struct Release {
        std::string_view version;
        std::string_view term; // its notes
    };
    // 5.3.40's notes were written under the term of 5.4.0, and stay there.
    static constexpr std::array<Release, 12> Releases{{
        {"5.6.0", "5_6_0"},
        {"5.5.42", "5_5_42"},
        {"5.5.28", "5_5_28"},
        {"5.5.0", "5_5_0"},
        {"5.4.1", "5_4_1"},
        {"5.3.40", "5_4_0"},
        {"5.3.17", "5_3_17"},
        {"5.3.13", "5_3_13"},
        {"5.3.12", "5_3_12"},
        {"5.3", "5_3"},
        {"5.2.49", "5_2_49"},
        {"5.2.48", "5_2_48"},
    }};

    Handle<Text> text; // none: the text on this object

    void Start() override;
    static std::string Notes();
};

} // namespace ng
