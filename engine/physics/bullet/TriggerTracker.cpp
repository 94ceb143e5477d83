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

// Gathers the colliders whose broadphase boxes touch a moved collider's box: all of them
// for a trigger, else only the triggers that did not move (a moved trigger finds its own).
struct NearMoved final : btBroadphaseAabbCallback {
    NearMoved(BulletScene& s, ColliderBody& m, std::vector<ColliderBody*>& found) : scene(s), moved(m), out(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        // The group sits in the proxy itself: most of what is near a walker is level
        // geometry, rejected without touching its collider.
        if (!moved.trigger && !(proxy->m_collisionFilterGroup & BulletScene::TriggerGroup)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* collider = static_cast<Collider*>(object->getUserPointer());
        if (!collider || collider == &moved.owner) return true;
        ColliderBody* body = scene.BodyOf(*collider);
        if (body && (moved.trigger || (body->trigger && !body->changed))) out.push_back(body);
        return true;
    }
    BulletScene& scene;
    ColliderBody& moved;
    std::vector<ColliderBody*>& out;
};

} // namespace

void TriggerTracker::Update(BulletScene& scene) {
    const std::vector<ColliderBody*>& changed = scene.Changed();
    // Nothing moved or changed: every pair stands as it is.
    if (changed.empty()) return;
    found.clear();
    movedSerials.clear();
    movedMask = 0;
    for (ColliderBody* body : changed) {
        movedSerials.push_back(body->serial);
        movedMask |= MaskBit(body->serial);
        if (body->object) Collect(scene, *body);
    }
    // Whatever the hooks below move is looked at in the next step.
    scene.ForgetChanged();
    std::sort(movedSerials.begin(), movedSerials.end());
    // Two moved triggers find each other twice.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end(), [](const Pair& a, const Pair& b) { return a.SameAs(b); }),
                found.end());

    // Walk both sorted lists. A pair with a moved side stands only if it was found again;
    // a pair of two resting colliders stands as it was; what only this step found began.
    next.clear();
    exits.clear();
    enters.clear();
    size_t o = 0, n = 0;
    while (o < pairs.size() || n < found.size()) {
        if (n == found.size() || (o < pairs.size() && pairs[o] < found[n])) {
            const Pair& pair = pairs[o++];
            if (Moved(pair.low) || Moved(pair.high)) {
                exits.push_back(MakeEvent(pair));
            } else {
                next.push_back(pair);
            }
        } else if (o == pairs.size() || found[n] < pairs[o]) {
            enters.push_back(MakeEvent(found[n]));
            next.push_back(found[n++]);
        } else {
            next.push_back(pairs[o++]); // keeps who was told about the enter
            ++n;
        }
    }
    pairs.swap(next);

    // Hooks may enable, disable or move colliders; every event re-checks what is still true.
    for (const Event& event : exits) SendExit(event);
    for (const Event& event : enters) SendEnter(event);
    exits.clear();
    enters.clear();
}

bool TriggerTracker::Moved(uint64_t serial) const {
    // Most pairs are of resting colliders: the mask turns nearly all of them away without a search.
    return (movedMask & MaskBit(serial)) && std::binary_search(movedSerials.begin(), movedSerials.end(), serial);
}

void TriggerTracker::Collect(BulletScene& scene, ColliderBody& moved) {
    near.clear();
    const btBroadphaseProxy* proxy = moved.object->getBroadphaseHandle();
    NearMoved gather(scene, moved, near);
    scene.World().getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, gather);

    for (ColliderBody* other : near) {
        if (!other->object) continue;
        // The trigger first, whichever side moved, so the answer never depends on which did.
        btCollisionObject* trigger = moved.trigger ? moved.object.get() : other->object.get();
        btCollisionObject* visitor = moved.trigger ? other->object.get() : moved.object.get();
        OverlapResult result;
        scene.World().contactPairTest(trigger, visitor, result);
        if (!result.overlapping) continue;
        Pair pair;
        const bool movedIsLow = moved.serial < other->serial;
        pair.low = movedIsLow ? moved.serial : other->serial;
        pair.high = movedIsLow ? other->serial : moved.serial;
        pair.lowCollider = movedIsLow ? &moved.owner : &other->owner;
        pair.highCollider = movedIsLow ? &other->owner : &moved.owner;
        found.push_back(pair);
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
    found.clear();
    next.clear();
    near.clear();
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
