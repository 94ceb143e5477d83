/*
 * Ties a button to a component on the same object, so that a press opens the fixed policy address
 * for as long as that component lives.
 */
#include "game/ads/PrivacyPolicy.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

namespace ng {

PrivacyPolicy* PrivacyPolicy::Attach(Button& button) {
    auto* policy = button.gameObject().AddComponent<PrivacyPolicy>();
    button.AddListener([alive = Handle<PrivacyPolicy>(policy)] {
        if (PrivacyPolicy* self = alive.Get()) self->OpenPrivacyPolicy();
    });
    return policy;
}

void PrivacyPolicy::OpenPrivacyPolicy() { Application::OpenURL(Address); }

} // namespace ng
