#pragma once
// The volume round a piece of meat in which the dog notices it: when the dog walks in and
// nothing stands between the meat and its eyes, it goes for the meat, which is then the
// dog's and gone two seconds later.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace ng {

class Meat;

class MeatDogTrigger : public Component {
public:
    static constexpr float SightDistance = 4.0f;      // metres from the meat to the dog's eyes
    static constexpr float DisappearSeconds = 2.0f;

    Handle<GameObject> parent;                 // the piece; the trigger's parent when not wired
    Vector3 dirVector;                         // the last direction tested, meat to eyes
    uint32_t layerMask = Layers::Everything;   // what the line to the dog's eyes meets
    Handle<Meat> meatInteraction;              // the piece's pickup

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Disappear();
};

} // namespace ng
