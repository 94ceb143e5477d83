#pragma once
// Scenes by name: each registered with a builder that assembles its objects. A load
// replaces the active scene at the end of the frame; a background load reports progress
// (up to 0.9 while activation is held) and activates when allowed.

#include "engine/core/Engine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ng {

// The state of a background load, shared between the loader and whoever shows progress.
class AsyncOperation {
public:
    float progress() const { return loadProgress; }
    bool isDone() const { return done; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name; }

private:
    friend class SceneManager;
    std::string name;
    float loadProgress = 0;
    bool done = false;
};

class SceneManager : public FrameSystem {
public:
    using Builder = std::function<void(Scene&)>;

    // Attaches itself to the engine's scene-change step. One per engine.
    explicit SceneManager(Engine& engine);
    ~SceneManager() override;

    // The scene manager of the running engine.
    static SceneManager& Current();

    void RegisterScene(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    // Replaces the active scene at the end of this frame. An unknown name logs an error and
    // leaves the current scene running.
    void LoadScene(std::string_view name);
    // Loads in the background over the next frames; nullptr for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Builds a scene at once; for start-up and tools, never from inside a frame.
    void LoadSceneNow(std::string_view name);

    const std::string& ActiveSceneName() const { return engine.ActiveScene().name(); }

    // Told the name of every scene about to be built, before its builder runs (a recorder
    // of runs starts there).
    void SetActivationListener(std::function<void(const std::string&)> listener) { activationListener = std::move(listener); }

    // Frames a background load takes to reach 0.9.
    int asyncLoadFrames = 3;

    void Step(float deltaTime) override;

private:
    void Activate(const std::string& name);

    Engine& engine;
    std::map<std::string, Builder, std::less<>> builders;
    std::string pending;
    std::shared_ptr<AsyncOperation> loading;
    int loadingFrames = 0;
    std::function<void(const std::string&)> activationListener;
};

} // namespace ng
