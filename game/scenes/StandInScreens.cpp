#include "game/scenes/StandInScreens.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/frontend/SceneForwarder.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace ng::Screens {

namespace {

// A full-screen modal canvas with a title, an optional line under it, and its buttons
// stacked in the middle; the keys and the gamepad move between the buttons.
GameObject* Screen(Scene& scene, const char* title, std::string line = {}) {
    GameObject* root = scene.CreateGameObject("Screen");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->modal = true;
    root->AddComponent<Image>()->color = {0.02f, 0.02f, 0.03f, 1};
    Text* heading = scene.CreateGameObject("Title", root)->AddComponent<Text>();
    heading->text = title;
    heading->fontSize = 72;
    if (!line.empty()) scene.CreateGameObject("Line", root)->AddComponent<Text>()->text = std::move(line);
    return root;
}

Button* AddButton(Scene& scene, GameObject* screen, const char* name, const char* caption, std::string_view goTo) {
    Button* button = Prefabs::HudButton(scene, screen, name, caption);
    if (!goTo.empty()) button->AddListener([next = std::string(goTo)] { SceneManager::Current().LoadScene(next); });
    return button;
}

void BuildStartScreen(Scene& scene) {
    GameObject* screen = Screen(scene, "Nightglass");
    AddButton(scene, screen, "PlayButton", "Play", FirstLevel);
    AddButton(scene, screen, "QuitButton", "Quit", {})->AddListener([] { Application::Quit(); });
    Prefabs::StackInMiddle(screen, 72, 24);
}

// How long the run took, as the results would say it.
std::string RunTimeLine(const char* opening) {
    const int seconds = static_cast<int>(std::lround(std::max(0.0f, GameSession::runTime)));
    char line[64];
    std::snprintf(line, sizeof line, "%s %d:%02d", opening, seconds / 60, seconds % 60);
    return line;
}

void BuildEnding(Scene& scene, const char* title, std::string line) {
    GameObject* screen = Screen(scene, title, std::move(line));
    Button* next = AddButton(scene, screen, "ContinueButton", "Continue", StartScreen);
    screen->GetComponent<Canvas>()->cancelButton = Handle<Button>(next);
    Prefabs::StackInMiddle(screen, 72, 24);
}

void Forward(Scene& scene, std::string next) {
    scene.CreateGameObject("SceneForwarder")->AddComponent<SceneForwarder>()->next = std::move(next);
}

void RegisterIfMissing(SceneManager& scenes, const char* name, SceneManager::Builder builder) {
    if (!scenes.HasScene(name)) scenes.RegisterScene(name, std::move(builder));
}

} // namespace

void RegisterStandIns(SceneManager& scenes) {
    RegisterIfMissing(scenes, StartScreen, BuildStartScreen);
    RegisterIfMissing(scenes, "Win", [](Scene& scene) { BuildEnding(scene, "You escaped", RunTimeLine("Escaped in")); });
    RegisterIfMissing(scenes, "Over", [](Scene& scene) { BuildEnding(scene, "Game over", RunTimeLine("Survived for")); });
    RegisterIfMissing(scenes, "Outro", [](Scene& scene) { Forward(scene, "PostGameAd"); });
    RegisterIfMissing(scenes, "PostGameAd", [](Scene& scene) {
        // The stop chooses the results by the escape flag and clears it once used.
        const bool escaped = GameSession::escaped;
        GameSession::escaped = false;
        Forward(scene, escaped ? "Win" : StartScreen);
    });
    RegisterIfMissing(scenes, "MenuLoader", [](Scene& scene) { Forward(scene, StartScreen); });
}

} // namespace ng::Screens
