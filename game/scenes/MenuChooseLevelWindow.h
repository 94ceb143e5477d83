#pragma once
// The level selection window, "ChooseLevelWindow": a strip each for the level, the
// monster, the mode and the difficulty (the last in its own group, hidden for the modes
// that fix the difficulty), each with its previous and next buttons; the cells by the
// level selection's tables with their padlocks; Play, Back, and beside Play, while a
// shown entry is locked, a button to unlock it in the store with a line saying why Play
// is not available. Everything is wired into the ChooseLevelManager given.

namespace ng {

class Canvas;
class ChooseLevelManager;
class GameObject;
class Scene;

Canvas* BuildChooseLevelWindow(Scene& scene, GameObject* parent, ChooseLevelManager& manager);

} // namespace ng
