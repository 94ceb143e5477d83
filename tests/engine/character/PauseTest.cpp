/*
 * Checks what the controller holds back during a pause and what it restores afterwards, along with
 * its damage and death events. A pause stops movement, turning and footsteps and mutes the audio
 * manager; it also frees the cursor, but only if the controller is the one locking it. Damage,
 * Kill and Revive just notify subscribers and track the killed flag, so walking goes on after a
 * death.
 */
#include "CharacterTestFixture.h"

#include "engine/input/Input.h"

#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using PauseTest = CharacterTest;

TEST_F(PauseTest, PausedNothingMovesTurnsOrStepsAndEverythingIsMuted) {
    std::vector<bool> changes;
    player->onPauseChanged.Subscribe([&](bool paused) { changes.push_back(paused); });
    Settle();
    EXPECT_TRUE(Input::IsCursorLocked());

    script->Press(KeyCode::W);
    script->SetMouseMotionEachFrame({10, 4});
    Run(30);
    player->SetPaused(true);
    player->SetPaused(true); // no change, no second call
    EXPECT_TRUE(player->IsPaused());
    EXPECT_TRUE(audio.IsMuted());
    EXPECT_FALSE(Input::IsCursorLocked()) << "the pause menu needs the pointer";

    // Taken once the pause has begun, so the comparisons after 3 seconds can be exact even though
    // W and the mouse motion are still being fed in.
    const Vector3 where = rig->transform().Position();
    const Quaternion facing = head->transform().Rotation();
    const int steps = FootstepsPlayed();
    RunSeconds(3);
    EXPECT_EQ(rig->transform().Position(), where);
    EXPECT_EQ(head->transform().Rotation(), facing);
    EXPECT_EQ(FootstepsPlayed(), steps);
    EXPECT_EQ(player->velocity(), Vector3::Zero());

    // A sound the game plays during the pause starts silent.
    audio.PlaySound("footsteps");
    EXPECT_EQ(sound->Played().back().volume, 0.0f);

    player->SetPaused(false);
    EXPECT_FALSE(audio.IsMuted());
    EXPECT_TRUE(Input::IsCursorLocked());
    // Nothing is pressed again: the key and the mouse motion scripted before the pause are still
    // active, so movement must resume by itself.
    Run(30);
    EXPECT_GT(Vector3::Distance(rig->transform().Position(), where), 0.3f) << "walks on where it stopped";
    EXPECT_GT(Quaternion::Angle(head->transform().Rotation(), facing), 1.0f);

    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(PauseTest, LosingTheControllerDuringAPauseGivesTheSoundBack) {
    Settle();
    player->SetPaused(true);
    ASSERT_TRUE(audio.IsMuted());
    // The controller goes away without SetPaused(false), so its removal has to lift the mute;
    // otherwise the rest of the game would stay silent.
    Destroy(player);
    Run(1);
    EXPECT_FALSE(audio.IsMuted());
}

TEST_F(PauseTest, AGameWithoutCursorLockingKeepsItsOwnCursor) {
    player->lockCursor = false;
    Settle();
    EXPECT_FALSE(Input::IsCursorLocked());
    // The game takes the lock for itself here. With lockCursor off, pausing must not release it.
    Input::SetCursorLocked(true);
    player->SetPaused(true);
    EXPECT_TRUE(Input::IsCursorLocked());
}

TEST_F(PauseTest, DamageAndDeathAreOnlyReported) {
    std::vector<float> damage;
    int deaths = 0;
    player->onDamaged.Subscribe([&](float amount) { damage.push_back(amount); });
    player->onKilled.Subscribe([&] { ++deaths; });
    Settle();
    player->Damage(10);
    player->Damage(2.5f);
    player->Kill();
    // A second Kill without a Revive in between raises no event; after the Revive below, the next
    // Kill counts again and brings deaths to 2.
    player->Kill();
    EXPECT_EQ(damage, (std::vector<float>{10, 2.5f}));
    EXPECT_EQ(deaths, 1) << "one death however many things kill at once";
    EXPECT_TRUE(player->IsKilled());
    script->Press(KeyCode::W);
    Run(30);
    EXPECT_GT(rig->transform().Position().z, 0.2f) << "what death means is the game's call";
    player->Revive();
    player->Kill();
    EXPECT_EQ(deaths, 2);
}

} // namespace
