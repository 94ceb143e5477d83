#pragma once
// The menu's windows that only tell the player something or ask once: the release notes
// (WhatsNewLog), the credits (Credits) and the quit confirmation, whose Yes switches on
// the object that quits (Quit) and whose No, the default, closes it.

namespace ng {

class Canvas;
class GameObject;
class Scene;

Canvas* BuildWhatsNewWindow(Scene& scene, GameObject* parent);
Canvas* BuildCreditsWindow(Scene& scene, GameObject* parent);
Canvas* BuildQuitConfirmation(Scene& scene, GameObject* parent);

} // namespace ng
