// Captions: off until the player turns them on; then the sounds that matter show at the
// bottom of the HUD, with the side they come from, and fade away.

#include "FlowTestScene.h"

#include "app/common/GameServices.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/Captions.h"
#include "engine/ui/RectLayout.h"
#include "game/prefabs/EyePrefabs.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/LevelHelperPrefabs.h"
#include "game/prefabs/ObjectivePrefabs.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

using namespace ng;

namespace {

constexpr double Frame = 1.0 / 60.0;

class CaptionsTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    // This and the ears belong to the scene. The builder in SetUp fills both in, so they are valid
    // only after the load and until the services are reset.
    Captions* captions = nullptr;
    GameObject* ears = nullptr;

    void SetUp() override {
        GameSession::Reset();
        // The expected captions are English text, so the language is fixed before anything is
        // shown.
        Localization::SetLanguage("en");
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        services->scenes().RegisterScene("CaptionRoom", [this](Scene& scene) {
            // The player stands at the origin looking along +Z, so +X is his right.
            ears = scene.CreateGameObject("Ears");
            captions = Prefabs::AddCaptions(scene.CreateGameObject("HUD"));
        });
        services->scenes().LoadSceneNow("CaptionRoom");
        // Sides are judged from this transform. It is set after the load because the builder
        // creates the ears only then.
        AudioManager::Current().SetListenerTransform(&ears->transform());
        Run(Frame);
    }
    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a quotient a hair under 30 would be
        // cut to 29 frames.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) services->engine().Step(Frame);
    }
    static void Step(Vector3 at) { AudioManager::Current().PlaySound3DAtVector3("MonsterStep", at, 1, "daruro"); }
    std::string Bottom() const { return std::string(captions->LineText(0)); }
    std::string Top() const { return std::string(captions->LineText(1)); }
};

TEST_F(CaptionsTest, AreOffUntilThePlayerTurnsThemOnAndTheChoiceIsKept) {
    EXPECT_FALSE(Captions::Enabled());
    // Both ways to a caption, a played sound and a posted message, are tried while captions are
    // off.
    Step({-4, 0, 0});
    Messenger::Post(MessageIds::MonsterSpeaks, "Where are you?");
    EXPECT_EQ(Bottom(), "");

    Captions::SetEnabled(true);
    EXPECT_TRUE(Captions::Enabled());
    Step({-4, 0, 0});
    EXPECT_EQ(Bottom(), "[Monster footsteps, left]");

    Captions::SetEnabled(false);
    Run(Frame);
    EXPECT_EQ(Bottom(), "") << "turning them off clears what shows";
    EXPECT_FALSE(Captions::Enabled());
}

// A sound's place in the world and the whole caption expected for it.
struct SideCase {
    Vector3 at;
    const char* caption;
};

TEST_F(CaptionsTest, NameTheSideASoundComesFromAsThePlayerFaces) {
    Captions::SetEnabled(true);
    // A side is named only when the sound lies clearly to that side: 0.5 across at 6 ahead is
    // about 5 degrees, so none is given. The last case points well to the right, but at about 0.22
    // metres across the floor it is too near to have a side.
    const SideCase cases[] = {
        {{-4, 0, 1}, "[Monster footsteps, left]"},
        {{5, 1, -2}, "[Monster footsteps, right]"},
        {{0.5f, 0, 6}, "[Monster footsteps]"},  // ahead
        {{-0.4f, 0, -5}, "[Monster footsteps]"}, // behind
        {{0.2f, -1, 0.1f}, "[Monster footsteps]"}, // at his own feet
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.caption);
        // Waits until the previous caption is gone, so that each case starts from an empty line
        // and cannot pass on old text.
        Run(Captions::ShowSeconds + Captions::FadeSeconds + 0.1);
        ASSERT_EQ(Bottom(), "");
        Step(c.at);
        EXPECT_EQ(Bottom(), c.caption);
    }

    // Turned round, the same step comes from his other side.
    Run(Captions::ShowSeconds + Captions::FadeSeconds + 0.1);
    // Facing -Z puts -X on the player's right, so the step that was on the left in the first case
    // is now on the right.
    ears->transform().SetEulerAngles({0, 180, 0});
    Step({-4, 0, 1});
    EXPECT_EQ(Bottom(), "[Monster footsteps, right]");
}

TEST_F(CaptionsTest, OnlyTheSoundsThatMatterAndOnlyWithinEarshot) {
    Captions::SetEnabled(true);
    AudioManager& audio = AudioManager::Current();
    audio.PlaySound3DAtVector3("footsteps", {-3, 0, 0}); // the player's own
    // Five metres past the limit, so this monster step is out of earshot even though it is a
    // captioned sound.
    audio.PlaySound3DAtVector3("MonsterStep", {0, 0, Captions::AudibleMetres + 5}, 1, "witch");
    audio.MuteEverything(); // paused: nothing is heard
    // The same door at the same place is captioned below once sound is back, so only the muting
    // keeps it silent here.
    audio.PlaySound3DAtVector3("door", {6, 0, 0});
    audio.UnmuteEverything();
    EXPECT_EQ(Bottom(), "");

    audio.PlaySound3DAtVector3("door", {6, 0, 0});
    EXPECT_EQ(Bottom(), "[Door creaks, right]");
    audio.PlaySound3DAtVector3("mmm", {-6, 0, 3});
    EXPECT_EQ(Bottom(), "[Door creaks, right]") << "the voice is captioned by the line it says";
    // The new caption takes the bottom line and pushes the door up to the top one.
    audio.PlaySound3DAtVector3("Enemy", {-6, 0, 3}, 1, "shout");
    EXPECT_EQ(Bottom(), "[The monster screams, left]");
    EXPECT_EQ(Top(), "[Door creaks, right]");

    // This message carries a bool, and only true gives a caption. False must leave both lines as
    // they were.
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    EXPECT_EQ(Bottom(), "[The monster screams, left]") << "a chase's end says nothing";
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    EXPECT_EQ(Bottom(), "[The monster is chasing you]");
    EXPECT_EQ(Top(), "[The monster screams, left]") << "two lines at most: the oldest went";
    Messenger::Post(MessageIds::MonsterSpeaks, "I see you");
    EXPECT_EQ(Bottom(), "[The monster speaks]");
}

