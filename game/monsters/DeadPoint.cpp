/*
 * Moves the first-person character along with the third-person one. Awake looks up the interface
 * objects and may hide them; once `thirdperson` is set, by switchchar or from outside, Update
 * follows on every frame.
 */
#include "game/monsters/DeadPoint.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSession.h"

namespace ng {

namespace {
// Searches only when the slot is empty or its object inactive; a failed search leaves the slot as
// it was.
void Find(Handle<GameObject>& slot, std::string_view tag) {
    if (!slot || !slot->activeInHierarchy()) {
        if (GameObject* found = GameObject::FindWithTag(tag)) slot = Handle<GameObject>(found);
    }
}
} // namespace

void DeadPoint::Awake() {
    ui = Handle<GameObject>(GameObject::FindWithTag("ui"));
    cam2 = Handle<GameObject>(GameObject::FindWithTag("c"));
    // The monster set-up may switch third-person play on only after this ran.
    if (!thirdperson && GameSession::cameraMode != cam::third) {
        if (ui) ui->SetActive(false);
        if (cam2) cam2->SetActive(false);
    }
}

void DeadPoint::Refresh() {
    Find(third, "player");
    Find(Mainchar, "Player");
    Find(cam, "MainCamera");
}

void DeadPoint::Update() {
    // First-person play has nothing to follow.
    if (!thirdperson) return;
    Refresh();
    if (!Mainchar || !third) return;
    Mainchar->transform().SetPosition(third->transform().Position());
    // Repeated each frame, so an object switched on elsewhere is hidden again.
    for (GameObject* object : hide) {
        if (object) object->SetActive(false);
    }
    if (Mainchar->Parent() != third.Get()) Mainchar->SetParent(third.Get());
}

// Moves the character at once, before the next Update takes over.
void DeadPoint::switchchar() {
    Refresh();
    if (Mainchar && third) Mainchar->transform().SetPosition(third->transform().Position());
    thirdperson = true;
}

} // namespace ng
