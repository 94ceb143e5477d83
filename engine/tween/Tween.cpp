/*
 * Turns each call into a tween object and hands it to the target's TweenRunner, which RunnerFor
 * finds or adds on first use. The runner then advances the tween in its own Update, so nothing
 * moves during the call itself. Stop and IsTweening only look for a runner and never add one.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/RotateAddTween.h"
#include "engine/tween/RotateToTween.h"
#include "engine/tween/ShakeRotationTween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace ng {

namespace {

// A null target is logged under the name of the call, a destroyed one is passed over silently.
// Both return null, and the caller then drops the tween.
TweenRunner* RunnerFor(GameObject* target, const char* call) {
    if (!target) {
        Log::Error(std::string("Tween::") + call + " was given no object");
        return nullptr;
    }
    if (target->IsDestroyed()) return nullptr; // being torn down: nothing would ever run
    if (TweenRunner* runner = target->GetComponent<TweenRunner>()) return runner;
    return target->AddComponent<TweenRunner>();
}

} // namespace

void Tween::ValueTo(GameObject* target, ValueTweenArgs args) {
    if (TweenRunner* runner = RunnerFor(target, "ValueTo")) runner->Add(std::make_unique<ValueTween>(args));
}

void Tween::RotateTo(GameObject* target, RotateToArgs args) {
    // Tested before RunnerFor, so a refused call adds no component. The target may still be null
    // here, hence the check in the message.
    if (!args.yaw && !args.eulerAngles) {
        Log::Warning("Tween::RotateTo needs a yaw or Euler angles" +
                     (target ? " (\"" + target->name() + "\")" : std::string()));
        return;
    }
    if (TweenRunner* runner = RunnerFor(target, "RotateTo")) runner->Add(std::make_unique<RotateToTween>(args));
}

void Tween::RotateAdd(GameObject* target, RotateAddArgs args) {
    if (TweenRunner* runner = RunnerFor(target, "RotateAdd")) runner->Add(std::make_unique<RotateAddTween>(args));
}

void Tween::ShakeRotation(GameObject* target, ShakeRotationArgs args) {
    if (TweenRunner* runner = RunnerFor(target, "ShakeRotation")) {
        runner->Add(std::make_unique<ShakeRotationTween>(args));
    }
}

void Tween::Stop(GameObject* target) {
    if (!target) return;
    if (TweenRunner* runner = target->GetComponent<TweenRunner>()) runner->StopAll();
}

bool Tween::IsTweening(const GameObject* target) {
    if (!target) return false;
    const TweenRunner* runner = target->GetComponent<TweenRunner>();
    // A tween still waiting out its delay counts too, since the runner only asks whether it is
    // over.
    return runner && runner->IsTweening();
}

} // namespace ng
