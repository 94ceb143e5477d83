// What the menu loads from the protected store when it starts, and how a bought main item
// is recorded there.

#include "MenuTestScene.h"

#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/progress/EncryptedValuesManager.h"

using namespace ng;

namespace {

// Opens a menu holding nothing but the manager under test, so what reaches GameSession comes from
// its loading.
class EncryptedValuesManagerTest : public test::MenuTestScene {
protected:
    void OpenMenu() {
        Open([](Scene& menu) { menu.CreateGameObject("EncryptedValuesManager")->AddComponent<EncryptedValuesManager>(); });
    }
};

// Loading fills in what the session does not know yet. A stored 2 and a missing record both become
// a definite false, while ownsEndless keeps its false although the store says 1.
TEST_F(EncryptedValuesManagerTest, TheMenuLoadsWhatIsNotKnownYet) {
    Obscured().SetInt("ENEMY_CHARLIE", 1);
    Obscured().SetInt("DOG", 2); // only 1 says owned
    Obscured().SetInt("MODE_ENDLESS", 1);
    Obscured().SetString("NEXT_VIDEO", "2027-01-05T13:00:00Z");
    GameSession::ownsEndless = false; // known already this run: kept
    OpenMenu();
    EXPECT_EQ(GameSession::ownsCharlie, true);
    EXPECT_EQ(GameSession::ownsGoodBoy, false);
    EXPECT_EQ(GameSession::ownsHospital, false);
    EXPECT_EQ(GameSession::ownsEndless, false);
    EXPECT_EQ(GameSession::nextVideo, "2027-01-05T13:00:00Z");
    EXPECT_TRUE(GameSession::showIntro) << "nothing stores the first-run flag, so it reads as its default";

    // Reopening shows the difference between the two values: the first-run flag is read again, but
    // a next-video time already in the session is not replaced by the stored one.
    Obscured().SetInt("PLAYING_FIRST_TIME", 0);
    Obscured().SetString("NEXT_VIDEO", "2027-01-05T14:00:00Z");
    Reopen();
    EXPECT_FALSE(GameSession::showIntro);
    EXPECT_EQ(GameSession::nextVideo, "2027-01-05T13:00:00Z") << "the session's own time stands";
}

// The product arrives as a message, so this also checks that the manager listens once the menu is
// open. The session flag and the stored record must change together.
TEST_F(EncryptedValuesManagerTest, AnUnlockedProductIsRecordedOwned) {
    OpenMenu();
    Messenger::Post(MessageIds::ProductUnlocked, std::string_view("doubleenemy"));
    EXPECT_EQ(GameSession::ownsDoubleTrouble, true);
    EXPECT_EQ(Obscured().GetInt("MODE_DOUBLE_ENEMY", 0), 1);
    EncryptedValuesManager::UnlockProduct("Rat"); // a list item: the store's list records it
    // The short form "hospital" is not a product id here, so neither the flag nor the record may
    // change.
    EncryptedValuesManager::UnlockProduct("hospital");
    EXPECT_EQ(GameSession::ownsHospital, false);
    EXPECT_FALSE(Obscured().HasKey("HOSPITAL_LEVEL"));
    EncryptedValuesManager::SetNextVideoDate("2027-01-05T15:00:00Z");
    EXPECT_EQ(Obscured().GetString("NEXT_VIDEO"), "2027-01-05T15:00:00Z");
}

} // namespace
