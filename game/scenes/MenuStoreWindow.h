#pragma once
// The coin store's window in the menu: a page for each main item, then pages of rows for
// the later items, each with its name, its padlock or unlocked mark and its coin button;
// previous and next switch the pages. Everything is wired into the StoreManager given.

namespace ng {

class Canvas;
class GameObject;
class Scene;
class StoreManager;

Canvas* BuildStoreWindow(Scene& scene, GameObject* parent, StoreManager& store);

} // namespace ng
