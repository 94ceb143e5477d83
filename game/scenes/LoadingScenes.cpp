// The two loading screens: "MenuLoader", a bar while the menu loads, and "Loading", the
// objective of the coming run with the controls, a tip and a bar while the level loads,
// and the continue button that lets the level in.

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/ControlsHelp.h"
#include "game/frontend/LoadMenu.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/MobileOnly.h"
#include "game/frontend/PCOnly.h"
#include "game/frontend/TipsManager.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/FlowWidgets.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/Screens.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

namespace {

using namespace FlowWidgets;

// One group of objective lines, hidden until the loading screen picks it.
Handle<GameObject> ObjectiveGroup(Scene& scene, GameObject* panel, std::string_view name, const std::array<std::string, 3>& lines) {
    // The groups all take this same place in the panel, so their lines would overlap if two were
    // shown at once.
    GameObject* group = Group(scene, panel, name, {1160, 130}, {0, -210});
    float y = -40;
    // The three lines fall at y -40, 0 and 40, spread evenly about the group's middle.
    for (size_t i = 0; i < lines.size(); ++i) {
        // The number only makes the object's name unique, as in "ObjectivesDog1"; the text arrives
        // already localized.
        Line(scene, group, std::string(name) + std::to_string(i + 1), lines[i], 28, {1160, 40}, {0, y});
        y += 40;
    }
    group->SetActive(false);
    return Handle<GameObject>(group);
}

// One column of the controls: its heading and its lines.
void ControlsColumn(Scene& scene, GameObject* panel, std::string_view name, std::string_view heading,
                    const std::vector<std::string>& lines, float x) {
    // The heading is a localization key and is looked up here, while the lines are shown as they
    // come.
    GameObject* column = Group(scene, panel, name, {460, 240}, {x, 0});
    Line(scene, column, std::string(name) + "Heading", Localization::Get(heading), 24, {460, 34}, {0, -100}, Pale);
    // Lines start at -66 and step by 30, so the sixth stands at 84. Nothing caps their number, and
    // a long list would run on past the 240-high group.
    float y = -66;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line(scene, column, std::string(name) + std::to_string(i + 1), lines[i], 22, {460, 30}, {0, y});
        y += 30;
    }
}

} // namespace

// Puts the title, bar and percentage on one screen and gives LoadMenu handles to the last two. The
// percentage starts empty, so it shows nothing until it is given a text.
void BuildMenuLoaderScene(Scene& scene) {
    GameObject* root = Screen(scene, "MenuLoaderScreen");
    Line(scene, root, "MenuLoaderTitle", Localization::Get("MenuLoaderTitle"), 64, {1000, 80}, {0, -60}, Pale);
    auto* loader = root->AddComponent<LoadMenu>();
    loader->image = Handle<Image>(Bar(scene, root, FlowNames::MenuLoaderBar, {600, 18}, {0, 60}));
    loader->label = Handle<Text>(Line(scene, root, FlowNames::MenuLoaderPercent, {}, 26, {300, 36}, {0, 100}, Pale));
}

