#pragma once
// The menu's smaller windows, each wired into its component: the streak window
// (StreakManager), the second store (Store) and the coin video (RewardedAdsManager).

namespace ng {

class AdsInitializer;
class Canvas;
class GameObject;
class RewardedAdsManager;
class Scene;
class Store;
class StreakManager;

Canvas* BuildStreakWindow(Scene& scene, GameObject* parent, StreakManager& streak);
Canvas* BuildSecondStoreWindow(Scene& scene, GameObject* parent, Store& store, AdsInitializer& ads);
Canvas* BuildCoinsWindow(Scene& scene, GameObject* parent, RewardedAdsManager& videos);

} // namespace ng
