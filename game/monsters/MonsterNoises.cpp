#include "game/monsters/MonsterNoises.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"
#include "game/monsters/SoundSource.h"

#include <functional>
#include <string>

namespace ng {

namespace {

Vector3 Flat(Vector3 point) { return {point.x, 0, point.z}; }

} // namespace

void MonsterNoises::Awake() {
    Messenger::AddObserver(this, MessageIds::ActivateEnemy, [this] {
        if (awake) return;
        awake = true;
        ScheduleCall(FirstCallSeconds);
    });
    // A monster that has given up for good stays quiet.
    Messenger::AddObserver(this, MessageIds::PlayerEscaped, [this] { awake = false; });
}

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
    spread.seed(static_cast<uint32_t>(std::hash<std::string>{}(body->name())));
}

void MonsterNoises::ScheduleCall(float seconds) { nextCallAt = Time::time() + seconds; }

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
    lastPosition = now;
    if (moved <= LongestStepMetres) {
        walked += moved;
        if (walked >= StrideMetres) {
            walked -= StrideMetres;
            if (SoundSource* step = NextWithClip(steps, stepTurn)) step->Play();
        }
    }
    if (awake && Time::time() >= nextCallAt) {
        if (SoundSource* call = NextWithClip(calls, callTurn)) call->Play();
        std::uniform_real_distribution<float> around(CallSeconds - CallSpread, CallSeconds + CallSpread);
        ScheduleCall(around(spread));
    }
}

} // namespace ng