TEST_F(CaptionsTest, ARepeatedSoundKeepsItsLineUpAndEveryLineFadesAway) {
    Captions::SetEnabled(true);
    Step({-4, 0, 0});
    Run(1.0);
    AudioManager::Current().PlaySound3DAtVector3("door", {6, 0, 0});
    EXPECT_EQ(Top(), "[Monster footsteps, left]");
    // The door sounded at 1.0 seconds. Steps follow every half second from 1.5 to 4.0, each
    // renewing its own line in place, so the door is 3 seconds old when the loop ends.
    for (int i = 0; i < 6; ++i) {
        Run(0.5);
        Step({-4, 0, 0});
    }
    EXPECT_EQ(Bottom(), "[Door creaks, right]") << "steps again do not push the door away";
    EXPECT_EQ(Top(), "[Monster footsteps, left]");

    // The door was heard 3 seconds ago: it fades, and once gone the steps come down.
    Run(Captions::ShowSeconds + Captions::FadeSeconds - 3.0 + 0.1);
    EXPECT_EQ(Bottom(), "[Monster footsteps, left]");
    EXPECT_EQ(Top(), "");
    EXPECT_FLOAT_EQ(captions->lines[0]->color.a, 1.0f) << "the steps were heard 1.6 seconds ago";
    // The 1.6 is the previous wait, which holds while ShowSeconds and FadeSeconds add up to 4.5
    // (4.5 - 3.0 + 0.1). If either changes, this number must follow. The steps are now 4.2 seconds
    // old, 0.3 short of vanishing.
    Run(Captions::ShowSeconds + Captions::FadeSeconds - 1.6 - 0.3);
    EXPECT_EQ(Bottom(), "[Monster footsteps, left]");
    EXPECT_LT(captions->lines[0]->color.a, 0.5f) << "fading";
    // Takes the steps to 4.6 seconds, just past their end.
    Run(0.4);
    EXPECT_EQ(Bottom(), "");
}

TEST(CaptionTermsTest, EveryCaptionHasItsEnglishWords) {
    std::ifstream file(ContentFolder::Get() / "localization" / "en" / "sounds.json");
    const nlohmann::json english = nlohmann::json::parse(file);
    std::vector<std::string_view> terms = CaptionTerms();
    // The frames and side words are put around a caption rather than being captions, so they are
    // added to the list here.
    terms.insert(terms.end(), {"CaptionFrame", "CaptionFrameSide", "CaptionLeft", "CaptionRight"});
    for (std::string_view term : terms) {
        const auto text = english.find(std::string(term));
        // Stops before the iterator is dereferenced, since a missing term gives end().
        ASSERT_NE(text, english.end()) << term;
        EXPECT_FALSE(text->get<std::string>().empty()) << term;
    }
    // Without this placeholder the word for left or right would have no place in the caption.
    EXPECT_NE(english["CaptionFrameSide"].get<std::string>().find("{side}"), std::string::npos);
}

class CaptionLayoutTest : public test::FlowTestScene {};

TEST_F(CaptionLayoutTest, TheLinesStayClearOfTheHudAtWideAndSquareScreens) {
    // Builds every widget named below along with the captions, since the loop asserts that each
    // one is found.
    Load([](Scene& level) {
        GameObject* root = Prefabs::Hud(level);
        Prefabs::AddEyeHud(root);
        Prefabs::AddSprint(root);
        Prefabs::AddCaptions(root);
    });
    const auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        // Rectangles overlap only if they do on both axes. The comparisons are strict, so merely
        // touching is allowed: one ending at x 10 and one starting at 10 do not overlap.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        for (const char* line : {"CaptionLine0", "CaptionLine1"}) {
            const ScreenRect at = ScreenRectOf(*Prefabs::FindInHud(scene(), line), width, height);
            // y grows downwards, so a line's lower edge must lie in the last tenth of the screen:
            // from 648 to 720 at a height of 720.
            EXPECT_GE(at.y + at.height, height * 0.9f) << line << " keeps to the bottom";
            EXPECT_LE(at.y + at.height, static_cast<float>(height)) << line;
            for (const char* other : {"EyeButton", "MeatButton", "SprintButton", "Feedback", "MonsterVoice", "Crosshair"}) {
                GameObject* widget = Prefabs::FindInHud(scene(), other);
                ASSERT_NE(widget, nullptr) << other;
                EXPECT_FALSE(overlap(at, ScreenRectOf(*widget, width, height))) << line << " and " << other << " at " << width << "x" << height;
            }
        }
    }
}

} // namespace
