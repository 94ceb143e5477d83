#pragma once
// What the monster says, shown on the HUD for a few seconds. Looking through the
// monster's eyes (or leaving its view) wipes the line at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/messaging/MessageBus.h"

namespace ng {

class Text;
class GameObject;

class MonstersVoiceLabel : public Component {
public:
    Handle<Text> textField;
    Handle<GameObject> background;
    float showSeconds = 5;

    void Awake() override;
    void Show(std::string_view words);
    bool IsWatchingVision() const { return visionObserver.IsValid(); }

private:
    Routine HideLater();
    void Hide();
    void OnVisionChanged(bool on);

    RoutineHandle hideRoutine;
    ObserverHandle visionObserver;
};

} // namespace ng
