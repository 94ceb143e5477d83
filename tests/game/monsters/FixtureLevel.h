#pragma once
// A level scene built from a file of tests/fixtures/levels by the game's own builder
// (navigation mesh, doors, markers, the monsters), stepped frame by frame.

#include "app/common/GameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/LevelCatalog.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace ng::test {

class FixtureLevel : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    ScopedDataFolder data;
    std::unique_ptr<GameServices> services;

    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
    }

    // Builds the level `name` from the fixture `file` and lets it start.
    void Load(const std::string& file, const std::string& name, unsigned seed = 7) {
        GameSession::Reset();
        Random::Seed(seed);
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        Messenger::ClearAllMessageTables();
        ASSERT_TRUE(LevelCatalog::Register(services->scenes(), std::string(NIGHTGLASS_TEST_LEVELS) + "/" + file));
        services->scenes().LoadSceneNow(name);
        Run(0.1);
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i) services->engine().Step(Frame);
    }
    Scene& scene() { return services->engine().ActiveScene(); }
    GameObject* Player() { return PlayerManager::Instance()->Player(); }
    void MovePlayer(Vector3 feet) { Player()->transform().SetPosition(feet); }
};

} // namespace ng::test
