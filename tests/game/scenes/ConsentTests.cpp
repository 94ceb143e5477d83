// The consent question of the first scene: asked once per install, what each answer
// stores and pays, the cohort of the install, and the options' switch that changes the
// answer later.

#include "FlowScreensTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GDPRConsent.h"
#include "game/ads/GDPRUrls.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/core/CoinBalance.h"
#include "game/core/MyScenes.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

#include <set>

using namespace ng;

namespace {

// Plays the first scene as a new or a returning install and checks what ends up in the
// preferences, the analytics lines and the session. Preferences and analytics live in the test's
// data folder and outlast GameSession::Reset, so resetting the session and opening the scene again
// stands for the next start. The advert facade's initialisation is observed indirectly, through
// the event it reports when its zones are used up, so the zones must be exhausted before the start
// or answer being measured.
class ConsentTest : public test::FlowScreensTest {
protected:
    bool WindowShown() { return Shown(FlowNames::ConsentWindow); }
    // The advert facade, with its zone lists run out so that its initialisation is heard
    // (it reports used-up lists as analytics events).
    void ExhaustTheFacade() {
        AdsManager* ads = AdsManager::Instance();
        // The size is one past the last valid index, so no zone is left to take.
        ads->interstitialIndex = ads->interstitialZones.size();
    }
    // Counts over the whole test, and means something only after ExhaustTheFacade.
    size_t FacadeInitialisations() { return Events("No interstitial ad available").size(); }
};

TEST_F(ConsentTest, TheFirstStartAsksAndRecordsTheInstall) {
    Preferences().SetInt(PreferenceKeys::PlayCounter, 7);
    Open(MyScenes::CONSENT);
    Run(0.5);
    EXPECT_EQ(Active(), MyScenes::CONSENT) << "waits for the answer";
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(GameSession::showIntro);
    EXPECT_EQ(GameSession::playCounter, 7);
    const auto started = Events("Game started");
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NE(started[0].find("\"First time\":true"), std::string::npos) << started[0];
    // SetUp fixes the day as {2027, 3, 7}, so month and day are both single digits and padding
    // would show.
    EXPECT_EQ(Preferences().GetString(PreferenceKeys::CohortDate), "2027-3-7") << "plain numbers, no leading zeros";
    const int cohort = Preferences().GetInt(PreferenceKeys::CohortId);
    EXPECT_GE(cohort, 1);
    EXPECT_LE(cohort, GDPRConsent::CohortCount);
    EXPECT_TRUE(PlayerPrefz::GetBool(PreferenceKeys::LocationPermissionAsked, false)) << "the permission was asked once";
    // The key's presence is tested, not its value, because reading a missing key could look like a
    // stored zero.
    EXPECT_FALSE(Preferences().HasKey(PreferenceKeys::GdprFirst)) << "nothing answered yet";
}

// One answer: the button to click, the value expected under GdprConsent and the analytics event.
// The stored value also picks the test's name, 1 giving Agree and 0 Disagree.
struct Answer {
    const char* button;
    int stored;
    const char* event;
};

class ConsentAnswerTest : public ConsentTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ConsentAnswerTest, EitherAnswerIsStoredInitialisesTheFacadeAndGoesOnToTheIntroduction) {
    ExhaustTheFacade();
    Open(MyScenes::CONSENT);
    // ClickOn steps two frames after the press, so the scene change is already done when it
    // returns.
    ClickOn(GetParam().button);
    EXPECT_EQ(Active(), MyScenes::INTRO);
    // The default of -1 tells an answer that was not stored from a refusal, which is stored as 0.
    EXPECT_EQ(Preferences().GetInt(PreferenceKeys::GdprConsent, -1), GetParam().stored);
    EXPECT_EQ(Preferences().GetInt(PreferenceKeys::GdprFirst), 1);
    EXPECT_EQ(FacadeInitialisations(), 1u);
    EXPECT_EQ(Events(GetParam().event).size(), 1u);
    EXPECT_EQ(CoinBalance::Load(), 0) << "the consent gift pays nothing";
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(Answer{"ConsentAgreeButton", 1, "GDPR - Agree"},
                                           Answer{"ConsentDisagreeButton", 0, "GDPR - Disagree"}),
                         [](const auto& info) { return std::string(info.param.stored ? "Agree" : "Disagree"); });

