#include "engine/physics/bullet/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/ColliderBody.h"

#include <algorithm>

namespace ng::bullet {

namespace {

// Components of an object that is being destroyed or is inactive hear nothing: only the
// surviving side of a pair gets the exit when the other one goes away.
void SendToObject(GameObject& object, Collider& other, bool enter) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    const auto& components = object.Components();
    // Index loop: a hook may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (enter) {
            component->OnTriggerEnter(other);
        } else {
            component->OnTriggerExit(other);
        }
        if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    }
}

struct OverlapResult final : btCollisionWorld::ContactResultCallback {
    bool overlapping = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) overlapping = true;
        return 0;
    }
};

// Gathers the objects whose broadphase boxes touch a trigger's box.
struct NearTrigger final : btBroadphaseAabbCallback {
    NearTrigger(BulletScene& s, ColliderBody& t, std::vector<ColliderBody*>& found) : scene(s), trigger(t), out(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* collider = static_cast<Collider*>(object->getUserPointer());
        if (!collider || collider == &trigger.owner) return true;
        if (ColliderBody* body = scene.BodyOf(*collider)) out.push_back(body);
        return true;
    }
    BulletScene& scene;
    ColliderBody& trigger;
    std::vector<ColliderBody*>& out;
};

} // namespace

void TriggerTracker::Update(BulletScene& scene) {
    next.clear();
    const auto& slots = scene.Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && slots[i]->trigger && slots[i]->object) Collect(scene, *slots[i]);
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end(), [](const Pair& a, const Pair& b) { return a.SameAs(b); }), next.end());

    // Walk both sorted lists: what only the old one has ended, what only the new one has began.
    exits.clear();
    enters.clear();
    size_t o = 0, n = 0;
    while (o < pairs.size() || n < next.size()) {
        if (n == next.size() || (o < pairs.size() && pairs[o] < next[n])) {
            exits.push_back(MakeEvent(pairs[o++]));
        } else if (o == pairs.size() || next[n] < pairs[o]) {
            enters.push_back(MakeEvent(next[n++]));
        } else {
            next[n].lowEntered = pairs[o].lowEntered;
            next[n].highEntered = pairs[o].highEntered;
            ++o;
            ++n;
        }
    }
    pairs.swap(next);
    checkedAt = scene.ChangeCounter();

    // Hooks may enable, disable or move colliders; every event re-checks what is still true.
    for (const Event& event : exits) SendExit(event);
    for (const Event& event : enters) SendEnter(event);
    exits.clear();
    enters.clear();
}

void TriggerTracker::Collect(BulletScene& scene, ColliderBody& trigger) {
    std::vector<ColliderBody*>& near = scene.ScratchBodies();
    near.clear();
    const btBroadphaseProxy* proxy = trigger.object->getBroadphaseHandle();
    NearTrigger gather(scene, trigger, near);
    scene.World().getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, gather);

    const bool triggerStill = trigger.changeStamp <= checkedAt;
    for (ColliderBody* other : near) {
        if (!other->object) continue;
        Pair pair;
        const bool triggerIsLow = trigger.serial < other->serial;
        pair.low = triggerIsLow ? trigger.serial : other->serial;
        pair.high = triggerIsLow ? other->serial : trigger.serial;
        pair.lowCollider = triggerIsLow ? &trigger.owner : &other->owner;
        pair.highCollider = triggerIsLow ? &other->owner : &trigger.owner;
        bool overlapping;
        if (triggerStill && other->changeStamp <= checkedAt) {
            overlapping = Find(pair.low, pair.high) != nullptr; // nothing moved: same answer as last step
        } else {
            OverlapResult result;
            scene.World().contactPairTest(trigger.object.get(), other->object.get(), result);
            overlapping = result.overlapping;
        }
        if (overlapping) next.push_back(pair);
    }
}

void TriggerTracker::Remove(const ColliderBody& leaving, bool sendExits) {
    const uint64_t serial = leaving.serial;
    auto involved = [serial](const Pair& pair) { return pair.low == serial || pair.high == serial; };
    if (std::none_of(pairs.begin(), pairs.end(), involved)) return;
    if (!sendExits) {
        std::erase_if(pairs, involved);
        return;
    }
    std::vector<Event> leavingExits; // rare, and hooks may re-enter, so not a shared buffer
    for (const Pair& pair : pairs) {
        if (involved(pair)) leavingExits.push_back(MakeEvent(pair));
    }
    std::erase_if(pairs, involved);
    for (const Event& event : leavingExits) SendExit(event);
}

void TriggerTracker::Clear() {
    pairs.clear();
    next.clear();
    exits.clear();
    enters.clear();
}

TriggerTracker::Pair* TriggerTracker::Find(uint64_t low, uint64_t high) {
    Pair key;
    key.low = low;
    key.high = high;
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key);
    return it != pairs.end() && it->SameAs(key) ? &*it : nullptr;
}


TriggerTracker::Event TriggerTracker::MakeEvent(const Pair& pair) {
    return {pair.low, pair.high, pair.lowCollider, pair.highCollider, pair.lowEntered, pair.highEntered};
}

void TriggerTracker::SendEnter(const Event& event) {
    for (int side = 0; side < 2; ++side) {
        // Gone since the step (a hook disabled one of them): no enter for what already ended.
        Pair* pair = Find(event.low, event.high);
        Collider* self = (side == 0 ? event.lowCollider : event.highCollider).Get();
        Collider* other = (side == 0 ? event.highCollider : event.lowCollider).Get();
        if (!pair || !self || !other) return;
        bool& entered = side == 0 ? pair->lowEntered : pair->highEntered;
        if (entered) continue;
        entered = true; // before the hook, so a removal inside it sends the matching exit
        SendToObject(self->gameObject(), *other, true);
    }
}

void TriggerTracker::SendExit(const Event& event) {
    Collider* low = event.lowCollider.Get();
    Collider* high = event.highCollider.Get();
    if (!low || !high) return;
    if (event.toLow) SendToObject(low->gameObject(), *high, false);
    // The first hook may have destroyed either side.
    low = event.lowCollider.Get();
    high = event.highCollider.Get();
    if (event.toHigh && low && high) SendToObject(high->gameObject(), *low, false);
}

} // namespace ng::bullet
