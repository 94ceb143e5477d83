#pragma once
// The story's ending after an escape in standard mode, "Outro": the monster of the run
// has the last word (Daruro, Charlie, or the good boy for any other), typed out; Daruro
// and Charlie are heard once more a while later. Tapping goes on to the results.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

#include <string_view>

namespace ng {

class ChatLines;
class GameObject;

class ChatOutro : public Component {
public:
    static constexpr float TapAfter = 1;           // seconds before tapping goes on
    static constexpr float MonsterSoundAfter = 13; // seconds after that, the monster's voice

    Handle<ChatLines> chatText; // the lines of the variant shown
    Handle<GameObject> daruro, charlie, goodBoy;
    Handle<GameObject> tapToContinue;
    std::function<void()> applyVolume; // the stored volumes on the audio manager

    void Start() override;

    // The tap to continue.
    void LoadMenu();

    // "Win" after the Hospital v2, the Forest and the Factory (whose story ends here, so the
    // session's level goes back to the Mansion); "PostGameAd" after every other level.
    static std::string_view NextScene();

private:
    Routine Voices();

    bool leaving = false;
};

} // namespace ng
