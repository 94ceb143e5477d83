/*
 * Reports the button's press as an event, then opens the page.
 */
#include "game/frontend/FacebookFanpageLink.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/CustomEvents.h"

namespace ng {

void FacebookFanpageLink::OpenFanpage() { Open("Menu - Facebook", facebookAddress); }

void FacebookFanpageLink::Open(std::string_view event, std::string_view address) {
    // Sent before the address is checked, so a press is reported even when nothing opens.
    CustomEvents::SendEvent(event);
    if (address.empty()) {
        Log::Warning("menu: no page address behind the social button; nothing to open");
        return;
    }
    Application::OpenURL(address);
}

} // namespace ng
