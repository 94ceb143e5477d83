/*
 * Keeps scene builders by name and replaces the active scene with a newly built one. LoadScene and
 * LoadSceneAsync only record a request, which Step acts on in the engine's SceneChange phase,
 * while LoadSceneNow builds at once. All three refuse a name without a builder, and Activate
 * relies on that check when it uses its lookup.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/messaging/MessageBusCleaner.h"

#include <algorithm>

namespace ng {

namespace {
SceneManager* currentManager = nullptr;
constexpr float HeldProgress = 0.9f;
} // namespace

SceneManager::SceneManager(Engine& owner) : engine(owner) {
    engine.AddSystem(FramePhase::SceneChange, this);
    currentManager = this;
}

SceneManager::~SceneManager() {
    engine.RemoveSystem(this);
    // A manager created later may have taken this pointer over; it must stay reachable.
    if (currentManager == this) currentManager = nullptr;
}

SceneManager& SceneManager::Current() {
    if (!currentManager) {
        Log::Error("no scene manager is running");
        std::abort();
    }
    return *currentManager;
}

void SceneManager::RegisterScene(std::string name, Builder builder) { builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) const { return builders.find(name) != builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("cannot load the unknown scene \"" + std::string(name) + "\"");
        return;
    }
    // A second request before the next Step overwrites the first, so the last one wins.
    pending = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("cannot load the unknown scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (loading) Log::Warning("a background load of \"" + loading->name + "\" is replaced by \"" + std::string(name) + "\"");
    loading = std::make_shared<AsyncOperation>();
    loading->name = std::string(name);
    loadingFrames = 0;
    return loading;
}

void SceneManager::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("cannot load the unknown scene \"" + std::string(name) + "\"");
        return;
    }
    Activate(std::string(name));
}

void SceneManager::Step(float /*deltaTime*/) {
    if (!pending.empty()) {
        // Emptied before the build, so a LoadScene made by the builder waits for the next Step
        // instead of being lost. A background load does not advance in this step.
        const std::string name = std::move(pending);
        pending.clear();
        Activate(name);
        return;
    }
    if (!loading) return;
    if (loading->loadProgress < HeldProgress) {
        ++loadingFrames;
        // With asyncLoadFrames at 3, progress goes 0.3, 0.6, 0.9, and activation comes on the
        // fourth step at the earliest. A count of 0 is treated as 1.
        const float share = static_cast<float>(loadingFrames) / static_cast<float>(std::max(1, asyncLoadFrames));
        loading->loadProgress = std::min(HeldProgress, HeldProgress * share);
        return;
    }
    if (!loading->allowSceneActivation) return;
    // Detached first, so a LoadSceneAsync called by the builder starts a fresh load that this one
    // does not clear.
    const std::shared_ptr<AsyncOperation> finished = std::move(loading);
    loading.reset();
    Activate(finished->name);
    finished->loadProgress = 1.0f;
    finished->done = true;
}

void SceneManager::Activate(const std::string& name) {
    const auto it = builders.find(name);
    Log::Info("loading scene \"" + name + "\"");
    if (activationListener) activationListener(name);
    engine.ReplaceActiveScene(name, [&](Scene& scene) {
        scene.CreateGameObject("MessageBusCleaner")->AddComponent<MessageBusCleaner>();
        it->second(scene);
    });
}

} // namespace ng
