/*
 * Shows the VK button's object only under a Russian language code and opens the page through the
 * shared fanpage link.
 */
#include "game/frontend/Vk.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "game/frontend/FacebookFanpageLink.h"

namespace ng {

bool Vk::IsRussian() {
    const std::string& code = Localization::Language();
    // The separator is required, so a longer code such as "rus" does not match.
    return code == "ru" || code.starts_with("ru-") || code.starts_with("ru_");
}

void Vk::OnEnable() {
    if (!IsRussian()) gameObject().SetActive(false);
}

void Vk::OpenFanpage() { FacebookFanpageLink::Open("Menu - VK", address); }

} // namespace ng
