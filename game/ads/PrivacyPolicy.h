#pragma once
// A button that opens the maker's privacy-policy page in the player's browser: the
// consent window's link and the options' privacy section use it.

#include "engine/core/Component.h"

#include <string_view>

namespace ng {

class Button;

class PrivacyPolicy : public Component {
public:
    // The one address of the policy, wherever the game links to it.
    static constexpr std::string_view Address = "https://nightglass.example/privacy";

    // Puts the component on the button's object and makes a press open the page.
    static PrivacyPolicy* Attach(Button& button);

    void OpenPrivacyPolicy();
};

} // namespace ng
