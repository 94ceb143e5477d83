#pragma once
// The running pumpkin of Halloween nights: an orange, ribbed pumpkin with a carved face
// lit from inside and little legs, on the "Interactable" layer with its tap sphere (off
// until it sits), a navigation agent, an animator, its eye ("RaycastOrigin"), the brain
// (RunningPumpkinFSM) and the pickup. Outside Halloween it switches itself off at start.

#include "engine/core/Scene.h"

namespace ng {
class RunningPumpkinFSM;
}

namespace ng::Prefabs {

RunningPumpkinFSM* RunningPumpkin(Scene& scene, Vector3 feet);

} // namespace ng::Prefabs
