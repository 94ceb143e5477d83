#pragma once
// Opens the game's page on Facebook from the menu's button.

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace ng {

class FacebookFanpageLink : public Component {
public:
    static constexpr std::string_view DefaultAddress = "https://www.facebook.com/nightglassgame";

    std::string facebookAddress{DefaultAddress};

    // Bound to the button: "Menu - Facebook", then the page.
    void OpenFanpage();
    // Sends `event` and opens `address`; an empty address is logged and opens nothing.
    static void Open(std::string_view event, std::string_view address);
};

} // namespace ng