TEST_F(ConsentTest, AStoredAnswerSkipsTheQuestionOnTheNextStart) {
    Open(MyScenes::CONSENT);
    // Refusing is the harder case: the stored 0 must still count as an answer on the next start.
    ClickOn(FlowNames::ConsentDisagreeButton);
    const std::string cohortDate = Preferences().GetString(PreferenceKeys::CohortDate);
    const int cohort = Preferences().GetInt(PreferenceKeys::CohortId);

    GameSession::Reset(); // a new start of the game
    // Exhausted only now, so the initialisation of the first start leaves no event and the count
    // below is exactly one.
    ExhaustTheFacade();
    Open(MyScenes::CONSENT);
    EXPECT_FALSE(WindowShown()) << "never seen";
    Step();
    EXPECT_EQ(Active(), MyScenes::MENU_LOADER);
    EXPECT_FALSE(GameSession::showIntro);
    EXPECT_EQ(FacadeInitialisations(), 1u) << "the facade is initialised on every start";
    const auto started = Events("Game started");
    // The first start's line is still in the folder, so the second start's is at index 1.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[1].find("\"First time\":false"), std::string::npos) << started[1];
    EXPECT_EQ(Preferences().GetString(PreferenceKeys::CohortDate), cohortDate) << "the cohort is written once";
    EXPECT_EQ(Preferences().GetInt(PreferenceKeys::CohortId), cohort);
}

TEST_F(ConsentTest, ASecondPressOfTheWindowChangesNothing) {
    Open(MyScenes::CONSENT);
    // Both buttons are looked up before either click, and Click is called directly because ClickOn
    // would step frames and leave the scene between the two presses.
    GameObject* agree = Find(FlowNames::ConsentAgreeButton);
    GameObject* disagree = Find(FlowNames::ConsentDisagreeButton);
    agree->GetComponent<Button>()->Click();
    disagree->GetComponent<Button>()->Click(); // in the same frame, before the scene changes
    EXPECT_EQ(Preferences().GetInt(PreferenceKeys::GdprConsent), 1);
    EXPECT_EQ(Events("GDPR - Disagree").size(), 0u);
}

TEST_F(ConsentTest, TheCohortIsANumberFrom1To64) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // A stored date marks the cohort as already drawn. Without deleting it, the first seed's
        // number would stay for the other 199 rounds.
        Preferences().DeleteKey(PreferenceKeys::CohortDate);
        Random::Seed(seed);
        Open(MyScenes::CONSENT);
        const int cohort = Preferences().GetInt(PreferenceKeys::CohortId);
        ASSERT_GE(cohort, 1) << "seed " << seed;
        ASSERT_LE(cohort, 64) << "seed " << seed;
        seen.insert(cohort);
    }
    // An even draw of 200 from 64 numbers would hit about 61 different ones, so 40 leaves wide
    // room while still catching a draw that clusters. The seeds are fixed, so the outcome is
    // repeatable.
    EXPECT_GT(seen.size(), 40u) << "spread over the cohorts";
}

TEST_F(ConsentTest, ThePolicyLinkOpensThePolicyPage) {
    Open(MyScenes::CONSENT);
    ClickOn(FlowNames::PrivacyPolicyButton);
    EXPECT_EQ(Application::LastOpenedURL(), PrivacyPolicy::Address);
    EXPECT_EQ(Active(), MyScenes::CONSENT) << "the question is still open";
}

// The options' data-tracking switch, on a screen of the test's own.
TEST_F(ConsentTest, AfterRefusingTheOptionsShowTrackingLimitedAndSwitchingItBackCountsAsAgreeing) {
    Open(MyScenes::CONSENT);
    ClickOn(FlowNames::ConsentDisagreeButton);

    services->scenes().RegisterScene("Options", [](Scene& options) {
        GameObject* section = options.CreateGameObject("DataTracking");
        Toggle* toggle = options.CreateGameObject("LimitTracking", section)->AddComponent<Toggle>();
        // Attached while the scene is being built, after the refusal was stored, so the switch can
        // take its position from that answer.
        GDPRUrls::Attach(*section, *toggle);
    });
    Open("Options");
    Toggle* limit = Find("LimitTracking")->GetComponent<Toggle>();
    EXPECT_TRUE(limit->isOn()) << "tracking is limited";
    // The switch is the reverse of the stored value: on means limited, stored as 0, so turning it
    // off must store 1.
    limit->SetIsOn(false);
    EXPECT_EQ(Preferences().GetInt(PreferenceKeys::GdprConsent), 1);
    EXPECT_EQ(CoinBalance::Load(), 0) << "the switch pays nothing";

    GameSession::Reset();
    Open(MyScenes::CONSENT);
    Step();
    EXPECT_EQ(Active(), MyScenes::MENU_LOADER) << "the next start still skips the question";
}

} // namespace
