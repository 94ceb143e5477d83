/*
 * Builds the level's HUD as one tree under a single root, then connects it to the run's managers.
 * Hud creates the labels, buttons and windows; AddRunFlow finds them by name and gives the buttons
 * and managers their work. The names are therefore the link between the two halves, and a widget
 * that is not found leaves an empty handle or an unconnected button. Listeners hold handles, so a
 * press after their target is gone does nothing. Sorting orders rank the windows: 10 for the pause
 * menu, 15 for the leave confirmation, 20 for the offers and 100 for the video.
 */
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/OfflinePrefabs.h"
#include "game/prefabs/OptionsPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SelectOnEnable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/InternetConnectionRequired.h"
#include "game/ads/RewardedVideoPanel.h"
#include "game/frontend/BagsStatusLabel.h"
#include "game/frontend/Blink.h"
#include "game/frontend/CrosshairAim.h"
#include "game/frontend/FeedbackLabel.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/HideUnderWindows.h"
#include "game/frontend/HideWhenEnemyVision.h"
#include "game/frontend/HideWhenGamePaused.h"
#include "game/frontend/HudManager.h"
#include "game/frontend/MonstersVoiceLabel.h"
#include "game/frontend/ScreenFader.h"
#include "game/pickups/EndlessModeBagsCounter.h"
#include "game/player/SprintManager.h"
#include "game/progress/ReviveManager.h"
#include "game/run/PauseManager.h"
#include "game/run/TutorialManager.h"

#include <string>
#include <utility>

