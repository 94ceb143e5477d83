/*
 * Turns the pages of the strips into the next run's choices and keeps the Play button in step with
 * them. The setters for level, monster and mode pass the index to choice and end in SetPlayButton,
 * which derives the button, its colours, the hint and the store button from one playable answer.
 * Play asks choice again before it loads a scene or opens the custom monster's window. A locked
 * cell that is sold leads to OpenStore instead.
 */
#include "game/frontend/ChooseLevelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScroll.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"
#include "game/frontend/MenuContentWindow.h"

#include <string>

namespace ng {

using namespace ContentUnlocks;

namespace {

constexpr Color LabelGrey{0.55f, 0.55f, 0.57f, 1};

// Locked, and something the store sells: a main item's flag or an entry of its list.
bool ForSale(const Unlock& unlock, const StoreList& store) {
    // An entry with neither a flag nor a list index is never for sale, even while it is locked.
    return (unlock.flag || unlock.entry >= 0) && !IsUnlocked(unlock, store);
}

} // namespace

void ChooseLevelManager::Start() {
    GameSession::difficulty = Difficulty::Normal;
    GameSession::enemy = Enemy::Daruro;
    GameSession::level = Level::Mansion;
    GameSession::mode = Mode::STANDARD;
}

void ChooseLevelManager::ShowChooseLevel() {
    // What a strip shows may have been bought since it settled there (the store opens from
    // a locked cell): the strips are read again, so the session takes what is unlocked now
    // and Play never starts another monster than the one on show.
    if (const PagedScroll* levels = levelScroll.Get()) choice.SetLevel(levels->CurrentPage());
    if (const PagedScroll* enemies = enemyScroll.Get()) choice.SetEnemy(enemies->CurrentPage());
    // Goes through this class's own SetMode, because the mode also decides whether the difficulty
    // group shows.
    if (const PagedScroll* modes = modeScroll.Get()) SetMode(modes->CurrentPage());
    if (PagedScroll* difficulty = difficultyScroll.Get()) difficulty->SetStartingPage(NormalPage);
    // Written directly too, so the session holds Normal even without a difficulty strip.
    SetDifficulty(NormalPage);
    // Level and monster went straight into choice above, which leaves the button untouched; this
    // brings it up to date before the window appears.
    SetPlayButton();
    if (GameObject* window = chooseLevelWindow.Get()) window->SetActive(true);
}

void ChooseLevelManager::SetMode(int index) {
    choice.SetMode(index);
    // Hidden for Endless and Trick or Treat whether they are owned or not.
    if (const ModeEntry* entry = FindMode(choice.lastChosenModeName); entry && difficultySelect) {
        difficultySelect->SetActive(LevelChoice::OffersDifficulty(entry->mode));
    }
    SetPlayButton();
}

void ChooseLevelManager::SetLevel(int index) {
    choice.SetLevel(index);
    SetPlayButton();
}

void ChooseLevelManager::SetEnemy(int index) {
    choice.SetEnemy(index);
    SetPlayButton();
}

void ChooseLevelManager::CellClicked(ContentType strip, int index) {
    const Unlock* unlock = nullptr;
    switch (strip) {
    case ContentType::Level:
        if (const LevelEntry* entry = LevelAt(index)) unlock = &entry->unlock;
        break;
    case ContentType::Enemy:
        if (const EnemyEntry* entry = EnemyAt(index)) unlock = &entry->unlock;
        break;
    case ContentType::Mode:
        if (const ModeEntry* entry = ModeAt(index)) unlock = &entry->unlock;
        break;
    case ContentType::Difficulty: break;
    }
    // The pointer is still null for a difficulty cell or an index outside the table, and such a
    // click does nothing.
    if (unlock && ForSale(*unlock, choice.store)) OpenStore();
}

// One locked entry that is sold is enough: a locked level that is not sold beside a locked mode
// that is gives true.
bool ChooseLevelManager::AnyLockedForSale() const {
    const LevelEntry* level = FindLevel(choice.lastChosenLevelName);
    const EnemyEntry* enemy = FindEnemy(choice.lastChosenEnemyName);
    const ModeEntry* mode = FindMode(choice.lastChosenModeName);
    return (level && ForSale(level->unlock, choice.store)) || (enemy && ForSale(enemy->unlock, choice.store)) ||
           (mode && ForSale(mode->unlock, choice.store));
}

void ChooseLevelManager::ShowHint(std::string_view term) {
    Text* hint = playHint.Get();
    // SetPlayButton runs on every settled strip, so an unchanged term skips the lookup and the
    // text write. hintShown keeps only a view, so a term must outlive this object; the callers
    // pass literals or an empty term.
    if (!hint || term == hintShown) return;
    hintShown = term;
    hint->text = term.empty() ? std::string() : Localization::Get(term);
}

void ChooseLevelManager::SetPlayButton() {
    const bool playable = choice.IsPlayable();
    if (Button* button = playButton.Get()) button->interactable = playable;
    if (Image* background = playButtonBackground.Get()) background->color = playable ? playButtonColor : playButtonGrey;
    if (Text* caption = playButtonLabel.Get()) caption->color = playable ? Color::White() : LabelGrey;
    // AttentionPulse follows this flag: a disabled animator puts the button back to its resting
    // size.
    if (Animator* attention = animator.Get()) attention->SetEnabled(playable);

    const bool forSale = !playable && AnyLockedForSale();
    if (GameObject* unlock = unlockInStoreButton.Get()) unlock->SetActive(forSale);
    const bool allUnlocked = IsLevelUnlocked(choice.lastChosenLevelName) && IsEnemyUnlocked(choice.lastChosenEnemyName) &&
                             IsModeUnlocked(choice.lastChosenModeName);
    if (playable) {
        ShowHint({});
    } else if (forSale) {
        ShowHint("ChooseLevelLockedHint");
    } else if (allUnlocked) {
        ShowHint("ChooseLevelSandboxHint"); // the one rule that turns two unlocked choices down
    } else {
        // Something is locked and none of the locked entries is sold, so there is no purchase to
        // point to.
        ShowHint("moreLevelsComingSoon");
    }
}

void ChooseLevelManager::Play() {
    // The button's state dates from the last SetPlayButton, so the combination is tested again
    // before anything starts.
    if (!choice.IsPlayable()) {
        Log::Warning("level selection: " + std::string(choice.lastChosenLevelName) + ", " + std::string(choice.lastChosenEnemyName) +
                     ", " + std::string(choice.lastChosenModeName) + " is not playable; Play does nothing");
        return;
    }
    GameSession::fromLevel = false;
    if (GameSession::enemy != Enemy::Custom) {
        SceneManager::Current().LoadScene(MyScenes::INTERSTITIAL_AD);
        return;
    }
    // The player's own monster: its window starts the run itself.
    MenuContentWindow* windows = MenuContentWindow::Instance();
    // Must come before the custom window is switched on, or this call could close it again.
    windows->CloseAllWindows();
    if (Canvas* custom = windows->customDaruroWindow.Get()) {
        custom->gameObject().SetActive(true);
        custom->SetEnabled(true);
    }
}

void ChooseLevelManager::OpenStore() {
    if (GameObject* window = chooseLevelWindow.Get()) window->SetActive(false);
    // Calling an empty std::function throws, so an unwired menu is passed over.
    if (openStore) openStore();
}

} // namespace ng
