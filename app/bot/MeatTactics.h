#pragma once
// The bot's use of the dog's meat. A player with meat in his pocket throws a piece ahead
// when the dog runs at him (it lands on the way the dog follows him: the dog stops to eat
// it), or at the dog when it stands in his way and comes near. While he sees or hears the dog eating he
// takes the moment: he does not run, and the way past it is open. The bot knows what
// the HUD shows (the meat count, the meat button) and the dog where it perceives it.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>

namespace ng {

class Button;
class GameObject;
class Scene;
class Text;

class MeatTactics {
public:
    struct Situation {
        bool chased = false;   // the chase music plays
        bool blocked = false;  // waiting, out of sight, for the monster to leave its way
        bool dogInView = false;
        Vector3 eye, forward;  // the bot's view
        Vector3 dog;           // where the monster stands
    };

    // The meat button and its count in the level's HUD (absent without the dog).
    void Begin(Scene& scene);
    // One glance or listen at the monster: does it eat?
    void Notice(const GameObject* monster, bool perceived);
    bool DogEating() const { return dogEating; }
    // Throws a piece when the situation calls for it; `turnTowards` turns the view a step.
    void Step(float deltaTime, const Situation& now, const std::function<void(Vector3)>& turnTowards);
    // Told "MeatButton" at every throw (a click round the input, which a recorder keeps).
    void SetPressObserver(std::function<void(const char*)> observer) { pressObserver = std::move(observer); }

private:
    int Held() const;
    bool Throw();

    Handle<Button> button;
    Handle<Text> count;
    float sinceThrow = 1e9f;
    bool dogEating = false;
    std::function<void(const char*)> pressObserver;
};

} // namespace ng
