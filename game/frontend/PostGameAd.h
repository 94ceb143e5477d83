#pragma once
// The stop between the menu or a level and what follows, "PostGameAd". It shows the coming
// run (a picture of the level and of the mode, the bags to find) under a short opening
// bar, then stands in for an advert (the house's own panel and a one-second countdown, as
// no advert network is behind the facade) and routes on: into the chosen level when one is
// being started, else to the results, the game over or the menu loader. The player may
// continue before the opening bar has run out.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <memory>
#include <string>

namespace ng {

class AsyncOperation;
class GameObject;
class Image;
class Text;

class PostGameAd : public Component {
public:
    // Seconds the stop waits before a level chosen elsewhere loads.
    static constexpr float LevelStartDelay = 5;
    // Seconds counted down where an advert would show.
    static constexpr int AdCountdown = 1;
    static constexpr size_t NewLevelCount = 8; // MonsterHospital to oldcity

    std::string sceneToLoad;  // set by the routing
    Handle<Image> image;      // the real load's bar
    Handle<Image> image2;     // the opening bar
    Handle<Text> TEC;         // "Find 20 bags to win"
    // Pictures of the coming run: of the mode (standard, Halloween, endless, sandbox) and of
    // the level (hospital, hospital2, mansion, forest, snow for the Factory, school, garg for
    // the garage, and one per later level).
    Handle<GameObject> an, sa, endless, hospital, sandbox, hospital2, mansion, forest, snow, school, garg;
    std::array<Handle<GameObject>, NewLevelCount> newlevels;
    float lastProgress = 0;
    Handle<GameObject> houseAds, loadingPanel;
    Handle<Text> pleaseWait;
    Handle<GameObject> continueButton;
    bool isLoading = false;
    bool houseAdsAlreadyShown = false;

    void Start() override;
    void Update() override;

    // The continue button, and the end of the opening bar: the house ad, then the advert.
    void Continue();
    void ShowAd();
    void AdClosedContinue();
    void ShowHouseAds();
    void SendQuitEvent();

    // Where the stop goes, by the session: a level of its own (or the Mansion, not yet
    // escaped) when a run is being started, which marks the session as in a level; else
    // "MenuLoader" after quitting, "Win" after an escape or an endless run, "Over"
    // otherwise, clearing the escape and quit flags.
    struct Destination {
        std::string scene;
        bool level = false; // a level started after the stop's wait
    };
    static Destination Route();

private:
    void ShowPictures();
    void CloseHouseAds();
    void StartRouting();
    Routine OpeningBar();
    Routine CountDown();
    Routine LoadLevelLater(std::string level);
    void SetText(const Handle<Text>& label, std::string text);

    std::shared_ptr<AsyncOperation> async;
    bool countingDown = false;
};

} // namespace ng
