#pragma once
// The menu's level selection window: four strips choose the level, the monster, the mode
// and the difficulty of the next run, each written into the session as it settles, but
// only while what it shows is unlocked (see LevelChoice). Locked entries stay in view with
// their padlock; Play is available only for a playable combination, and a locked cell
// opens the store. When the menu starts, the session's choices go back to the Mansion,
// Daruro, Standard and Normal.

#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Enums.h"
#include "game/frontend/LevelChoice.h"

#include <functional>
#include <string_view>

namespace ng {

class Animator;
class Button;
class Image;
class PagedScroll;
class Text;

class ChooseLevelManager : public CustomSingleton<ChooseLevelManager> {
public:
    static constexpr int NormalPage = 2; // the difficulty strip's page on opening

    // The shown names, the session writes and the store's list (`choice.store`).
    LevelChoice choice;
    // Opens the coin store (StoreManager::OpenStore); wired by the menu.
    std::function<void()> openStore;

    Handle<GameObject> chooseLevelWindow;
    Handle<Button> playButton;
    Handle<Image> playButtonBackground;
    Handle<Text> playButtonLabel; // greyed with the background
    Handle<Animator> animator; // the Play button's attention animation
    Handle<PagedScroll> difficultyScroll, enemyScroll, modeScroll, levelScroll;
    Handle<GameObject> difficultySelect; // the group holding the difficulty strip
    // Shown beside Play while a shown entry is locked but sold, with why Play is unavailable.
    Handle<GameObject> unlockInStoreButton;
    Handle<Text> playHint;
    Color playButtonColor = Color::White();
    Color playButtonGrey{0.5f, 0.5f, 0.5f, 1};

    // Back to the Mansion, Daruro, Standard and Normal.
    void Start() override;

    void ShowChooseLevel();
    // Called by the strips with the settled index.
    void SetMode(int index);
    void SetLevel(int index);
    void SetEnemy(int index);
    void SetDifficulty(int index) { LevelChoice::SetDifficulty(index); }
    // A click on a strip's middle cell: a locked cell that the store sells opens the store.
    void CellClicked(ContentType strip, int index);

    bool IsLevelUnlocked(std::string_view name) const { return choice.IsLevelUnlocked(name); }
    bool IsEnemyUnlocked(std::string_view name) const { return choice.IsEnemyUnlocked(name); }
    bool IsModeUnlocked(std::string_view name) const { return choice.IsModeUnlocked(name); }

    void SetPlayButton();
    // Leaves towards the chosen level through the stop scene; a locked combination never starts.
    void Play();
    // Hides the window and opens the store.
    void OpenStore();

private:
    // The first shown entry that is locked, and whether the store sells it.
    bool AnyLockedForSale() const;
    void ShowHint(std::string_view term);

    std::string_view hintShown;
};

} // namespace ng
