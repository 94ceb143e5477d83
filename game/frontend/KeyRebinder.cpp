/*
 * Holds the wait for a new key in waitingFor: StartRebinding sets it, Update polls the keys while
 * it is set, and Take passes a pressed key to KeyBindings. Success, cancelling, a reset and
 * disabling all leave through StopWaiting, which keeps the prompt, the waiting flag in KeyBindings
 * and waitingFor in step.
 */
#include "game/frontend/KeyRebinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "game/frontend/KeyBindings.h"

#include <utility>

namespace ng {

void KeyRebinder::Start() { ShowKeys(); }

void KeyRebinder::OnDisable() { StopWaiting(); }

void KeyRebinder::ShowKeys() {
    for (Row& row : rows) Say(row.keyLabel, KeyBindings::KeyLabel(KeyBindings::KeyOf(row.action)));
}

void KeyRebinder::Say(Handle<Text>& label, std::string text) {
    if (Text* shown = label.Get()) shown->text = std::move(text);
}

void KeyRebinder::StartRebinding(ActionId action) {
    if (Waiting()) return; // the row's own button, pressed again while it waits
    waitingFor = action;
    // That press may still read as down in this frame, so Update ignores the frame recorded here.
    chosenOnFrame = Time::frameCount();
    KeyBindings::SetWaitingForKey(true);
    Say(promptText, Localization::Format("OptionsPressAKey", {{"action", KeyBindings::ActionLabel(action)}}));
    // Clears the refusal left from an earlier wait.
    Say(promptReason, {});
    if (GameObject* window = prompt.Get()) window->SetActive(true);
}

void KeyRebinder::Cancel() { StopWaiting(); }

void KeyRebinder::StopWaiting() {
    // With nothing waiting, a reset or a disable leaves the interface's selection alone.
    if (!Waiting()) return;
    // Kept for the loop below, since waitingFor is cleared first.
    const ActionId was = waitingFor;
    waitingFor = NoAction;
    KeyBindings::SetWaitingForKey(false);
    if (GameObject* window = prompt.Get()) window->SetActive(false);
    // The keys and the gamepad carry on from the row they chose.
    UiEventSystem* ui = UiEventSystem::TryCurrent();
    for (Row& row : rows) {
        if (row.action == was && ui && row.button) ui->SetSelected(row.button.Get());
    }
}

void KeyRebinder::ResetToDefaults() {
    StopWaiting();
    KeyBindings::ResetToDefaults();
    ShowKeys();
    Say(message, Localization::Get("OptionsKeysReset"));
}

void KeyRebinder::Update() {
    if (!Waiting() || Time::frameCount() == chosenOnFrame) return;
    // Back (Escape, the gamepad's B) cancels; the interface has usually pressed the prompt's
    // cancel button for it already. The gamepad's A works the prompt's button.
    if (Input::backKeyDown()) return Cancel();
    // Code 0 is skipped; when two keys go down in one frame, the lower code wins.
    for (int code = 1; code < static_cast<int>(KeyCode::Count); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (key == KeyCode::JoystickA || !Input::GetKeyDown(key)) continue;
        Take(key);
        return;
    }
}

void KeyRebinder::Take(KeyCode key) {
    // Copied because StopWaiting clears waitingFor before the final message needs the action.
    const ActionId action = waitingFor;
    const KeyBindings::Outcome outcome = KeyBindings::Rebind(action, key);
    // waitingFor stays set here, so the next Update listens again.
    if (!outcome.Bound()) {
        Say(promptReason, KeyBindings::RefusalMessage(key, outcome));
        return;
    }
    StopWaiting();
    ShowKeys();
    Say(message, Localization::Format("OptionsKeyChanged", {{"action", KeyBindings::ActionLabel(action)}, {"key", KeyBindings::KeyLabel(key)}}));
}

} // namespace ng
