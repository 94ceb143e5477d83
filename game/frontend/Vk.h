#pragma once
// The game's page on VK, offered to Russian-speaking players only: its object hides
// itself when enabled under any other language.

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace ng {

class Vk : public Component {
public:
    static constexpr std::string_view DefaultAddress = "https://vk.com/nightglassgame";

    std::string address{DefaultAddress};

    void OnEnable() override;
    // Bound to the button: "Menu - VK", then the page.
    void OpenFanpage();
    // Russian, by the localization's language code ("ru", "ru-RU").
    static bool IsRussian();
};

} // namespace ng
