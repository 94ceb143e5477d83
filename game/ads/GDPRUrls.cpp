/*
 * Keeps the tracking switch and the stored consent answer in step, each the inverse of the other.
 * Attach binds the listeners, Start shows the stored answer, and later changes of the switch are
 * written back by LimitDataTracking.
 */
#include "game/ads/GDPRUrls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

namespace ng {

namespace {

template <typename F>
void OnPress(Button* button, GDPRUrls* section, F action) {
    if (!button) return;
    button->AddListener([alive = Handle<GDPRUrls>(section), action] {
        if (GDPRUrls* self = alive.Get()) action(*self);
    });
}

} // namespace

GDPRUrls* GDPRUrls::Attach(GameObject& section, Toggle& limitAdTracking, Button* appodealOptOut, Button* applovinOptOut) {
    auto* urls = section.AddComponent<GDPRUrls>();
    urls->limitAdTracking = Handle<Toggle>(&limitAdTracking);
    limitAdTracking.AddListener([alive = Handle<GDPRUrls>(urls)](bool isLimited) {
        if (GDPRUrls* self = alive.Get()) self->LimitDataTracking(isLimited);
    });
    OnPress(appodealOptOut, urls, [](GDPRUrls& self) { self.OpenAppodealOptOutWebpage(); });
    OnPress(applovinOptOut, urls, [](GDPRUrls& self) { self.OpenApplovinOptOutWebpage(); });
    return urls;
}

void GDPRUrls::Start() {
    if (Toggle* toggle = limitAdTracking.Get()) {
        // With no stored answer the default false shows the switch on, meaning limited. Notifying
        // here would run LimitDataTracking and store an answer the player never gave.
        toggle->SetIsOnWithoutNotify(!PlayerPrefz::GetBool(PreferenceKeys::GdprConsent, false));
    }
}

void GDPRUrls::LimitDataTracking(bool isLimited) { PlayerPrefz::SetBool(PreferenceKeys::GdprConsent, !isLimited); }

} // namespace ng
