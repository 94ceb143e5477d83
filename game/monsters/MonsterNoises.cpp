/*
 * Turns the distance a monster covers into footstep sounds. At start the holder is hung on the
 * monster; each frame then adds the ground it covered to a running total, and a full stride plays
 * the next step source that has a clip. Without a monster both methods return early.
 */
#include "game/monsters/MonsterNoises.h"

#include "engine/core/GameObject.h"
#include "game/monsters/SoundSource.h"
#include "game/world/FloorManager.h"

namespace ng {

namespace {

Vector3 Flat(Vector3 point) { return {point.x, 0, point.z}; }

} // namespace

void MonsterNoises::Start() {
    if (!monster) {
        for (GameObject* candidate : GameObject::FindGameObjectsWithTag("Enemy")) {
            if (candidate->activeInHierarchy()) {
                monster = Handle<GameObject>(candidate);
                break;
            }
        }
    }
    GameObject* body = monster.Get();
    if (!body) return; // no monster in this level: nothing to be heard
    gameObject().SetParent(body, false);
    transform().localPosition = Vector3::Zero();
    lastPosition = Flat(body->transform().Position());
    floors = Handle<FloorManager>(FloorManager::Instance());
}

// `turn` is left just past the source returned: with clips at 0 and 2 of three and `turn` 1, it
// skips 1, returns 2 and leaves 0. An empty list never reaches the modulo.
SoundSource* MonsterNoises::NextWithClip(const std::vector<SoundSource*>& sources, size_t& turn) {
    for (size_t tried = 0; tried < sources.size(); ++tried) {
        SoundSource* source = sources[turn % sources.size()];
        turn = (turn + 1) % sources.size();
        if (source && !source->clip.Empty()) return source;
    }
    return nullptr;
}

void MonsterNoises::Update() {
    GameObject* body = monster.Get();
    if (!body) return;
    const Vector3 now = Flat(body->transform().Position());
    const float moved = Vector3::Distance(now, lastPosition);
    // Moved on even after a warp, so the next frame measures from the landing spot.
    lastPosition = now;
    if (moved <= LongestStepMetres) {
        walked += moved;
        if (walked >= StrideMetres) {
            // The remainder carries over: 1.0 walked plus 0.3 plays a step and leaves 0.2. Strides
            // on other floors are used up too, so none pile up.
            walked -= StrideMetres;
            // Through a floor the steps are not heard: only a monster on the player's floor is.
            const FloorManager* floor = floors.Get();
            if (floor && floor->GetFloor(body->transform().Position()) == floor->playerFloor) {
                if (SoundSource* step = NextWithClip(steps, stepTurn)) step->Play();
            }
        }
    }
}

} // namespace ng
