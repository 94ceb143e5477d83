/*
 * Builds the two screens that end a run, widget by widget in code. BuildWin and BuildOver each
 * create a modal root canvas and one controller component, Score or GameOverButtons, then give
 * that controller handles to the widgets it works on. Many widgets start hidden or empty for the
 * controller to fill, while titles and the game over's figures are settled from GameSession at the
 * moment of building. The templated helpers serve both controllers, which must therefore both
 * offer PlayAgain, BackToMenu and GoToStore. Offsets are in reference pixels, with y growing
 * downwards.
 */
#include "game/scenes/ResultScenes.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/frontend/MultiLineText.h"
#include "game/frontend/ProgressBar.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/progress/GameOverButtons.h"
#include "game/progress/Score.h"
#include "game/progress/ScoreDetails.h"
#include "game/scenes/MenuWidgets.h"

#include <array>
#include <string>
#include <utility>

namespace ng {

namespace {

using namespace ResultNames;
using Prefabs::HudPlaces::Centre;
using Prefabs::Place;

// Gold marks winnings and good news, Pale the captions and secondary lines; Blood and Pumpkin
// colour the normal and the Halloween game over titles.
constexpr Color Gold{0.98f, 0.8f, 0.32f, 1};
constexpr Color Pale{0.72f, 0.72f, 0.78f, 1};
constexpr Color Blood{0.86f, 0.12f, 0.1f, 1};
constexpr Color Pumpkin{1.0f, 0.55f, 0.1f, 1};

// An object with a place but no picture of its own. Children are laid out relative to it and
// vanish together when it is switched off, which is how the alternative panels below are swapped.
GameObject* Group(Scene& scene, GameObject* parent, const char* name, UiPoint anchor, UiPoint size, UiPoint offset = {0, 0}) {
    GameObject* group = scene.CreateGameObject(name, parent);
    Place(group, anchor, size, offset);
    return group;
}

// The text is taken by value and moved on. Callers pass {} for a line whose words are filled in
// later through a handle.
Text* Line(Scene& scene, GameObject* parent, const char* name, std::string text, float fontSize, UiPoint size, UiPoint offset,
           Color color = Color::White(), UiPoint anchor = Centre) {
    Text* label = Prefabs::Label(scene, parent, name, std::move(text), fontSize);
    label->color = color;
    Place(&label->gameObject(), anchor, size, offset);
    return label;
}

Image* Panel(Scene& scene, GameObject* parent, const char* name, Color color, UiPoint size, UiPoint offset) {
    GameObject* object = scene.CreateGameObject(name, parent);
    Image* image = object->AddComponent<Image>();
    image->color = color;
    // A decorative picture must not catch the pointer, or it could swallow presses meant for a
    // button.
    image->raycastTarget = false;
    Place(object, Centre, size, offset);
    return image;
}

// A button whose press reaches `target` while it still exists.
template <typename T>
Button* ActionButton(Scene& scene, GameObject* parent, const char* name, std::string_view term, UiPoint size, UiPoint offset, T* target,
                     void (T::*action)()) {
    // The name identifies the object for lookups, while the term is the localization key of the
    // words on it; the two are independent.
    Button* button = Prefabs::HudButton(scene, parent, name, Localization::Get(term));
    Place(&button->gameObject(), Centre, size, offset);
    // Only the member pointer is captured. The target goes to OnClick separately, so the lambda
    // itself holds no pointer to a component that may be gone.
    MenuWidgets::OnClick(button, target, [action](T& self) { (self.*action)(); });
    return button;
}

Image* Backdrop(Scene& scene, GameObject* root, const char* name, Color color) {
    // The zero size is a placeholder, since Stretch then lets the layout fill the parent. The
    // layout component has to exist by then, which is why placing comes first.
    Image* backdrop = Panel(scene, root, name, color, {0, 0}, {0, 0});
    backdrop->gameObject().GetComponent<RectLayout>()->Stretch();
    return backdrop;
}

// The screen's root: a full-screen window, so the cursor is free and the keys and the
// gamepad walk its buttons; back goes to the menu.
GameObject* Screen(Scene& scene, const char* name) {
    GameObject* root = scene.CreateGameObject(name);
    root->AddComponent<Canvas>()->modal = true;
    return root;
}

// Play again, back to the menu and the store, in a row at the bottom, within the middle
// 900 reference pixels so that a 4:3 window shows the row whole with a margin.
template <typename T>
void BottomButtons(Scene& scene, GameObject* root, T* target) {
    // The outer buttons are centred 310 from the middle and reach 140 further, so the row ends at
    // 450 on either side, exactly 900 wide, with gaps of 30 between buttons.
    constexpr UiPoint size{280, 60};
    constexpr float apart = 310;
    ActionButton(scene, root, PlayAgainButton, "PlayAgain", size, {-apart, 300}, target, &T::PlayAgain);
    Button* back = ActionButton(scene, root, BackToMenuButton, "BackToMenu", size, {0, 300}, target, &T::BackToMenu);
    ActionButton(scene, root, GoToStoreButton, "GoToStore", size, {apart, 300}, target, &T::GoToStore);
    // The root must already carry a Canvas, as one made by Screen does. Naming the middle button
    // here is what makes the back key or gamepad button return to the menu.
    root->GetComponent<Canvas>()->cancelButton = Handle<Button>(back);
}

// The coins of the run counting up, with what they can unlock under them.
template <typename T>
ProgressBar* CoinsCounter(Scene& scene, GameObject* root, float y, T* target) {
    // The group is centred on y and all its parts are offset from it, so each screen can put the
    // whole counter at its own height: 165 on the results, 100 on the game over. The returned bar
    // is what the screen's controller keeps a handle to.
    GameObject* coins = Group(scene, root, "Coins", Centre, {1100, 160}, {0, y});
    Line(scene, coins, "CoinsCaption", Localization::Get("CoinsEarned"), 24, {600, 32}, {0, -62}, Pale);
    auto* bar = coins->AddComponent<ProgressBar>();
    bar->progressBarLabel = Handle<Text>(Line(scene, coins, CoinsEarned, "0", 56, {400, 64}, {0, -14}, Gold));
    // This line and the unlock group share the strip at y 62, so both start hidden and are meant
    // to be shown one instead of the other.
    Text* left = Line(scene, coins, OnlyCoinsLeft, {}, 22, {1000, 32}, {0, 62}, Pale);
    left->gameObject().SetActive(false);
    bar->onlyCoinsLeftLabel = Handle<Text>(left);
    GameObject* unlock = Group(scene, coins, YouCanUnlock, Centre, {1000, 44}, {0, 62});
    // The text spans -420 to 140 and the store button below spans 180 to 420, so the two stand
    // side by side with a gap of 40.
    bar->progressBarUnlockNewFeatures = Handle<Text>(Line(scene, unlock, UnlockNewFeatures, {}, 24, {560, 40}, {-140, 0}, Gold));
    unlock->SetActive(false);
    bar->youCanUnlockLabel = Handle<GameObject>(unlock);
    Button* store = ActionButton(scene, coins, StoreHintButton, "OpenStore", {240, 44}, {300, 62}, target, &T::GoToStore);
    // The button is a sibling of the unlock group, not its child, so hiding the group does not
    // hide it and it needs its own switch and handle.
    store->gameObject().SetActive(false);
    bar->goToStoreButton = Handle<GameObject>(&store->gameObject());
    return bar;
}

// One picture per monster the results can show, hidden; the results switch the run's one on.
GameObject* MonsterPicture(Scene& scene, GameObject* frame, const char* name, std::string_view term) {
    // The picture sits 18 below the frame's middle and covers -34 to 70, which leaves the top of
    // the frame to the caption, whose box ends at -43.
    Image* picture = Panel(scene, frame, name, {0.3f, 0.04f, 0.05f, 0.9f}, {300, 104}, {0, 18});
    Line(scene, &picture->gameObject(), "MonsterName", Localization::Get(term), 44, {290, 96}, {0, 0}, {1, 0.86f, 0.8f, 1});
    picture->gameObject().SetActive(false);
    return &picture->gameObject();
}

// Fills the monster handles of Score. The pictures are built even when the frame is hidden, so the
// handles refer to real objects for every kind of run.
void MonsterPictures(Scene& scene, GameObject* root, Score& score) {
    GameObject* frame = &Panel(scene, root, "Monster", {0.1f, 0.1f, 0.13f, 0.9f}, {330, 170}, {-260, -5})->gameObject();
    Line(scene, frame, "MonsterCaption", Localization::Get("YourMonster"), 22, {300, 30}, {0, -58}, Pale);
    // Sandbox and double-trouble runs have no picture of their own: no empty frame either.
    frame->SetActive(GameSession::enemy != Enemy::Sandbox && GameSession::enemy != Enemy::Double);
    score.enemyDaruro = Handle<GameObject>(MonsterPicture(scene, frame, "EnemyDaruro", "MonsterDaruro"));
    GameObject* charlie = MonsterPicture(scene, frame, "EnemyCharlie", "MonsterCharlie");
    score.enemyCharlie = Handle<GameObject>(charlie);
    // Charlie's picture is handed over twice, as an object to switch and as an Image whose look
    // can be changed.
    score.enemyCharlieImage = Handle<Image>(charlie->GetComponent<Image>());
    score.enemyDog = Handle<GameObject>(MonsterPicture(scene, frame, "EnemyDog", "MonsterDog"));
    // The position in this list is the index into Score::Enemys, so the order must match the one
    // Score uses. The list must also stay full: a missing entry would be an empty view, and taking
    // substr(7) of it below would throw.
    static constexpr std::array<std::string_view, Score::LaterEnemyCount> later{
        "MonsterWitch", "MonsterSkeleton", "MonsterSorcerer", "MonsterGhost", "MonsterScarecrow",
        "MonsterScorpion", "MonsterDemon", "MonsterRat", "MonsterFreak", "MonsterEye"};
    for (size_t i = 0; i < later.size(); ++i) {
        // Dropping the seven letters of "Monster" turns "MonsterWitch" into "EnemyWitch", so each
        // term has to keep that prefix.
        const std::string name = "Enemy" + std::string(later[i].substr(7));
        score.Enemys[i] = Handle<GameObject>(MonsterPicture(scene, frame, name.c_str(), later[i]));
    }
}

// The location, mode and difficulty, one line each, beside the monster.
void Details(Scene& scene, GameObject* root) {
    // The box spans -60 to 460 and the monster's frame ends at -95, so the two stay 35 apart.
    GameObject* box = &Panel(scene, root, "Details", {0.1f, 0.1f, 0.13f, 0.9f}, {520, 170}, {200, -5})->gameObject();
    auto* details = box->AddComponent<ScoreDetails>();
    details->label = Handle<Text>(Line(scene, box, "DetailsLabel", {}, 26, {480, 36}, {0, 0}));
    // The location has a text of its own so that it can be gold. It lies on the row of the first
    // detail line, at y -48, and starts further right.
    details->tex = Handle<Text>(Line(scene, box, Location, {}, 26, {300, 40}, {30, -48}, Gold));
    details->tex->align = UiTextAlign::Left;
    auto* lines = box->AddComponent<MultiLineText>();
    // The combined label is the source that MultiLineText reads, and the four texts made below are
    // the rows it has to write to.
    lines->source = details->label;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "DetailsLine" + std::to_string(i);
        // Rows are 36 apart, at y -48, -12, 24 and 60.
        Text* line = Line(scene, box, name.c_str(), {}, 26, {480, 40}, {0, -48.0f + 36.0f * static_cast<float>(i)});
        line->align = UiTextAlign::Left;
        lines->lines.emplace_back(line);
    }
}

// Shown over the results on the first win while the Hospital was not owned.
void HospitalUnlocked(Scene& scene, GameObject* root, Score& score) {
    GameObject* panel = scene.CreateGameObject(HospitalUnlockedPanel, root);
    Canvas* window = panel->AddComponent<Canvas>();
    window->modal = true;
    // The panel is a second modal window inside the results, and the higher order puts it above
    // the root canvas and its buttons.
    window->sortingOrder = 10;
    panel->AddComponent<Image>()->color = Color::Black(); // the results wait unseen behind the news
    Line(scene, panel, "HospitalUnlockedTitle", Localization::Get("HospitalUnlockedTitle"), 48, {1100, 64}, {0, -120}, Gold);
    Line(scene, panel, "HospitalUnlockedText", Localization::Get("HospitalUnlockedText"), 26, {1100, 40}, {0, -50});
    // Offered only where there is a Hospital to go to.
    const bool hospitalBuilt = SceneManager::Current().HasScene(ToString(Level::Hospital));
    if (hospitalBuilt) {
        ActionButton(scene, panel, ContinueToHospitalButton, "ContinueToHospital", {420, 60}, {0, 40}, &score, &Score::ContinueToHospital);
    }
    // Without a Hospital to go to, the news has one way on: on to the results.
    Button* later = Prefabs::HudButton(scene, panel, HospitalLaterButton, Localization::Get(hospitalBuilt ? "Later" : "ResultsContinue"));
    // With both buttons this one stands second, at 120; alone it moves up to 40, the place the
    // Hospital button would have had.
    Place(&later->gameObject(), Centre, {420, 60}, {0, hospitalBuilt ? 120.0f : 40.0f});
    // Closing only hides the panel and uncovers the results already built behind it; no scene is
    // loaded. The handle spares the listener from touching a destroyed panel.
    later->AddListener([alive = Handle<GameObject>(panel)] {
        if (GameObject* shown = alive.Get()) shown->SetActive(false);
    });
    window->cancelButton = Handle<Button>(later);
    panel->SetActive(false);
    score.hospitalUnlockedPanel = Handle<GameObject>(panel);
}

// The Score component is created before the widgets because the buttons need it as their target
// and the handles are stored in it as each widget is made.
void BuildWin(Scene& scene) {
    GameObject* root = Screen(scene, "ResultScreen");
    auto* score = scene.CreateGameObject("Score")->AddComponent<Score>();
    score->mansionBackground = Handle<GameObject>(&Backdrop(scene, root, "MansionBackground", {0.05f, 0.05f, 0.08f, 1})->gameObject());
    GameObject* hospital = &Backdrop(scene, root, "HospitalBackground", {0.03f, 0.08f, 0.07f, 1})->gameObject();
    // Both backgrounds fill the screen, so only one may be active; the Mansion's is the starting
    // choice.
    hospital->SetActive(false);
    score->hospitalBackground = Handle<GameObject>(hospital);

    // An endless Sandbox run is titled as an ordinary win. The same flag picks the wording of the
    // new best line below, which keeps the two in step.
    const bool endless = GameSession::mode == Mode::ENDLESS && GameSession::enemy != Enemy::Sandbox;
    Line(scene, root, Title, Localization::Get(endless ? "EndlessResultsTitle" : "WinTitle"), 64, {1100, 80}, {0, -265});

    GameObject* times = Group(scene, root, "NormalPanel", Centre, {1000, 80}, {0, -175});
    score->currentTime = Handle<Text>(Line(scene, times, CurrentTime, {}, 34, {1000, 44}, {0, -20}));
    score->bestTimeLabel = Handle<Text>(Line(scene, times, BestTime, {}, 26, {1000, 36}, {0, 20}, Pale));
    score->normalPanel = Handle<GameObject>(times);
    // Takes exactly the place of the times above, so one of the two panels has to be hidden; the
    // times are the ones that start visible.
    GameObject* endlessScores = Group(scene, root, "EndlessPanel", Centre, {1000, 80}, {0, -175});
    score->endlessScore = Handle<Text>(Line(scene, endlessScores, EndlessScore, {}, 34, {1000, 44}, {0, -20}));
    score->endlessBestScore = Handle<Text>(Line(scene, endlessScores, EndlessBestScore, {}, 26, {1000, 36}, {0, 20}, Pale));
    endlessScores->SetActive(false);
    score->endlessPanel = Handle<GameObject>(endlessScores);
    Text* newBest = Line(scene, root, NewBest, Localization::Get(endless ? "NewBestScore" : "NewBestTime"), 24, {600, 32}, {0, -122}, Gold);
    newBest->gameObject().SetActive(false);
    score->newBestLabel = Handle<GameObject>(&newBest->gameObject());

    MonsterPictures(scene, root, *score);
    Details(scene, root);

    score->progressBar = Handle<ProgressBar>(CoinsCounter(scene, root, 165, score));
    Text* firstWin = Line(scene, root, FirstWinBonus, Localization::Get("FirstWinOfTheDay"), 22, {600, 30}, {0, 196}, Gold);
    firstWin->gameObject().SetActive(false);
    score->firstWinLabel = Handle<GameObject>(&firstWin->gameObject());
    // Right of the coins and inside a 4:3 screen as well.
    Button* doubleCoins = ActionButton(scene, root, DoubleCoinsButton, "DoubleCoinsVideo", {320, 56}, {290, 150}, score, &Score::WatchAVideo);
    doubleCoins->gameObject().SetActive(false);
    score->doubleYourScore = Handle<GameObject>(&doubleCoins->gameObject());

    BottomButtons(scene, root, score);
    HospitalUnlocked(scene, root, *score);
    Prefabs::RewardedVideoWindow(scene, root, root);
}

// Unlike the results, this screen writes its figures straight into the texts, so GameSession must
// still hold the finished run's values when it is built.
void BuildOver(Scene& scene) {
    GameObject* root = Screen(scene, "GameOverScreen");
    Backdrop(scene, root, "Background", {0.07f, 0.015f, 0.02f, 1});
    auto* buttons = scene.CreateGameObject("GameOverButtons")->AddComponent<GameOverButtons>();

    GameObject* normal = Group(scene, root, PanelNormal, Centre, {1100, 150}, {0, -180});
    Line(scene, normal, Title, Localization::Get("GameOverTitle"), 72, {1100, 90}, {0, -30}, Blood);
    Line(scene, normal, "Caught", Localization::Get("GameOverCaught"), 28, {1100, 40}, {0, 40}, Pale);
    buttons->panelNormal = Handle<GameObject>(normal);
    // Lies on the same spot as the normal panel and starts hidden; GameOverButtons gets handles to
    // both so that it can swap them.
    GameObject* halloween = Group(scene, root, PanelHalloween, Centre, {1100, 150}, {0, -180});
    Line(scene, halloween, "HalloweenTitle", Localization::Get("GameOverTitle"), 72, {1100, 90}, {0, -30}, Pumpkin);
    Line(scene, halloween, "Caught", Localization::Get("GameOverHalloween"), 28, {1100, 40}, {0, 40}, Pale);
    halloween->SetActive(false);
    buttons->panelHalloween = Handle<GameObject>(halloween);

    Line(scene, root, BagsCollected,
         Localization::Format("BagsCollectedLine", {{"bags", std::to_string(GameSession::bagsCollectedThisRun)}}), 28, {1000, 40}, {0, -90});
    Line(scene, root, "SurvivedFor", Localization::Format("SurvivedFor", {{"time", Score::FormatTime(GameSession::runTime)}}), 28,
         {1000, 40}, {0, -50}, Pale);

    buttons->progressBar = Handle<ProgressBar>(CoinsCounter(scene, root, 100, buttons));
    BottomButtons(scene, root, buttons);
}

} // namespace

// Only the builders are stored here, so GameSession is read anew each time a screen is built. The
// names must match those PostGameRoute returns.
void RegisterResultScenes(SceneManager& scenes) {
    scenes.RegisterScene("Win", BuildWin);
    scenes.RegisterScene("Over", BuildOver);
}

} // namespace ng
