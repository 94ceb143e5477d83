#pragma once
// The loading screen's tip, chosen from how the previous run went: no bag found points to
// the money bags, no eye used to the eyes, few bags to the sandbox; otherwise a tip at
// random.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string_view>

namespace ng {

class Text;

class TipsManager : public Component {
public:
    static constexpr std::array<std::string_view, 4> tips{"TIP_1_Use_map", "TIP_2_Difficulty", "TIP_3_Store", "SandboxTip"};

    Handle<Text> tipLabel;

    void Start() override;

    // The term of the tip the session's last run calls for.
    static std::string_view ChooseTip();
};

} // namespace ng