// Lays out the whole screen and fills in LoadingScene's handles as the widgets are made. The
// component is added first so that each part can be handed over at once; a new part that it has to
// drive needs its handle set here too.
void BuildLoadingScene(Scene& scene) {
    GameObject* root = Screen(scene, "LoadingScreen");
    auto* loading = root->AddComponent<LoadingScene>();

    GameObject* panel = Group(scene, root, FlowNames::ObjectivesPanel, {1160, 720}, {0, 0});
    loading->objectivesPanel = Handle<GameObject>(panel);
    Line(scene, panel, "ObjectiveTitle", Localization::Get("ObjectiveTitle"), 40, {1160, 52}, {0, -300}, Gold);
    loading->objectivesGroupStandard =
        ObjectiveGroup(scene, panel, "ObjectivesStandard",
                       {Localization::Get("ObjectiveStandard1"), Localization::Get("ObjectiveStandard2"), Localization::Get("ObjectiveStandard3")});
    loading->objectivesGroupHalloween =
        ObjectiveGroup(scene, panel, "ObjectivesHalloween",
                       {Localization::Get("ObjectiveHalloween1"), Localization::Get("ObjectiveHalloween2"), Localization::Get("ObjectiveHalloween3")});
    loading->objectivesGroupEndless =
        ObjectiveGroup(scene, panel, "ObjectivesEndless",
                       {Localization::Get("ObjectiveEndless1"), Localization::Get("ObjectiveEndless2"), Localization::Get("ObjectiveEndless3")});
    loading->objectivesGroupHospital =
        ObjectiveGroup(scene, panel, "ObjectivesHospital",
                       {Localization::Get("ObjectiveHospital1"), Localization::Get("ObjectiveHospital2"), Localization::Get("ObjectiveHospital3")});
    loading->objectivesGroupDog =
        ObjectiveGroup(scene, panel, "ObjectivesDog",
                       {Localization::Get("ObjectiveDog1"), Localization::Get("ObjectiveDog2"), Localization::Get("ObjectiveDog3")});
    loading->objectivesGroupSandbox =
        ObjectiveGroup(scene, panel, "ObjectivesSandbox",
                       {Localization::Get("ObjectiveSandbox1"), Localization::Get("ObjectiveSandbox2"), Localization::Get("ObjectiveSandbox3")});
    // Stands outside the objective groups, below their lowest line at -170, so it does not depend
    // on which group is shown.
    loading->objectivesMoneyBags = Handle<Text>(Line(scene, panel, FlowNames::ObjectivesMoneyBags, {}, 30, {1160, 40}, {0, -110}, Gold));

    // The desktop's keys, the gamepad's buttons beside them.
    GameObject* controls = Group(scene, panel, FlowNames::ControlsPanel, {1000, 240}, {0, 60});
    // The two 460-wide columns at -250 and 250 span -480 to -20 and 20 to 480, which leaves a gap
    // of 40 and fits the 1000-wide panel.
    ControlsColumn(scene, controls, "KeyboardControls", "ControlsKeyboardTitle", ControlsHelp::KeyboardLines(), -250);
    ControlsColumn(scene, controls, "GamepadControls", "ControlsGamepadTitle", ControlsHelp::GamepadLines(), 250);
    controls->AddComponent<PCOnly>();
    // Takes the same place as the desktop panel, so the two would overlap if PCOnly and MobileOnly
    // let both show.
    GameObject* touch = Group(scene, panel, FlowNames::TouchControlsPanel, {1000, 240}, {0, 60});
    ControlsColumn(scene, touch, "TouchControls", "ControlsTouchTitle", ControlsHelp::TouchLines(), 0);
    touch->AddComponent<MobileOnly>();

    // From here on the widgets hang on the root and not on the objectives panel, so switching that
    // panel off does not take them along.
    loading->image = Handle<Image>(Bar(scene, root, FlowNames::LoadingBar, {600, 18}, {0, 215}));
    loading->pleaseWait = Handle<Text>(Line(scene, root, FlowNames::PleaseWait, {}, 28, {600, 40}, {0, 270}, Pale));
    // Shares its place with the waiting text above, so the two are not meant to be seen together
    // and the button starts hidden.
    Button* next = ActionButton(scene, root, FlowNames::LoadingContinueButton, "LoadingContinue", {320, 60}, {0, 270});
    // The click goes to the LoadingScene component made at the top, which must therefore exist
    // before the button is wired.
    MenuWidgets::OnClick(next, loading, [](LoadingScene& self) { self.ClickToContinue(); });
    next->gameObject().SetActive(false);
    // Holds the button's object and not the Button, since it is the object that is switched on and
    // off.
    loading->continueButton = Handle<GameObject>(&next->gameObject());

    auto* tips = root->AddComponent<TipsManager>();
    tips->tipLabel = Handle<Text>(Line(scene, root, FlowNames::Tip, {}, 22, {1160, 32}, {0, 328}, Pale));
}

} // namespace ng
