#include "bot/MeatTactics.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/prefabs/HudPrefabs.h"

#include <charconv>

namespace ng {

namespace {
constexpr float ChasedThrowWithin = 9.0f;  // metres: the dog this near behind, a piece goes down
constexpr float BlockingThrowWithin = 7.0f; // metres: the dog in the way this near, a piece goes to it
constexpr float ThrowEvery = 4.0f;          // seconds between two throws: the first may still work
constexpr float AimedWithin = 0.9f;         // cosine between the view and the dog to let go
} // namespace

void MeatTactics::Begin(Scene& scene) {
    if (GameObject* widget = Prefabs::FindInHud(scene, "MeatButton")) button = Handle<Button>(widget->GetComponent<Button>());
    if (GameObject* widget = Prefabs::FindInHud(scene, "MeatCount")) count = Handle<Text>(widget->GetComponent<Text>());
}

void MeatTactics::Notice(const GameObject* monster, bool perceived) {
    // Its head down over the meat is what a player sees of a meal.
    const Animator* look = monster && perceived ? monster->GetComponent<Animator>() : nullptr;
    const bool eating = look && look->LastTrigger() == "eat";
    if (eating != dogEating) Log::Trace("bot", eating ? "the dog eats" : "the dog's meal is over");
    dogEating = eating;
}

int MeatTactics::Held() const {
    const Text* text = count.Get();
    int held = 0;
    if (text) std::from_chars(text->text.data(), text->text.data() + text->text.size(), held);
    return held;
}

bool MeatTactics::Throw() {
    Button* it = button.Get();
    if (!it || !it->gameObject().activeInHierarchy() || !it->interactable || !it->Click()) return false;
    sinceThrow = 0;
    if (pressObserver) pressObserver("MeatButton");
    Log::Trace("bot", "meat thrown");
    return true;
}

void MeatTactics::Step(float deltaTime, const Situation& now, const std::function<void(Vector3)>& turnTowards) {
    sinceThrow += deltaTime;
    if (dogEating || sinceThrow < ThrowEvery || Held() < 1) return;
    const float distance = Vector3::Distance(now.eye, now.dog);
    if (now.chased && distance < ChasedThrowWithin) {
        // Running from it, or it in front: the piece lands on the way it comes.
        Throw();
        return;
    }
    if (!now.blocked || !now.dogInView || distance > BlockingThrowWithin) return;
    const Vector3 to = now.dog - now.eye;
    const Vector3 flatTo = Vector3{to.x, 0, to.z}.Normalized(), flatForward = Vector3{now.forward.x, 0, now.forward.z}.Normalized();
    if (Vector3::Dot(flatTo, flatForward) < AimedWithin) {
        turnTowards(now.dog); // standing in hiding: it turns to the dog first
        return;
    }
    Throw();
}

} // namespace ng
