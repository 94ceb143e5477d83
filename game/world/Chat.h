#pragma once
// The story's introduction before the first level, "Intro": the house speaks (the
// Hospital's words when the run is in the Hospital, the Mansion's otherwise), typed out
// with the sound of typing. A second after it opens the player may go on to the loading
// screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace ng {

class ChatLines;
class GameObject;

class Chat : public Component {
public:
    static constexpr float SkipAfter = 1; // seconds before tapping goes on

    Handle<ChatLines> chatText; // the lines of the variant shown
    Handle<GameObject> tapToContinue;
    std::function<void()> applyVolume; // the stored volumes on the audio manager
    Handle<GameObject> mansion, hospital; // the two variants
    RoutineHandle chatRoutine;
    bool isLoading = false;
    bool canBeSkipped = false;

    void Start() override;

    // The tap to continue, once offered: stops the chat and loads the level loading screen.
    void Loading();

private:
    Routine OfferToContinue();
};

} // namespace ng
