#pragma once
// The level loading screen, "Loading": the objective of the coming run (one group of
// lines, by monster, mode and level, with the number of bags to find), the level loading
// in the background behind a bar that only grows, and a continue button that lets the
// level in once the player is ready. A banner shows while it is up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string_view>

namespace ng {

class AsyncOperation;
class GameObject;
class Image;
class Text;

class LoadingScene : public Component {
public:
    // The objective groups; exactly one shows.
    enum class ObjectiveGroup { Standard, Halloween, Endless, Hospital, Dog, Sandbox };

    // After continue on the Forest, the Factory is loaded this many seconds later unless the
    // Forest has taken over by then.
    static constexpr float ForestToFactorySeconds = 3;

    Handle<Image> image;               // the load bar's fill
    float lastProgress = 0;
    Handle<Text> pleaseWait;
    Handle<GameObject> continueButton;
    bool isLoading = false;
    Handle<Text> objectivesMoneyBags;  // "Money bags to find: 20"
    Handle<GameObject> objectivesGroupStandard, objectivesGroupHalloween, objectivesGroupEndless, objectivesGroupHospital,
        objectivesGroupDog, objectivesGroupSandbox;
    Handle<GameObject> objectivesPanel;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The continue button.
    void ClickToContinue();

    // The group the session's choices call for: the first of Sandbox, Dog, endless,
    // Halloween, the Hospital that applies, else the standard one.
    static ObjectiveGroup GroupFor();

private:
    Routine LoadFactoryLater();
    Handle<GameObject>& Group(ObjectiveGroup group);

    std::shared_ptr<AsyncOperation> async;
    RoutineHandle forestTimer;
};

} // namespace ng
