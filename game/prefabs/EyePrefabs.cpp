/*
 * Turns tagged objects into eye pickups, builds the eye corner of the HUD and equips the monsters'
 * cameras. AddEyeHud makes the widgets first, then hands them to the components on its own root,
 * and last connects the eye and cancel buttons to Vision. AddEyes belongs before AddEyeHud,
 * because the HUD passes its count label only to an EyesManager already in the scene. AddEyes and
 * AddEnemyCameras check for the components they add, so a second call does not double them.
 */
#include "game/prefabs/EyePrefabs.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/ButtonShortcut.h"
#include "game/monsters/EnemyCameraSettings.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/Vision.h"
#include "game/pickups/Eye.h"
#include "game/pickups/EyeButton.h"
#include "game/pickups/EyeHighlightHandler.h"
#include "game/pickups/EyesCounterLabel.h"
#include "game/pickups/EyesManager.h"
#include "game/player/PlayerActions.h"
#include "game/progress/ReviveManager.h"
#include "game/run/PauseManager.h"

#include <string>
#include <vector>

namespace ng::Prefabs {

namespace {

// The helpers here take the scene from the parent, so the parent must not be null. They overload
// the public Prefabs helpers, which take the scene as their first argument.
GameObject* Widget(GameObject* parent, const char* name) {
    return parent->scene().CreateGameObject(name, parent);
}

Text* Label(GameObject* parent, const char* name, const char* shown) {
    auto* text = Widget(parent, name)->AddComponent<Text>();
    text->text = shown;
    return text;
}

GameObject* Picture(GameObject* parent, const char* name, const char* sprite) {
    GameObject* object = Widget(parent, name);
    Image* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->color = HudPlaces::ButtonBackdrop; // no sprite art yet: a plain panel
    return object;
}

} // namespace

void AddEyes(Scene& scene) {
    // The spots are gathered first and changed afterwards, so the walk over the scene's objects is
    // over before any component is added.
    std::vector<GameObject*> spots;
    for (const auto& object : scene.Objects()) {
        if (object->CompareTag("eyes") && !object->IsDestroyed()) spots.push_back(object.get());
    }
    for (GameObject* spot : spots) {
        // Only a renderer made here gets the eye mesh; a spot that came with its own keeps its
        // mesh, but the type and colour below are set on both.
        if (!spot->GetComponent<MeshRenderer>()) spot->AddComponent<MeshRenderer>()->mesh = "eye";
        Material& look = spot->GetComponent<MeshRenderer>()->material;
        look.renderType = RenderTypes::Collectible;
        look.color = {0.86f, 0.82f, 0.74f, 1}; // a yellowed eyeball
        if (!spot->GetComponent<Eye>()) spot->AddComponent<Eye>();
    }
    // Made even when no spot was tagged, so a level without eyes still has its stock.
    if (!scene.FindObjectOfType<EyesManager>(true)) scene.CreateGameObject("EyesManager")->AddComponent<EyesManager>();
}

EyeHud AddEyeHud(GameObject* hudRoot) {
    EyeHud hud;
    hud.root = Widget(hudRoot, "EyeHud");

    GameObject* eyeButton = Picture(hud.root, "EyeButton", "eye_button");
    hud.button = eyeButton->AddComponent<Button>();
    eyeButton->AddComponent<ButtonShortcut>()->action = PlayerActions::MonsterEyes;
    auto* eyeAnimator = eyeButton->AddComponent<Animator>();
    Text* eyesCount = Label(eyeButton, "EyesCount", "0");
    Text* eyeCaption = Prefabs::Label(eyeButton->scene(), eyeButton, "EyeCaption", Localization::Get("EyeButtonCaption"), 18);
    Prefabs::KeyBadge(eyeButton->scene(), eyeButton, PlayerActions::MonsterEyes);
    // With no eyes left a gold "+" badge invites more, on the button's corner, clear of its caption.
    GameObject* invitationBackground = Picture(eyeButton, "AddMoreEyesBackground", "round_background");
    invitationBackground->GetComponent<Image>()->color = {0.98f, 0.8f, 0.32f, 1};
    // The badge lies partly over the button, so it must not catch the taps meant for the button.
    invitationBackground->GetComponent<Image>()->raycastTarget = false;
    Text* plus = Prefabs::Label(eyeButton->scene(), eyeButton, "AddMoreEyes", "+", 30);
    plus->color = {0.1f, 0.08f, 0.05f, 1};
    GameObject* invitation = &plus->gameObject();
    using namespace HudPlaces;
    // The offset moves the box's own bottom right corner: 30 in from both edges of 1280x720, the
    // button covers x 1140 to 1250 and y 580 to 690.
    Place(eyeButton, BottomRight, {110, 110}, {-30, -30});
    Place(&eyesCount->gameObject(), BottomCentre, {110, 32}, {0, -4});
    Place(&eyeCaption->gameObject(), TopCentre, {110, 28}, {0, 6});
    // Badge and plus share one rectangle, 12 out past the button's top right corner on both axes,
    // so 18 of its 30 pixels overlap the button each way. Move the two together.
    Place(invitationBackground, TopRight, {30, 30}, {12, -12});
    Place(invitation, TopRight, {30, 30}, {12, -12});

    // Gets no listener here. At its place below it covers y 320 to 410, and its middle is at x
    // 1195, the same as the eye button's.
    GameObject* meatButton = Picture(hud.root, "MeatButton", "meat_button");
    hud.meatButton = meatButton->AddComponent<Button>();
    auto* meatAnimator = meatButton->AddComponent<Animator>();
    Text* meatCount = Label(meatButton, "MeatCount", "0");
    // Above the sprint button, clear of the key badges on the left edges of the buttons.
    Place(meatButton, BottomRight, {90, 90}, {-40, -310});
    Place(&meatCount->gameObject(), BottomCentre, {90, 28}, {0, -4});

    // The HUD's own cancel button, beside the pause button, when the HUD has one.
    GameObject* cancel = FindBelow(hudRoot, HudNames::CancelVisionButton);
    if (!cancel) {
        cancel = &HudButton(hudRoot->scene(), hud.root, HudNames::CancelVisionButton, Localization::Get("HudCancelVision"))->gameObject();
        Place(cancel, TopRight, {72, 72}, {-112, 20});
        cancel->SetActive(false);
    }
    // Whatever object carries the cancel name must have a Button, since the listener below is
    // added to it without a check.
    hud.cancelButton = cancel->GetComponent<Button>();

    hud.eyeButton = hud.root->AddComponent<EyeButton>();
    hud.eyeButton->panel = Handle<GameObject>(eyeButton);
    hud.eyeButton->button = Handle<Button>(hud.button);

    hud.counter = hud.root->AddComponent<EyesCounterLabel>();
    hud.counter->eyesText = Handle<Text>(eyesCount);
    hud.counter->meatText = Handle<Text>(meatCount);
    hud.counter->addMoreEyesImage = Handle<GameObject>(invitation);
    hud.counter->addMoreEyesBackground = Handle<GameObject>(invitationBackground);

    auto* highlight = hud.root->AddComponent<EyeHighlightHandler>();
    highlight->eyeButtonAnimator = Handle<Animator>(eyeAnimator);
    highlight->meatButtonAnimator = Handle<Animator>(meatAnimator);

    if (EyesManager* stock = hudRoot->scene().FindObjectOfType<EyesManager>(true)) stock->counterText = Handle<Text>(eyesCount);

    Vision* vision = hud.root->AddComponent<Vision>();
    hud.vision = vision;
    vision->cancelButton = Handle<GameObject>(cancel);
    // Both managers are looked up when the callback runs, not now, so the HUD can be built before
    // they exist.
    vision->openMoreEyesWindow = [] {
        ReviveManager::Instance()->OpenWindow();
        PauseManager::Instance()->PauseOn(true);
    };
    vision->isGamePaused = [] { return PauseManager::Instance()->IsPaused(); };
    // Waits for the monster to wake; see Vision.
    vision->SetEnabled(false);

    // Both listeners copy this handle instead of the pointer, so a press after the Vision is gone
    // does nothing.
    Handle<Vision> target(vision);
    hud.button->AddListener([target] {
        if (Vision* look = target.Get()) look->EnemyVision();
    });
    hud.cancelButton->AddListener([target] {
        if (Vision* look = target.Get()) look->TurnOffVision();
    });
    return hud;
}

void AddEnemyCameras(Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (!object->CompareTag("Enemy") || object->IsDestroyed()) continue;
        for (GameObject* child : object->Children()) {
            auto* camera = child->name() == "EnemyCamera" ? child->GetComponent<Camera>() : nullptr;
            // A camera that already has settings is left alone, which keeps its shift. Only direct
            // children of the monster are searched, not deeper ones.
            if (!camera || child->GetComponent<EnemyCameraSettings>()) continue;
            auto* settings = child->AddComponent<EnemyCameraSettings>();
            settings->cam = Handle<Camera>(camera);
            // The record is found by the monster object's name, not the camera's, so renaming a
            // monster in the scene loses its shift and falls back to 0.
            const MonsterRecord* record = MonsterCatalog::Shipped().FindObject(object->name());
            settings->shift = record ? record->viewportShift : 0;
        }
    }
}

} // namespace ng::Prefabs
