#pragma once
// The options' key list: each action's row shows its key; choosing a row opens a prompt
// that waits for the next key of the keyboard and binds it (Escape, the gamepad's B or
// the prompt's button cancel). A key that is refused keeps the prompt open with the
// reason; a reset puts every action back on its default key. Leaving the window stops
// the wait.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/InputActions.h"

#include <vector>

namespace ng {

class Button;
class GameObject;
class Text;

class KeyRebinder : public Component {
public:
    struct Row {
        ActionId action = NoAction;
        Handle<Button> button; // chooses the row; its caption shows the key
        Handle<Text> keyLabel;
    };

    std::vector<Row> rows;
    Handle<GameObject> prompt;  // hidden until a row is chosen
    Handle<Text> promptText;    // which action waits for its key
    Handle<Text> promptReason;  // why the last key was refused
    Handle<Text> message;       // under the list: the last change

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void StartRebinding(ActionId action);
    void Cancel();
    void ResetToDefaults();
    bool Waiting() const { return waitingFor != NoAction; }

private:
    void Take(KeyCode key);
    void StopWaiting();
    void ShowKeys();
    void Say(Handle<Text>& label, std::string text);

    ActionId waitingFor = NoAction;
    int64_t chosenOnFrame = -1; // the press that chose the row is not the key
};

} // namespace ng
