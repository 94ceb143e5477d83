// The menu's start: the frame-rate target, the menu's music at the stored volume, and the
// music gone once the menu is left.

#include "FlowTestScene.h"

#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/platform/Storage.h"
#include "game/core/PreferenceKeys.h"
#include "game/frontend/GameManager.h"

using namespace ng;

namespace {

class GameManagerTest : public test::FlowTestScene {};

TEST_F(GameManagerTest, TheMenuPlaysItsMusicAtTheStoredVolumeUntilItIsLeft) {
    Storage::Current().Preferences().SetFloat(PreferenceKeys::MusicVolume, 0.4f);
    GameSession::musicVolume.reset(); // not read yet in this run of the game
    Application::SetTargetFrameRate(30);
    Load([](Scene& menu) { menu.CreateGameObject("GameManager")->AddComponent<GameManager>(); });
    AudioManager& audio = AudioManager::Current();
    EXPECT_EQ(Application::GetTargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(audio.MasterVolumeLevel(), 0.4f);
    EXPECT_FLOAT_EQ(audio.PlaylistMasterVolume(), 0.4f);
    const auto& played = static_cast<RecordingAudioBackend&>(audio.Backend()).Played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().group, "Menu");
    EXPECT_EQ(played.back().variation, "Menu");
    EXPECT_FALSE(played.back().spatial);
    Run(10);
    EXPECT_TRUE(audio.IsSoundGroupPlaying("Menu")) << "the menu's music goes round";

    services->scenes().LoadScene("PostGameAd");
    Step();
    Step();
    EXPECT_FALSE(audio.IsSoundGroupPlaying("Menu"));
}

} // namespace
