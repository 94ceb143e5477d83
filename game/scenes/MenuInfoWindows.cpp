#include "game/scenes/MenuInfoWindows.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SelectOnEnable.h"
#include "engine/ui/Text.h"
#include "game/frontend/Credits.h"
#include "game/frontend/MultiLineText.h"
#include "game/frontend/Quit.h"
#include "game/frontend/WhatsNewLog.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuWidgets.h"

#include <string>

namespace ng {

namespace {

using namespace MenuWidgets;
using Prefabs::Place;

constexpr UiPoint Centre{0.5f, 0.5f};
constexpr int NoteRows = 18;                     // per column: six versions of three lines each
constexpr float NoteRowHeight = 26, NotesTop = 110; // reference pixels

// A full-screen window with its title at the top and Close at the top left, where the
// store has its own.
Canvas* TextWindow(Scene& scene, GameObject* parent, std::string_view name, std::string_view titleTerm, std::string_view closeName) {
    Canvas* window = Window(scene, parent, name, 20);
    GameObject* root = &window->gameObject();
    Place(&Label(scene, root, std::string(name) + "Title", Localization::Get(titleTerm), 48)->gameObject(), {0.5f, 0}, {700, 64}, {0, 24});
    Button* close = Prefabs::HudButton(scene, root, closeName, Localization::Get("MenuClose"));
    Place(&close->gameObject(), {0, 0}, {160, 56}, {32, 28});
    SetCloseButton(window, close);
    OnClick(close, root, [](GameObject& self) { self.SetActive(false); });
    return window;
}

// One column of note lines, filling half the window's width.
GameObject* NotesColumn(Scene& scene, GameObject* parent, std::string_view name, bool right, MultiLineText& lines) {
    GameObject* column = Widget(scene, parent, name);
    RectLayout* layout = column->AddComponent<RectLayout>();
    layout->anchorMin = {right ? 0.5f : 0.0f, 0};
    layout->anchorMax = {right ? 1.0f : 0.5f, 0};
    layout->pivot = {0, 0};
    layout->offset = {right ? 20.0f : 60.0f, NotesTop};
    layout->size = {-80, NoteRowHeight * NoteRows};
    for (int row = 0; row < NoteRows; ++row) {
        Text* line = Label(scene, column, std::string(name) + "Line" + std::to_string(row), {}, 20);
        line->align = UiTextAlign::Left;
        line->wrap = false; // one row each: a long note shrinks rather than spill onto the next
        RectLayout* at = line->gameObject().AddComponent<RectLayout>();
        at->anchorMin = {0, 0};
        at->anchorMax = {1, 0};
        at->pivot = {0, 0};
        at->offset = {0, NoteRowHeight * static_cast<float>(row)};
        at->size = {0, NoteRowHeight};
        lines.lines.emplace_back(line);
    }
    return column;
}

} // namespace

Canvas* BuildWhatsNewWindow(Scene& scene, GameObject* parent) {
    Canvas* window = TextWindow(scene, parent, MenuNames::WhatsNewWindow, "WhatsNewTitle", MenuNames::WhatsNewCloseButton);
    GameObject* root = &window->gameObject();
    Text* notes = Label(scene, root, "WhatsNewNotes");
    notes->gameObject().AddComponent<WhatsNewLog>();
    auto* lines = notes->gameObject().AddComponent<MultiLineText>();
    lines->source = Handle<Text>(notes);
    // Newest first, down the left column and on down the right one.
    NotesColumn(scene, root, "WhatsNewLeft", false, *lines);
    NotesColumn(scene, root, "WhatsNewRight", true, *lines);
    return window;
}

Canvas* BuildCreditsWindow(Scene& scene, GameObject* parent) {
    Canvas* window = TextWindow(scene, parent, MenuNames::CreditsWindow, "MenuCredits", MenuNames::CreditsCloseButton);
    Text* credits = Label(scene, &window->gameObject(), "CreditsText", {}, 24);
    Place(&credits->gameObject(), Centre, {900, 520}, {0, 30});
    credits->gameObject().AddComponent<Credits>();
    return window;
}

Canvas* BuildQuitConfirmation(Scene& scene, GameObject* parent) {
    Canvas* window = Window(scene, parent, MenuNames::QuitConfirmation, 30);
    GameObject* root = &window->gameObject();
    Place(&Label(scene, root, "QuitTitle", Localization::Get("MenuQuit"), 48)->gameObject(), Centre, {700, 64}, {0, -110});
    Place(&Label(scene, root, MenuNames::QuitQuestion, Localization::Get("QuitQuestion"), 30)->gameObject(), Centre, {700, 48}, {0, -40});
    // No first and on the left, selected when the window opens, and pressed by Back: a
    // second Return or a hurried click does not quit. Neither button stands where the
    // menu's Quit did.
    Button* no = Prefabs::HudButton(scene, root, MenuNames::QuitNoButton, Localization::Get("QuitNo"));
    Place(&no->gameObject(), Centre, {260, 64}, {-150, 60});
    Button* yes = Prefabs::HudButton(scene, root, MenuNames::QuitYesButton, Localization::Get("QuitYes"));
    Place(&yes->gameObject(), Centre, {260, 64}, {150, 60});
    SetCloseButton(window, no);
    root->AddComponent<SelectOnEnable>()->control = Handle<Selectable>(no);

    GameObject* quitter = Widget(scene, root, "Quitter");
    quitter->SetActive(false); // before Quit joins it: Quit ends the game as it starts
    quitter->AddComponent<Quit>();
    OnClick(no, root, [](GameObject& self) { self.SetActive(false); });
    OnClick(yes, quitter, [](GameObject& self) { self.SetActive(true); });
    return window;
}

} // namespace ng
