#pragma once
// A door that swings open by itself when the player walks up to it, away from the player,
// and closes behind. While shut, `doorCollider` blocks the doorway; monsters walk through
// doorways on the navigation mesh either way. During a school lesson doors stay shut, at
// a break they stand open.

#include "engine/core/Handle.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/BoxCollider.h"

#include <string>
#include <vector>

namespace ng {

class Door : public Component {
public:
    GameObject* doorCollider = nullptr; // blocks passage while shut
    GameObject* doorMesh = nullptr;     // the moving leaf (its hinge)
    int angle = 90;                     // degrees the leaf swings
    std::string doorCloseGroupVariationName = "door";

    bool isOpen() const { return open; }
    float baseRotation() const { return restYaw; }
    float rotation() const { return swing; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void OpenRotateDoorMesh();
    virtual void CloseRotateDoorMesh();

protected:
    float restYaw = 0;
    float swing = 0;
    bool open = false;
    std::vector<Handle<BoxCollider>> colliders;

private:
    void Open();
    void Close();
    void SetChildCollidersEnabled(bool enabled);
};

} // namespace ng
