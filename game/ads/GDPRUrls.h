#pragma once
// The options' data-tracking section: a switch that limits advertising data use, stored
// as the consent answer itself, so switching tracking back on also counts as agreeing.
// It pays nothing and re-initialises nothing. The advertising networks' opt-out pages and
// the policy page of this section lead nowhere (the privacy-policy button of the options
// is a PrivacyPolicy, which does open the page).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Button;
class GameObject;
class Toggle;

class GDPRUrls : public Component {
public:
    Handle<Toggle> limitAdTracking; // on: tracking limited

    // Puts the section's component on `section` and binds the switch (and the opt-out
    // buttons, when given) to it. The switch shows the stored answer when the section starts.
    static GDPRUrls* Attach(GameObject& section, Toggle& limitAdTracking, Button* appodealOptOut = nullptr,
                            Button* applovinOptOut = nullptr);

    void Start() override;

    void LimitDataTracking(bool isLimited);
    void OpenAppodealOptOutWebpage() {}
    void OpenApplovinOptOutWebpage() {}
    void OpenPrivacyPolicy() {}
};

} // namespace ng
