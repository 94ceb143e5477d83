/*
 * Each frame a point just ahead of the agent is projected onto the navigation mesh, and the line
 * from the agent to the point found gives the model its rotation. Messages set `deathSequence`,
 * which replaces this with looking at the player. When there is no agent, mesh or nearby mesh
 * point, the frame leaves the model's rotation alone.
 */
#include "game/monsters/RotateAccordingToNavmeshCurvature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"

namespace ng {

void RotateAccordingToNavmeshCurvature::Start() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    if (PlayerManager* players = PlayerManager::Instance()) player = Handle<GameObject>(players->Player());
    Messenger::AddObserver(this, MessageIds::PlayerCaught, [this] { deathSequence = true; });
    Messenger::AddObserver(this, MessageIds::PlayerRevived, [this] { deathSequence = false; });
}

void RotateAccordingToNavmeshCurvature::Update() {
    if (!monsterT) return;
    if (deathSequence) {
        if (player) monsterT->LookAt(player->transform().Position());
        return;
    }
    const NavMesh* mesh = NavMesh::TryCurrent();
    if (!agent || !mesh) return;
    const Vector3 feet = agent->transform().Position();
    agentAheadPosition = feet + agent->transform().Forward() * lookAhead;
    const auto found = mesh->SamplePosition(agentAheadPosition, SampleRadius);
    if (!found) return;
    hitPoint = found->position;
    const Vector3 along = hitPoint - feet;
    if (along.SqrMagnitude() < 1e-8f) return; // standing at the mesh's edge: no heading to take
    const Quaternion look = Quaternion::LookRotation(along);
    // Only the pitch of this blend is used below. At 60 frames a second the blend factor is about
    // 0.17, so a slope is taken up over several frames.
    const Vector3 eased = Quaternion::Slerp(monsterT->Rotation(), look, Time::deltaTime() * PitchResponse).EulerAngles();
    const Vector3 heading = look.EulerAngles();
    monsterT->SetRotation(Quaternion::Euler(eased.x, heading.y, heading.z));
}

} // namespace ng
