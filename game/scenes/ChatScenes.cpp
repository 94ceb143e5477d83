// The story's chats, "Intro" before the first level and "Outro" after an escape: a few
// lines typed out over a dark screen, and a prompt to go on that any click, Return or the
// gamepad's A answers.

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SelectOnEnable.h"
#include "engine/ui/Text.h"
#include "game/frontend/SoundOptions.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/FlowWidgets.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/Screens.h"
#include "game/world/Chat.h"
#include "game/world/ChatLines.h"
#include "game/world/ChatOutro.h"

#include <array>
#include <string>
#include <string_view>

namespace ng {

namespace {

using namespace FlowWidgets;

constexpr size_t LinesPerChat = 4;
using ChatTerms = std::array<std::string_view, LinesPerChat>;

constexpr ChatTerms MansionIntro{"IntroMansion1", "IntroMansion2", "IntroMansion3", "IntroMansion4"};
constexpr ChatTerms HospitalIntro{"IntroHospital1", "IntroHospital2", "IntroHospital3", "IntroHospital4"};
constexpr ChatTerms DaruroOutro{"OutroDaruro1", "OutroDaruro2", "OutroDaruro3", "OutroDaruro4"};
constexpr ChatTerms CharlieOutro{"OutroCharlie1", "OutroCharlie2", "OutroCharlie3", "OutroCharlie4"};
constexpr ChatTerms GoodBoyOutro{"OutroGoodBoy1", "OutroGoodBoy2", "OutroGoodBoy3", "OutroGoodBoy4"};

constexpr Color Ink{0.86f, 0.84f, 0.8f, 1};

// One variant of a chat: its lines, hidden until the chat picks it.
GameObject* Variant(Scene& scene, GameObject* root, std::string_view name, const ChatTerms& terms) {
    GameObject* variant = Group(scene, root, name, {1160, 320}, {0, -40});
    float y = -105;
    for (size_t i = 0; i < terms.size(); ++i) {
        Line(scene, variant, "ChatLine" + std::to_string(i + 1), Localization::Get(terms[i]), 34, {1160, 50}, {0, y}, Ink);
        y += 70;
    }
    variant->AddComponent<ChatLines>();
    variant->SetActive(false);
    return variant;
}

// The prompt to go on, hidden until the chat offers it. The whole screen is its button,
// so a click anywhere goes on; it is selected as it shows, so Return, Space and the
// gamepad's A press it as well.
template <typename T>
GameObject* TapToContinue(Scene& scene, GameObject* root, T* chat, void (T::*action)()) {
    GameObject* tap = Prefabs::Widget(scene, root, FlowNames::TapToContinue);
    tap->AddComponent<RectLayout>()->Stretch();
    GameObject* catcher = Prefabs::Widget(scene, tap, FlowNames::ChatContinueButton);
    catcher->AddComponent<RectLayout>()->Stretch();
    catcher->AddComponent<Image>()->color = Color::Clear();
    auto* button = catcher->AddComponent<Button>();
    button->colors = Prefabs::HudPlaces::ButtonLooks;
    Image* prompt = Panel(scene, catcher, "TapToContinuePrompt", Prefabs::HudPlaces::ButtonBackdrop, {640, 60}, {0, 270});
    Line(scene, &prompt->gameObject(), "TapToContinueLabel", Localization::Get("TapToContinue"), 26, {620, 56}, {0, 0}, Pale);
    button->SetTargetGraphic(prompt);
    catcher->AddComponent<SelectOnEnable>();
    MenuWidgets::OnClick(button, chat, [action](T& self) { (self.*action)(); });
    tap->SetActive(false);
    return tap;
}

void ApplyStoredVolume() {
    if (AudioManager* audio = AudioManager::TryCurrent()) SoundOptions::ApplyStored(*audio);
}

} // namespace

void BuildIntroScene(Scene& scene) {
    GameObject* root = Screen(scene, "ChatScreen");
    auto* chat = scene.CreateGameObject("Chat")->AddComponent<Chat>();
    chat->mansion = Handle<GameObject>(Variant(scene, root, FlowNames::MansionChat, MansionIntro));
    chat->hospital = Handle<GameObject>(Variant(scene, root, FlowNames::HospitalChat, HospitalIntro));
    chat->tapToContinue = Handle<GameObject>(TapToContinue(scene, root, chat, &Chat::Loading));
    chat->applyVolume = ApplyStoredVolume;
}

void BuildOutroScene(Scene& scene) {
    GameObject* root = Screen(scene, "ChatScreen");
    auto* chat = scene.CreateGameObject("ChatOutro")->AddComponent<ChatOutro>();
    chat->daruro = Handle<GameObject>(Variant(scene, root, FlowNames::DaruroChat, DaruroOutro));
    chat->charlie = Handle<GameObject>(Variant(scene, root, FlowNames::CharlieChat, CharlieOutro));
    chat->goodBoy = Handle<GameObject>(Variant(scene, root, FlowNames::GoodBoyChat, GoodBoyOutro));
    chat->tapToContinue = Handle<GameObject>(TapToContinue(scene, root, chat, &ChatOutro::LoadMenu));
    chat->applyVolume = ApplyStoredVolume;
}

} // namespace ng
