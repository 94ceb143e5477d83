/*
 * Builds the level selection window in code. The same builder makes each of the four strips from a
 * constant description of its look, with one cell for each entry of the matching content table. An
 * entry's place in its table serves as its cell index and as the page number, so cells, cell data
 * and the manager's setters must agree on that order. Page changes and clicks go from a strip's
 * listeners to the ChooseLevelManager, which also receives handles to the widgets once they are
 * made.
 */
#include "game/scenes/MenuChooseLevelWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScroll.h"
#include "engine/ui/SelectOnEnable.h"
#include "engine/ui/Text.h"
#include "game/frontend/AttentionPulse.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/ContentUnlocks.h"
#include "game/frontend/LevelScrollInit.h"
#include "game/frontend/LevelScrollViewCell.h"
#include "game/frontend/SetDifficulty.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuWidgets.h"

#include <array>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

namespace ng {

namespace {

using namespace MenuWidgets;
using Prefabs::Place;

constexpr UiPoint Centre{0.5f, 0.5f};
// Reference pixels from the middle of the window. The strips are 780 wide with their
// buttons beside them, so that a 4:3 window (960 wide) shows them whole.
constexpr float StripWidth = 780, ArrowSize = 56, ArrowGap = 12;
// Play, Back and the unlock button share PlayY. Play is 62 high, so it ends at 237 + 31 = 268, and
// the 30 high hint starts at 290 - 15 = 275, which leaves 7 pixels between them.
constexpr float PlayY = 237, HintY = 290;
constexpr float PadlockRoom = 36; // the padlock's corner, from a cell's side
constexpr Color Gold{0.95f, 0.78f, 0.3f, 1};
constexpr Color Keyhole{0.08f, 0.08f, 0.1f, 1};
constexpr Color PlayRed{0.5f, 0.1f, 0.08f, 0.95f};
constexpr Color PlayGrey{0.22f, 0.22f, 0.24f, 0.9f};
constexpr Color StripBackdrop{0.12f, 0.12f, 0.14f, 0.55f};

// Everything that differs between the strips. The y values are chosen together with the cell
// heights: the level strip ends at -207 + 55 = -152 and the enemy strip's caption starts at -144,
// so a taller cell or a moved strip has to be checked against its neighbours.
struct StripLook {
    std::string_view name;
    ContentType type;
    float y;        // the strip's middle
    UiPoint cell;   // the middle cell
    float spacing;  // between neighbouring cells' middles
    std::array<Color, 3> colors; // the cells' pictures, in turn
};

// The spacing is less than the cell's width here: at full size two neighbours 280 wide and 270
// apart would overlap by 10 pixels.
constexpr StripLook LevelLook{MenuNames::LevelStrip, ContentType::Level, -207, {280, 100}, 270,
                              {{{0.16f, 0.2f, 0.3f, 1}, {0.2f, 0.24f, 0.2f, 1}, {0.26f, 0.2f, 0.16f, 1}}}};
constexpr StripLook EnemyLook{MenuNames::EnemyStrip, ContentType::Enemy, -68, {250, 90}, 250,
                              {{{0.34f, 0.1f, 0.1f, 1}, {0.28f, 0.12f, 0.2f, 1}, {0.3f, 0.16f, 0.08f, 1}}}};
constexpr StripLook ModeLook{MenuNames::ModeStrip, ContentType::Mode, 51, {240, 60}, 240,
                             {{{0.22f, 0.14f, 0.3f, 1}, {0.22f, 0.14f, 0.3f, 1}, {0.22f, 0.14f, 0.3f, 1}}}};
constexpr StripLook DifficultyLook{MenuNames::DifficultyStrip, ContentType::Difficulty, 150, {220, 50}, 220,
                                   {{{0.18f, 0.18f, 0.21f, 1}, {0.18f, 0.18f, 0.21f, 1}, {0.18f, 0.18f, 0.21f, 1}}}};

// Lists a strip's entries in table order. That order is what the manager is later given as a page
// number, so reordering a table changes which page stands for which entry.
std::vector<LevelCellData> Cells(ContentType type) {
    std::vector<LevelCellData> cells;
    const auto add = [&](std::string_view name, std::string_view term) {
        // The size is read before the push, so the entries are numbered 0, 1, 2 and so on without
        // gaps.
        cells.push_back({{}, static_cast<int>(cells.size()), name, term, type});
    };
    switch (type) {
    case ContentType::Level:
        for (const ContentUnlocks::LevelEntry& entry : ContentUnlocks::Levels) add(entry.name, entry.nameTerm);
        break;
    case ContentType::Enemy:
        for (const ContentUnlocks::EnemyEntry& entry : ContentUnlocks::Enemies) add(entry.name, {});
        break;
    case ContentType::Mode:
        for (const ContentUnlocks::ModeEntry& entry : ContentUnlocks::Modes) add(entry.name, {});
        break;
    case ContentType::Difficulty:
        // The position in Terms is cast straight to Difficulty, so Terms must follow the enum's
        // order and the enum must count up from 0.
        for (size_t i = 0; i < SetDifficulty::Terms.size(); ++i) add(ToString(static_cast<Difficulty>(i)), SetDifficulty::Terms[i]);
        break;
    }
    return cells;
}

Image* Mark(Scene& scene, GameObject* parent, std::string_view name, Color color, UiPoint anchor, UiPoint size, UiPoint offset = {}) {
    Image* mark = Widget(scene, parent, name)->AddComponent<Image>();
    mark->color = color;
    mark->raycastTarget = false; // a click on a locked cell belongs to the strip
    Place(&mark->gameObject(), anchor, size, offset);
    return mark;
}

// A veil over the cell and a small padlock in its top right corner.
GameObject* Padlock(Scene& scene, GameObject* cell) {
    // The veil and the icon both hang below this one object, so the single handle kept in the cell
    // covers the whole mark.
    GameObject* padlock = Widget(scene, cell, "Padlock");
    padlock->AddComponent<RectLayout>()->Stretch();
    Image* veil = padlock->AddComponent<Image>();
    veil->color = {0, 0, 0, 0.3f};
    veil->raycastTarget = false;
    GameObject* icon = Widget(scene, padlock, "PadlockIcon");
    // The icon takes up 10 + 24 = 34 pixels from the cell's right side, just inside the 36 of
    // PadlockRoom. If it grows or moves inwards, PadlockRoom has to follow or long words run under
    // it.
    Place(icon, {1, 0}, {24, 30}, {-10, 8});
    Mark(scene, icon, "Shackle", Gold, {0.5f, 0}, {16, 16});
    // Half the shackle's width and set 4 pixels down, so (16 - 8) / 2 = 4 pixels of gold remain at
    // either side and above.
    Mark(scene, icon, "ShackleHole", Keyhole, {0.5f, 0}, {8, 10}, {0, 4});
    Image* body = Mark(scene, icon, "Body", Gold, {0.5f, 1}, {24, 18});
    Mark(scene, &body->gameObject(), "Keyhole", Keyhole, Centre, {4, 8});
    return padlock;
}

// Kept clear of the padlock's corner on both sides, so the words stay centred.
Text* CellText(Scene& scene, GameObject* cell, std::string_view name, float size) {
    Text* text = Label(scene, cell, name, {}, size);
    RectLayout* layout = text->gameObject().AddComponent<RectLayout>();
    layout->Stretch();
    // On a stretched layout the size is a difference from the parent's: a level cell 280 wide
    // leaves 280 - 72 = 208 for the words, a difficulty cell 220 wide leaves 148.
    layout->size = {-2 * PadlockRoom, -12};
    return text;
}

// Makes one slot with its cell and adds the slot to the strip itself, while the caller stores the
// returned cell. Calls must therefore come in index order, starting from an empty strip, to keep
// both lists in step.
LevelScrollViewCell* Cell(Scene& scene, PagedScroll& strip, const StripLook& look, size_t index) {
    // The strip places the slot; the cell inside fills it.
    GameObject* slot = Widget(scene, &strip.gameObject(), std::string(look.name) + "Cell" + std::to_string(index));
    slot->AddComponent<RectLayout>();
    strip.cells.emplace_back(slot);
    GameObject* object = Widget(scene, slot, "Cell");
    Image* picture = object->AddComponent<Image>();
    picture->color = look.colors[index % look.colors.size()];
    object->AddComponent<Animator>();
    auto* cell = object->AddComponent<LevelScrollViewCell>();
    cell->image = Handle<Image>(picture);
    // True for the mode and difficulty strips (60 and 50 high), false for levels and enemies (100
    // and 90).
    const bool small = look.cell.y < 70;
    cell->caption = Handle<Text>(CellText(scene, object, "Caption", small ? 22 : 26));
    cell->label = Handle<Text>(CellText(scene, object, "Label", small ? 22 : 24));
    cell->padlock = Handle<GameObject>(Padlock(scene, object));
    // Taken once, while building: a scale set on the strip after this does not reach its cells.
    cell->neighbourScale = strip.neighbourScale;
    return cell;
}

void Arrow(Scene& scene, GameObject* parent, PagedScroll& strip, const StripLook& look, bool next) {
    const std::string name = std::string(look.name) + (next ? "Next" : "Previous");
    Button* arrow = Prefabs::HudButton(scene, parent, name, Localization::Get(next ? "StripNext" : "StripPrevious"));
    // 390 + 12 + 28 = 430 from the middle, so the arrow's outer edge is at 458, inside the 480
    // that half of a 960 wide window offers.
    const float x = StripWidth / 2 + ArrowGap + ArrowSize / 2;
    Place(&arrow->gameObject(), Centre, {ArrowSize, ArrowSize}, {next ? x : -x, look.y});
    OnClick(arrow, &strip, [next](PagedScroll& self) { next ? self.Next() : self.Previous(); });
}

void StripCaption(Scene& scene, GameObject* parent, const StripLook& look, std::string text, float height) {
    Text* caption = Label(scene, parent, std::string(look.name) + "Caption", std::move(text), 22);
    caption->color = Dim;
    caption->align = UiTextAlign::Left;
    // The 14 is half the caption's height plus a gap of 2. For the level strip the middle is at
    // -207 - 55 - 14 = -276, so the caption ends at -264 and the strip begins at -262.
    Place(&caption->gameObject(), Centre, {StripWidth, 24}, {0, look.y - height / 2 - 14});
}

// A strip with its caption above it and its buttons beside it; what settles and what is
// clicked goes to the manager.
PagedScroll* Strip(Scene& scene, GameObject* parent, const StripLook& look, std::string caption, ChooseLevelManager& manager) {
    // Leaves 5 pixels of backdrop above and below the middle cell.
    const float height = look.cell.y + 10;
    StripCaption(scene, parent, look, std::move(caption), height);
    GameObject* object = Widget(scene, parent, look.name);
    Place(object, Centre, {StripWidth, height}, {0, look.y});
    object->AddComponent<Image>()->color = StripBackdrop;
    auto* strip = object->AddComponent<PagedScroll>();
    strip->colors = Prefabs::HudPlaces::ButtonLooks;
    strip->cellSize = look.cell;
    strip->spacing = look.spacing;

    auto* init = object->AddComponent<LevelScrollInit>();
    init->cellData = Cells(look.type);
    for (size_t i = 0; i < init->cellData.size(); ++i) init->cells.emplace_back(Cell(scene, *strip, look, i));
    // The callback keeps its own copy of the handles, so it needs neither this function's locals
    // nor the init component, and a cell that is gone is skipped. The sign of the distance is
    // dropped and its size capped at 1: -0.4 gives 0.4, and -2 gives 1.
    strip->onCellMoved = [cells = init->cells](size_t index, float distance) {
        if (index >= cells.size()) return;
        if (LevelScrollViewCell* cell = cells[index].Get()) cell->UpdatePosition(std::min(std::abs(distance), 1.0f));
    };
    const ContentType type = look.type;
    // Holds a handle instead of the reference, so a page change after the manager is gone does
    // nothing. The type is captured by value and picks the setter; the page is passed on unchanged
    // as the table index.
    strip->AddListener([alive = Handle<ChooseLevelManager>(&manager), type](int page) {
        ChooseLevelManager* self = alive.Get();
        if (!self) return;
        switch (type) {
        case ContentType::Level: self->SetLevel(page); break;
        case ContentType::Enemy: self->SetEnemy(page); break;
        case ContentType::Mode: self->SetMode(page); break;
        case ContentType::Difficulty: self->SetDifficulty(page); break;
        }
    });
    // Clicks are kept apart from page changes: all four types go through one method, which is told
    // the type as well as the page.
    strip->AddClickListener([alive = Handle<ChooseLevelManager>(&manager), type](int page) {
        if (ChooseLevelManager* self = alive.Get()) self->CellClicked(type, page);
    });
    Arrow(scene, parent, *strip, look, false);
    Arrow(scene, parent, *strip, look, true);
    return strip;
}

// Play with its attention beat, Back at the bottom left, and the store's offer beside Play.
void Buttons(Scene& scene, Canvas* window, ChooseLevelManager& manager) {
    GameObject* root = &window->gameObject();
    Button* play = Prefabs::HudButton(scene, root, MenuNames::ChooseLevelPlayButton, Localization::Get("MenuPlay"));
    GameObject* playObject = &play->gameObject();
    Place(playObject, Centre, {340, 62}, {0, PlayY});
    // The button's own text and image are reused, not new ones added, so HudButton must have put
    // both on this object; the pointers are used without a check.
    Text* caption = playObject->GetComponent<Text>();
    caption->fontSize = 32;
    Image* background = playObject->GetComponent<Image>();
    background->color = PlayRed;
    // An assignment evaluates its right side first, so the Animator is already on the object when
    // AttentionPulse joins it. The manager is given this same Animator below.
    playObject->AddComponent<AttentionPulse>()->animator = Handle<Animator>(playObject->AddComponent<Animator>());
    OnClick(play, &manager, [](ChooseLevelManager& self) { self.Play(); });

    Button* back = Prefabs::HudButton(scene, root, MenuNames::ChooseLevelBackButton, Localization::Get("ChooseLevelBack"));
    // Measured up from the bottom edge: 360 is half the 720 reference height and 28 half the
    // button's own, giving 360 - 237 - 28 = 95, which sets Back level with Play.
    Place(&back->gameObject(), {0, 1}, {180, 56}, {24, -(360 - PlayY - 28)});
    SetCloseButton(window, back);
    // The window is only switched off, not destroyed, so the manager's handles into it stay good
    // for the next opening.
    OnClick(back, root, [](GameObject& self) { self.SetActive(false); });

    Button* unlock = Prefabs::HudButton(scene, root, MenuNames::UnlockInStoreButton, Localization::Get("UnlockInStore"));
    // Starts at 320 - 125 = 195, which is 25 pixels right of Play's edge at 170, and ends at 445,
    // still inside a 960 wide window.
    Place(&unlock->gameObject(), Centre, {250, 56}, {320, PlayY});
    // Hidden from the start; the manager gets the object's handle below, so it can show it.
    unlock->gameObject().SetActive(false);
    OnClick(unlock, &manager, [](ChooseLevelManager& self) { self.OpenStore(); });

    Text* hint = Label(scene, root, MenuNames::ChooseLevelHint, {}, 22);
    hint->color = Dim;
    Place(&hint->gameObject(), Centre, {900, 30}, {0, HintY});

    manager.playButton = Handle<Button>(play);
    manager.playButtonBackground = Handle<Image>(background);
    manager.playButtonLabel = Handle<Text>(caption);
    manager.animator = Handle<Animator>(playObject->GetComponent<Animator>());
    manager.playButtonColor = PlayRed;
    manager.playButtonGrey = PlayGrey;
    manager.unlockInStoreButton = Handle<GameObject>(&unlock->gameObject());
    manager.playHint = Handle<Text>(hint);
}

} // namespace

// The manager must already exist, since the listeners and buttons are bound to it while the window
// is being built. The strips come first because their pointers are needed for the handles set at
// the end.
Canvas* BuildChooseLevelWindow(Scene& scene, GameObject* parent, ChooseLevelManager& manager) {
    Canvas* window = Window(scene, parent, MenuNames::ChooseLevelWindow, 20);
    GameObject* root = &window->gameObject();
    Place(&Label(scene, root, "ChooseLevelTitle", Localization::Get("ChooseLevelTitle"), 40)->gameObject(), {0.5f, 0}, {900, 48},
          {0, 14});

    PagedScroll* levels = Strip(scene, root, LevelLook, Localization::Get("Location"), manager);
    PagedScroll* enemies = Strip(scene, root, EnemyLook, Localization::Get("YourMonster"), manager);
    PagedScroll* modes = Strip(scene, root, ModeLook, Localization::Get("Mode"), manager);
    GameObject* difficultyGroup = Widget(scene, root, MenuNames::DifficultySelect);
    // Stretched over the whole window, so the strip inside can use the same offsets from the
    // middle as the other three. Its caption and arrows are made below the group too, so switching
    // the group off hides them all together.
    difficultyGroup->AddComponent<RectLayout>()->Stretch();
    PagedScroll* difficulty = Strip(scene, difficultyGroup, DifficultyLook, Localization::Get("DifficultyLevel"), manager);
    // The only strip given a starting page here; the others keep PagedScroll's own default.
    difficulty->startingPage = ChooseLevelManager::NormalPage;
    Buttons(scene, window, manager);
    // The keys and the gamepad start on the level strip, not on Back.
    root->AddComponent<SelectOnEnable>()->control = Handle<Selectable>(levels);

    manager.chooseLevelWindow = Handle<GameObject>(root);
    manager.levelScroll = Handle<PagedScroll>(levels);
    manager.enemyScroll = Handle<PagedScroll>(enemies);
    manager.modeScroll = Handle<PagedScroll>(modes);
    manager.difficultyScroll = Handle<PagedScroll>(difficulty);
    manager.difficultySelect = Handle<GameObject>(difficultyGroup);
    return window;
}

} // namespace ng
