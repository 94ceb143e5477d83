// "Consent", the first scene of every start: the consent window over a dark screen. On a
// start after the question was answered the window never shows and the menu loader follows.

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/GDPRConsent.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/progress/CoinsManager.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/FlowWidgets.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/Screens.h"

#include <string>

namespace ng {

using namespace FlowWidgets;

// Makes the GDPRConsent component first, because both answer buttons are bound to it further down.
// It sits on an object of its own and reaches the window through a handle.
void BuildConsentScene(Scene& scene) {
    GameObject* root = Screen(scene, "ConsentScreen");
    auto* consent = scene.CreateGameObject("GDPRConsent")->AddComponent<GDPRConsent>();
    // The callback looks CoinsManager up when it runs, not while the scene is being built.
    consent->consentGift = [] { CoinsManager::Instance()->AddCoinsForGDPR(); };

    Canvas* window = MenuWidgets::Window(scene, root, FlowNames::ConsentWindow);
    GameObject* panel = &window->gameObject();
    consent->gdprCanvas = Handle<Canvas>(window);
    Line(scene, panel, "ConsentTitle", Localization::Get("ConsentTitle"), 48, {1000, 64}, {0, -200}, Gold);
    constexpr const char* lines[] = {"ConsentText1", "ConsentText2", "ConsentText3", "ConsentText4"};
    float y = -120;
    // The lines land at y = -120, -76, -32 and 12, between the title at -200 and the answer
    // buttons at 110.
    for (const char* term : lines) {
        // Comparing pointers is enough: term is copied from the array, so it equals lines[3] on
        // the last pass, and that line alone is Pale.
        Line(scene, panel, term, Localization::Get(term), 28, {1000, 40}, {0, y}, term == lines[3] ? Pale : Color::White());
        y += 44;
    }
    Button* agree = ActionButton(scene, panel, FlowNames::ConsentAgreeButton, "ConsentAgree", {300, 64}, {-170, 110});
    Button* disagree = ActionButton(scene, panel, FlowNames::ConsentDisagreeButton, "ConsentDisagree", {300, 64}, {170, 110});
    // Both answers go through one method; the flag alone tells agreement from refusal.
    MenuWidgets::OnClick(agree, consent, [](GDPRConsent& self) { self.GDPRAppodealAgreeOrDisagree(true); });
    MenuWidgets::OnClick(disagree, consent, [](GDPRConsent& self) { self.GDPRAppodealAgreeOrDisagree(false); });
    PrivacyPolicy::Attach(*ActionButton(scene, panel, FlowNames::PrivacyPolicyButton, "PrivacyPolicy", {300, 52}, {0, 200}));
}

} // namespace ng