namespace ng::Prefabs {

GameObject* Widget(Scene& scene, GameObject* parent, std::string_view name) {
    return scene.CreateGameObject(std::string(name), parent);
}

Text* Label(Scene& scene, GameObject* parent, std::string_view name, std::string text, float fontSize) {
    Text* label = Widget(scene, parent, name)->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    return label;
}

// The window comes back switched off. Children added later are active themselves but stay hidden
// with it until something activates the window, so callers can fill it at leisure.
Canvas* Window(Scene& scene, GameObject* parent, std::string_view name, int sortingOrder, Color backdrop) {
    GameObject* object = Widget(scene, parent, name);
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->modal = true;
    object->AddComponent<Image>()->color = backdrop;
    object->SetActive(false);
    return canvas;
}

namespace {

// A control on a dark panel with its caption, lighting up when pointed at.
template <typename T>
T* HudControl(Scene& scene, GameObject* parent, std::string_view name, std::string caption) {
    // Panel and caption sit on one object. The Image also matters to StackInMiddle, which takes a
    // row without one for a label and makes it 900 wide instead of 380.
    GameObject* object = Widget(scene, parent, name);
    object->AddComponent<Image>()->color = HudPlaces::ButtonBackdrop;
    object->AddComponent<Text>()->text = std::move(caption);
    T* control = object->AddComponent<T>();
    control->colors = HudPlaces::ButtonLooks;
    return control;
}

} // namespace

Button* HudButton(Scene& scene, GameObject* parent, std::string_view name, std::string caption) {
    return HudControl<Button>(scene, parent, name, std::move(caption));
}

namespace {

// Looks a widget up by name in the HUD and wraps its component. The handle is empty when either
// the object or the component is missing, so callers can assign it unchecked.
template <typename T>
Handle<T> In(Scene& scene, std::string_view name) {
    GameObject* object = FindInHud(scene, name);
    return Handle<T>(object ? object->GetComponent<T>() : nullptr);
}

// Reuses a manager the scene already has and creates one only when there is none. The name is used
// just for a new object; an existing one keeps its own.
template <typename T>
T* Manager(Scene& scene, const char* name) {
    if (T* existing = scene.FindObjectOfType<T>(true)) return existing;
    return scene.CreateGameObject(name)->AddComponent<T>();
}

// Runs the action on the target when the named HUD button is pressed. Without such a button it
// quietly does nothing. It does not look for an earlier listener, so connect each button once.
template <typename T, typename F>
void OnClick(Scene& scene, std::string_view button, T* target, F action) {
    Handle<Button> widget = In<Button>(scene, button);
    if (!widget) return;
    // The action is copied into the listener and outlives this call, so it must not capture
    // references to locals. The ones passed in this file capture nothing.
    widget->AddListener([alive = Handle<T>(target), action] {
        if (T* self = alive.Get()) action(*self);
    });
}

// Windows over a level let a little of the frozen level through, not the HUD's words.
constexpr Color OpaqueEnough{0, 0, 0, 0.9f};
using HudPlaces::Centre;

struct Spot {
    UiPoint size, offset; // reference pixels, from the middle of the screen
};
// Giving up stands low and apart, where no screen before or after it has a button.
constexpr Spot GiveUpPlace{{300, 56}, {0, 250}};
// The confirmation's Stay comes up exactly where "Quit to menu" was, so a second click
// there stays; Leave stands higher, where "Options" was.
constexpr Spot LeaveRunLeave{{380, 64}, {0, 30}}, LeaveRunStay{{380, 64}, {0, 120}};

// Only opens the window; the one holding the button stays active underneath, so closing the new
// window brings the old one back into view.
void Show(Button* button, GameObject* window) {
    button->AddListener([shown = Handle<GameObject>(window)] {
        if (shown) shown->SetActive(true);
    });
}

// Resume, Options and Quit to menu; quitting asks first, with Stay chosen. Back resumes.
void PauseWindows(Scene& scene, GameObject* root) {
    using namespace HudNames;
    Canvas* menu = Window(scene, root, PauseMenu, 10, OpaqueEnough);
    GameObject* rows = &menu->gameObject();
    Label(scene, rows, "PauseTitle", Localization::Get("PauseTitle"), 48);
    Button* resume = HudButton(scene, rows, ResumeButton, Localization::Get("PauseResume"));
    Button* options = HudButton(scene, rows, OptionsButton, Localization::Get("PauseOptions"));
    Button* quit = HudButton(scene, rows, QuitToMenuButton, Localization::Get("PauseQuitToMenu"));
    // Four rows of 64 with gaps of 16 make 304, so their middles fall at -120, -40, 40 and 120.
    // Quit to menu lands at 120, the offset LeaveRunStay repeats; adding a row or changing the
    // heights here means changing that spot too.
    StackInMiddle(rows);
    // Resume has no action yet; AddRunFlow gives it one.
    menu->cancelButton = Handle<Button>(resume);
    Show(options, &OptionsWindow(scene, root, 15)->gameObject());

    Canvas* confirm = Window(scene, root, LeaveRunWindow, 15, Color::Black()); // the pause menu must not show through
    GameObject* box = &confirm->gameObject();
    Text* title = Label(scene, box, "LeaveRunTitle", Localization::Get("LeaveRunTitle"), 44);
    // These rows are placed by hand rather than stacked, to keep Stay on its fixed spot. From the
    // middle of the screen the title covers -160 to -100, the text -92 to -48, Leave -2 to 62 and
    // Stay 88 to 152.
    Place(&title->gameObject(), Centre, {900, 60}, {0, -130});
    Text* lost = Label(scene, box, "LeaveRunText", Localization::Get("LeaveRunText"), 28);
    Place(&lost->gameObject(), Centre, {900, 44}, {0, -70});
    Place(&HudButton(scene, box, LeaveRunButton, Localization::Get("LeaveRunLeave"))->gameObject(), Centre, LeaveRunLeave.size,
          LeaveRunLeave.offset);
    Button* stay = HudButton(scene, box, StayInRunButton, Localization::Get("LeaveRunStay"));
    Place(&stay->gameObject(), Centre, LeaveRunStay.size, LeaveRunStay.offset);
    // Staying only closes the confirmation. The pause menu was never hidden, so the player is back
    // in it and the game is not resumed.
    stay->AddListener([shown = Handle<GameObject>(box)] {
        if (shown) shown->SetActive(false);
    });
    confirm->cancelButton = Handle<Button>(stay);
    // Sits on the window itself, which is switched on at each opening, so Stay is selected anew
    // every time.
    box->AddComponent<SelectOnEnable>()->control = Handle<Selectable>(stay);
    Show(quit, box);
}

} // namespace

// Searches depth first and counts the starting object itself. With duplicate names the first one
// met wins, and objects that are switched off are found too, which the hidden windows rely on.
GameObject* FindBelow(GameObject* object, std::string_view name) {
    if (object->name() == name) return object;
    for (GameObject* child : object->Children()) {
        if (GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// Only a parentless, undestroyed object with the HUD's root name counts. The first such root
// settles the answer: if the name is not below it, the result is null and no other root is tried.
GameObject* FindInHud(Scene& scene, std::string_view name) {
    for (const auto& object : scene.Objects()) {
        if (object->Parent() == nullptr && object->name() == HudNames::Root && !object->IsDestroyed()) {
            return FindBelow(object.get(), name);
        }
    }
    return nullptr;
}

// Builds the video window under the parent but puts the player component on the owner. The owner
// should be an object that stays active, because the window itself is off between videos.
RewardedVideoPanel* RewardedVideoWindow(Scene& scene, GameObject* parent, GameObject* owner) {
    using namespace HudNames;
    // The simulated video covers everything while it plays.
    Canvas* video = Window(scene, parent, VideoPanel, 100);
    video->gameObject().GetComponent<Image>()->color = Color::Black();
    Text* countdown = Label(scene, &video->gameObject(), VideoCountdown);
    Button* skip = HudButton(scene, &video->gameObject(), VideoSkipButton, Localization::Get("VideoSkip"));
    StackInMiddle(&video->gameObject());
    // Back acts as the Skip button, so both go through the player's Skip.
    video->cancelButton = Handle<Button>(skip);
    auto* player = owner->AddComponent<RewardedVideoPanel>();
    player->panel = Handle<GameObject>(&video->gameObject());
    player->countdownLabel = Handle<Text>(countdown);
    skip->AddListener([alive = Handle<RewardedVideoPanel>(player)] {
        if (RewardedVideoPanel* self = alive.Get()) self->Skip();
    });
    return player;
}

// Builds the widgets and windows but leaves most buttons without an action until AddRunFlow runs.
// Expects no other HUD in the scene, since the name lookup near the end takes the first root it
// meets.
GameObject* Hud(Scene& scene) {
    using namespace HudNames;
    using namespace HudPlaces;
    GameObject* root = scene.CreateGameObject(std::string(Root));
    // Not tagged "ui": that tag marks the third-person controls, which the level's set-up
    // switches off in first-person play.
    // Built hidden so every component wakes with its references in place.
    root->SetActive(false);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = PauseManager::HudOnTop;
    root->AddComponent<HudManager>()->canvas = Handle<Canvas>(canvas);

    // The crosshair and the labels over the level, on a canvas of their own that hides
    // while a window is up.
    GameObject* marks = Widget(scene, root, Marks);
    auto* hider = marks->AddComponent<HideUnderWindows>();
    hider->canvas = Handle<Canvas>(marks->AddComponent<Canvas>());
    hider->hud = Handle<Canvas>(canvas);

    // The aim component goes on the crosshair, not on the dot, because the dot starts switched off
    // and is the part being shown and hidden.
    Image* crosshair = Widget(scene, marks, Crosshair)->AddComponent<Image>();
    crosshair->sprite = "crosshair";
    crosshair->raycastTarget = false; // taps at the middle of the screen are the level's
    Place(&crosshair->gameObject(), Centre, {32, 32});
    Image* dot = Widget(scene, &crosshair->gameObject(), CrosshairDot)->AddComponent<Image>();
    dot->color = CrosshairAim::AimColor;
    dot->raycastTarget = false;
    Place(&dot->gameObject(), Centre, {6, 6});
    dot->gameObject().SetActive(false);
    auto* aim = crosshair->gameObject().AddComponent<CrosshairAim>();
    aim->cross = Handle<Image>(crosshair);
    aim->dot = Handle<GameObject>(&dot->gameObject());

    Text* bags = Label(scene, marks, BagsStatus);
    bags->fontSize = 34;
    Place(&bags->gameObject(), TopCentre, {500, 56}, {0, 18});
    bags->gameObject().AddComponent<BagsStatusLabel>()->textField = Handle<Text>(bags);
    bags->gameObject().AddComponent<HideWhenGamePaused>()->text = Handle<Text>(bags);
    // The endless run's score in the top left corner; it switches itself off in the other modes.
    Text* endlessBags = Label(scene, marks, EndlessBagsCounter, {}, 30);
    // The anchor is written out because HudPlaces has no constant for the top left corner.
    Place(&endlessBags->gameObject(), {0, 0}, {300, 48}, {24, 20});
    endlessBags->align = UiTextAlign::Left;
    endlessBags->gameObject().AddComponent<EndlessModeBagsCounter>()->text = Handle<Text>(endlessBags);

    Text* feedbackText = Label(scene, marks, Feedback);
    Place(&feedbackText->gameObject(), BottomCentre, {900, 48}, {0, -150});
    // The background is a child of its text, so it moves with the label. It starts hidden, and the
    // label component gets a handle to it.
    GameObject* feedbackBackground = Widget(scene, &feedbackText->gameObject(), FeedbackBackground);
    feedbackBackground->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    feedbackBackground->SetActive(false);
    auto* feedback = feedbackText->gameObject().AddComponent<FeedbackLabel>();
    feedback->textField = Handle<Text>(feedbackText);
    feedback->background = Handle<GameObject>(feedbackBackground);

    Text* voiceText = Label(scene, marks, MonsterVoice);
    Place(&voiceText->gameObject(), BottomCentre, {900, 48}, {0, -90});
    GameObject* voiceBackground = Widget(scene, &voiceText->gameObject(), MonsterVoiceBackground);
    voiceBackground->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    voiceBackground->SetActive(false);
    auto* voice = voiceText->gameObject().AddComponent<MonstersVoiceLabel>();
    voice->textField = Handle<Text>(voiceText);
    voice->background = Handle<GameObject>(voiceBackground);

    Text* warning = Label(scene, marks, ChaseWarning, Localization::Get("HudRun"));
    warning->color = {1, 0, 0, 1};
    warning->fontSize = 56;
    // Starts at y 90, below the bags label, which ends at 18 + 56 = 74.
    Place(&warning->gameObject(), TopCentre, {400, 70}, {0, 90});
    // Only the Text is switched off, not its object, so the Blink added next sits on an active
    // object and can turn the text on.
    warning->SetEnabled(false);
    warning->gameObject().AddComponent<Blink>()->run = Handle<Text>(warning);

    Button* pause = HudButton(scene, root, PauseButton, Localization::Get("HudPauseButton"));
    Place(&pause->gameObject(), TopRight, {72, 72}, {-20, 20});
    auto* pauseHider = pause->gameObject().AddComponent<HideWhenEnemyVision>();
    pauseHider->imagesToHide.emplace_back(pause->gameObject().GetComponent<Image>());
    pauseHider->buttonToDisable = Handle<Button>(pause);

    // Shown by the monster's-eye view while it runs; the eye HUD (AddEyeHud) wires it.
    GameObject* cancelVision = &HudButton(scene, root, CancelVisionButton, Localization::Get("HudCancelVision"))->gameObject();
    // The pause button takes the strip from 20 to 92 pixels off the right edge, so starting at 112
    // leaves a gap of 20. AddEyeHud uses the same place when it has to make this button itself.
    Place(cancelVision, TopRight, {72, 72}, {-112, 20});
    cancelVision->SetActive(false);

    PauseWindows(scene, root);

    // Giving up ends the run and leads to the menu: it stands apart, low on the screen,
    // where neither the video button nor the menu's own buttons stand.
    Canvas* revive = Window(scene, root, ReviveWindow, 20, OpaqueEnough);
    Label(scene, &revive->gameObject(), "ReviveText", Localization::Get("ReviveQuestion"));
    HudButton(scene, &revive->gameObject(), ReviveWatchButton, Localization::Get("ReviveWatch"));
    // Stacks only the question and the video button, at -40 and 40. Give up and the offline notice
    // are added afterwards on purpose: StackInMiddle places every child present, so calling it
    // later would pull them into the column.
    StackInMiddle(&revive->gameObject());
    Place(&HudButton(scene, &revive->gameObject(), ReviveCancelButton, Localization::Get("ReviveGiveUp"))->gameObject(), Centre,
          GiveUpPlace.size, GiveUpPlace.offset);
    OfflineNotice(scene, &revive->gameObject());

    Canvas* moreEyes = Window(scene, root, MoreEyesWindow, 20, OpaqueEnough);
    Label(scene, &moreEyes->gameObject(), "MoreEyesText", Localization::Get("MoreEyesQuestion"));
    HudButton(scene, &moreEyes->gameObject(), MoreEyesWatchButton, Localization::Get("ReviveWatch"));
    HudButton(scene, &moreEyes->gameObject(), MoreEyesCloseButton, Localization::Get("MenuClose"));
    StackInMiddle(&moreEyes->gameObject());

    Canvas* offline = Window(scene, root, InternetRequiredWindow, 20, OpaqueEnough);
    Label(scene, &offline->gameObject(), "InternetRequiredText", Localization::Get("HudInternetRequired"));
    HudButton(scene, &offline->gameObject(), InternetRequiredCloseButton, Localization::Get("OK"));
    StackInMiddle(&offline->gameObject());

    // The root is both parent and owner, so the player stays active while its window is hidden.
    RewardedVideoWindow(scene, root, root);

    // Back leaves a window the way its harmless button does; the revive window has none,
    // since giving up there ends the run.
    const std::pair<Canvas*, std::string_view> backs[] = {{moreEyes, MoreEyesCloseButton}, {offline, InternetRequiredCloseButton}};
    // The lookup works although the root is still inactive, because FindInHud does not ask whether
    // an object is active.
    for (const auto& [window, button] : backs) window->cancelButton = In<Button>(scene, button);

    // Wakes the components now that their handles are set. The windows, the aim dot and the cancel
    // button were switched off one by one and stay hidden.
    root->SetActive(true);
    return root;
}

// Makes sure the HUD and the managers exist, then joins them. Call it once, after any
// SprintManager has been created, because the sprint offer is connected only if one is found.
void AddRunFlow(Scene& scene) {
    using namespace HudNames;
    // FindBelow tests the starting object first, so asking for the root's own name tells whether
    // there is a HUD. It must exist before the lookups below.
    if (!FindInHud(scene, Root)) Hud(scene);

    Manager<ScreenFader>(scene, "ScreenFader");
    Manager<GameSettings>(scene, "GameSettings");
    Manager<TutorialManager>(scene, "TutorialManager");

    auto* pause = Manager<PauseManager>(scene, "PauseManager");
    pause->pauseMenu = In<Canvas>(scene, PauseMenu);
    pause->can = In<Canvas>(scene, Root);
    // Pause and Resume share Toggle. Quit to menu is not connected here, since it only opens the
    // confirmation; Leave is the button that ends the run.
    OnClick(scene, PauseButton, pause, [](PauseManager& self) { self.Toggle(); });
    OnClick(scene, ResumeButton, pause, [](PauseManager& self) { self.Toggle(); });
    OnClick(scene, LeaveRunButton, pause, [](PauseManager& self) { self.QuitToMenu(); });

    auto* revive = Manager<ReviveManager>(scene, "ReviveManager");
    revive->canvas = In<Canvas>(scene, ReviveWindow);
    revive->moreEyesCanvas = In<Canvas>(scene, MoreEyesWindow);
    Manager<InternetConnectionRequired>(scene, "InternetConnectionRequired")->internetConnectionCanvas = In<Canvas>(scene, InternetRequiredWindow);
    // ReviveManager resumes the game through this callback, so it needs no pointer to the
    // PauseManager.
    revive->resumeGame = [alive = Handle<PauseManager>(pause)] {
        if (PauseManager* self = alive.Get()) self->PauseOff();
    };
    OnClick(scene, ReviveCancelButton, revive, [](ReviveManager& self) { self.Cancel(); });
    OnClick(scene, MoreEyesCloseButton, revive, [](ReviveManager& self) { self.Close1(); });
    OnClick(scene, InternetRequiredCloseButton, revive, [](ReviveManager& self) { self.CloseInternetWindow(); });

    auto* ads = Manager<AdsInitializer>(scene, "AdsInitializer");
    Handle<ReviveManager> reviveHandle(revive);
    // The reward callbacks lead to ShowAd for a revive and ShowAd1 for more eyes. The video itself
    // is started by ShowAdvideo in the button handlers below.
    ads->onReviveReward = [reviveHandle] {
        if (ReviveManager* self = reviveHandle.Get()) self->ShowAd();
    };
    ads->onMoreEyesReward = [reviveHandle] {
        if (ReviveManager* self = reviveHandle.Get()) self->ShowAd1();
    };
    // Every watch button names its reward before starting the video. Keep that order, as the same
    // ShowAdvideo call serves all three rewards.
    OnClick(scene, ReviveWatchButton, ads, [](AdsInitializer& self) {
        self.chose(AdsInitializer::RewardRevive);
        self.ShowAdvideo();
    });
    OnClick(scene, MoreEyesWatchButton, ads, [](AdsInitializer& self) {
        self.chose(AdsInitializer::RewardMoreEyes);
        self.ShowAdvideo();
    });
    if (SprintManager* sprint = scene.FindObjectOfType<SprintManager>(true)) {
        // A Canvas on the offer means it is already a window, so its order and modal flag are left
        // as they are.
        if (GameObject* offer = sprint->MENU; offer && !offer->GetComponent<Canvas>()) {
            // The sprint offer is a window like the others.
            Canvas* window = offer->AddComponent<Canvas>();
            window->sortingOrder = 20;
            window->modal = true;
            // The offer gets a Back button only if its close button is found; otherwise
            // cancelButton keeps its default.
            if (GameObject* close = FindBelow(offer, "SprintCloseButton")) window->cancelButton = Handle<Button>(close->GetComponent<Button>());
        }
        ads->onSprintReward = [alive = Handle<SprintManager>(sprint)] {
            if (SprintManager* self = alive.Get()) self->VideoWatched();
        };
        // Looked up by name below the HUD root, not below the offer, so an offer standing
        // elsewhere in the scene gets no listener from this call.
        OnClick(scene, "SprintWatchButton", ads, [](AdsInitializer& self) {
            self.chose(AdsInitializer::RewardSprint);
            self.ShowAdvideo();
        });
    }
}

} // namespace ng::Prefabs
