// The menu's small parts on their own: the credits, the release notes, the version, Quit,
// the social pages, the difficulty selector, and the older Play panel and panel switcher.

#include "FlowTestScene.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/frontend/ApplicationVersioon.h"
#include "game/frontend/Credits.h"
#include "game/frontend/FacebookFanpageLink.h"
#include "game/frontend/NewMenu.h"
#include "game/frontend/PlayButton.h"
#include "game/frontend/Quit.h"
#include "game/frontend/SetDifficulty.h"
#include "game/frontend/Vk.h"
#include "game/frontend/WhatsNewLog.h"

#include <nlohmann/json.hpp>

#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace ng;

namespace {

// Exercises the small menu components, mostly by loading a scene that holds just the one under
// test and reading back what it changed. Results are observed through shared state: the text on
// the object, the recorded analytics events, the session's difficulty and what Application
// remembers about quitting and opened pages. Where a component acts as it starts, its object is
// built inactive or the language is set beforehand, so the order of setup matters.
class MenuComponentsTest : public test::FlowTestScene {
protected:
    void TearDown() override {
        // The language is global and some tests here change it, so it goes back to English even
        // when a test stops early.
        Localization::SetLanguage("en");
        FlowTestScene::TearDown();
    }
    // A text with `T` on its object, once the scene has started.
    template <typename T>
    std::string StartedText() {
        Text* text = nullptr;
        // The pointer is filled while the scene is being built and read after Load returns, by
        // which time T has started and written its text. Text is added ahead of T so that T finds
        // it on the same object.
        Load([&text](Scene& scene) {
            GameObject* object = scene.CreateGameObject("Label");
            text = object->AddComponent<Text>();
            object->AddComponent<T>();
        });
        return text->text;
    }
    std::vector<nlohmann::json> Params(std::string_view event) {
        std::vector<nlohmann::json> found;
        // Each recorded event is a line of JSON; only its "params" object is kept, in the order
        // the events were sent, so back() is the latest one.
        for (const std::string& line : Events(event)) found.push_back(nlohmann::json::parse(line)["params"]);
        return found;
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A newline at the very end adds no extra empty line, and an empty text gives no lines at all,
    // so callers that index the result need a text with content.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(MenuComponentsTest, TheCreditsTheReleaseNotesAndTheVersionFillTheirTexts) {
    const std::vector<std::string> credits = Lines(StartedText<Credits>());
    ASSERT_GE(credits.size(), 3u);
    EXPECT_EQ(credits[0], Localization::Get("GameTitle"));
    // Only the first line of the localized credits is compared, since that text may itself run
    // over several lines.
    EXPECT_EQ(credits[1], Lines(Localization::Get("CreditsText"))[0]);

    const std::vector<std::string> notes = Lines(StartedText<WhatsNewLog>());
    // Newest first: each version, its notes under it, a blank line between versions.
    ASSERT_EQ(notes.size(), WhatsNewLog::Releases.size() * 3 - 1);
    // Each release takes three lines, the version at i * 3, its note at i * 3 + 1 and a blank at i
    // * 3 + 2. The last release has no blank after it, which is the -1 in the size: two releases
    // would give 2 * 3 - 1 = 5 lines. This holds only while every note is a single line.
    for (size_t i = 0; i < WhatsNewLog::Releases.size(); ++i) {
        SCOPED_TRACE(WhatsNewLog::Releases[i].version);
        EXPECT_EQ(notes[i * 3], WhatsNewLog::Releases[i].version);
        EXPECT_EQ(notes[i * 3 + 1], Localization::Get(WhatsNewLog::Releases[i].term));
        // The note must differ from its own key, so a lookup that merely hands the key back counts
        // as a missing translation.
        EXPECT_NE(notes[i * 3 + 1], WhatsNewLog::Releases[i].term) << "every release has its notes written";
        if (i * 3 + 2 < notes.size()) {
            EXPECT_EQ(notes[i * 3 + 2], "");
        }
    }
    EXPECT_EQ(notes[0], "5.6.0");
    EXPECT_EQ(notes[5 * 3], "5.3.40");
    EXPECT_EQ(notes[5 * 3 + 1], Localization::Get("5_4_0")) << "5.3.40 keeps the notes of the 5_4_0 term";

    EXPECT_EQ(StartedText<ApplicationVersioon>(), Application::Version());
}

TEST_F(MenuComponentsTest, QuitEndsTheGameAsItStarts) {
    Load([](Scene& scene) {
        GameObject* object = scene.CreateGameObject("Quitter");
        // Switched off before Quit is added, so loading the scene cannot start the component and
        // the waiting state can be checked first.
        object->SetActive(false);
        object->AddComponent<Quit>();
    });
    EXPECT_FALSE(Application::QuitRequested()) << "inactive, it waits";
    for (const auto& object : scene().Objects()) {
        if (object->name() == "Quitter") object->SetActive(true);
    }
    // Activating the object is followed by one step before the request is checked, which gives the
    // component its chance to start.
    Step();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MenuComponentsTest, TheSocialButtonsSendTheirEventAndOpenTheirPage) {
    FacebookFanpageLink* facebook = nullptr;
    Vk* vk = nullptr;
    Load([&](Scene& scene) {
        facebook = scene.CreateGameObject("Facebook")->AddComponent<FacebookFanpageLink>();
        vk = scene.CreateGameObject("Vk")->AddComponent<Vk>();
    });
    facebook->OpenFanpage();
    EXPECT_EQ(Application::LastOpenedURL(), FacebookFanpageLink::DefaultAddress);
    EXPECT_EQ(Events("Menu - Facebook").size(), 1u);
    vk->OpenFanpage();
    EXPECT_EQ(Application::LastOpenedURL(), Vk::DefaultAddress);
    EXPECT_EQ(Events("Menu - VK").size(), 1u);

    // With the address cleared the event is still sent, so its count rises to 2, while the last
    // opened page stays the one the Vk button left.
    facebook->facebookAddress.clear();
    facebook->OpenFanpage();
    EXPECT_EQ(Application::LastOpenedURL(), Vk::DefaultAddress) << "an empty address opens nothing";
    EXPECT_EQ(Events("Menu - Facebook").size(), 2u);
}

TEST_F(MenuComponentsTest, TheVkPageShowsOnlyForRussian) {
    struct Case {
        const char* language;
        bool shown;
    };
    for (const Case& c : {Case{"ru", true}, Case{"ru-RU", true}, Case{"en", false}, Case{"uk", false}}) {
        // The language is set before the scene loads because the component decides on its
        // visibility as it starts. "ru-RU" has to count as Russian, while "uk" must not.
        Localization::SetLanguage(c.language);
        Load([](Scene& scene) { scene.CreateGameObject("Vk")->AddComponent<Vk>(); });
        bool shown = false;
        for (const auto& object : scene().Objects()) {
            if (object->name() == "Vk") shown = object->activeSelf();
        }
        EXPECT_EQ(shown, c.shown) << c.language;
    }
}

TEST_F(MenuComponentsTest, TheDifficultySelectorShowsTheSessionsAndSetsAndReportsAChange) {
    struct Case {
        Difficulty inSession;
        int selected;
    };
    SetDifficulty* selector = nullptr;
    // The last case puts 9, which is no entry of the selector, into the session; it must fall back
    // to index 2, Normal, rather than index past the five options.
    for (const Case& c : {Case{Difficulty::Hard, 3}, Case{Difficulty::Casual, 0}, Case{static_cast<Difficulty>(9), 2}}) {
        GameSession::difficulty = c.inSession;
        Text* label = nullptr;
        Load([&](Scene& scene) {
            GameObject* object = scene.CreateGameObject("Difficulty");
            // Kept inactive until the label is assigned, because the selector fills its label when
            // it starts and would otherwise start without one.
            object->SetActive(false);
            label = object->AddComponent<Text>();
            selector = object->AddComponent<SetDifficulty>();
            selector->label = Handle<Text>(label);
            object->SetActive(true);
        });
        EXPECT_EQ(selector->value, c.selected);
        ASSERT_EQ(selector->options.size(), 5u);
        EXPECT_EQ(selector->options[4], Localization::Get("DifficultyNightmare"));
        EXPECT_EQ(label->text, selector->options[static_cast<size_t>(c.selected)]);
    }

    ASSERT_NE(selector, nullptr);
    struct Change {
        int choice;
        Difficulty set;
        const char* name;
    };
    // Choices 7 and -1 lie outside the entries 0 to 4 and both end at Normal, in the session as
    // well as in the event that reports the change.
    for (const Change& change : {Change{4, Difficulty::Nightmare, "Nightmare"}, Change{7, Difficulty::Normal, "Normal"},
                                 Change{-1, Difficulty::Normal, "Normal"}, Change{0, Difficulty::Casual, "Casual"}}) {
        selector->ChangeDifficulty(change.choice);
        EXPECT_EQ(GameSession::difficulty, change.set) << change.choice;
        EXPECT_EQ(Params("Difficulty changed").back()["Name"], change.name) << change.choice;
    }
    // The loop ended on Casual, entry 0, so a step back has nowhere to go and must not wrap round
    // to Nightmare. The step of 2 that follows then lands on entry 2, Normal.
    selector->Step(-1);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Casual) << "the first entry is the end";
    selector->Step(2);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
}

TEST_F(MenuComponentsTest, TheOlderPlayPanelAndThePanelSwitcher) {
    PlayButton* play = nullptr;
    NewMenu* menu = nullptr;
    std::array<GameObject*, 4> subPanels{};
    GameObject *panel = nullptr, *main = nullptr, *back = nullptr;
    int refreshed = 0;
    Load([&](Scene& scene) {
        panel = scene.CreateGameObject("ChooseLevelPanel");
        panel->SetActive(false);
        play = scene.CreateGameObject("PlayButton")->AddComponent<PlayButton>();
        play->panel = Handle<GameObject>(panel);
        // Counts the calls, so the test can tell that opening the panel refreshed the purchases
        // exactly once.
        play->updatePurchases = [&refreshed] { ++refreshed; };
        main = scene.CreateGameObject("Main");
        back = scene.CreateGameObject("Back");
        menu = scene.CreateGameObject("NewMenu")->AddComponent<NewMenu>();
        menu->mainPanel = Handle<GameObject>(main);
        menu->backButton = Handle<GameObject>(back);
        for (size_t i = 0; i < subPanels.size(); ++i) {
            subPanels[i] = scene.CreateGameObject("Sub" + std::to_string(i));
            subPanels[i]->SetActive(false);
            menu->subPanels[i] = Handle<GameObject>(subPanels[i]);
        }
    });
    play->ChooseLevel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(refreshed, 1) << "the store's owned rows first";
    play->Cancel();
    EXPECT_FALSE(panel->activeSelf());

    // Hidden beforehand, so that finding it active after change(2) proves the switch turned it on.
    back->SetActive(false);
    menu->change(2);
    EXPECT_TRUE(subPanels[2]->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    // A second sub panel is opened without going back first, so back() is tested with more than
    // one panel having been used and must leave all four closed.
    menu->change(0);
    menu->back();
    for (GameObject* sub : subPanels) EXPECT_FALSE(sub->activeSelf()) << sub->name();
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    // Valid indices run from 0 to 3. An index past them must change nothing, or the main panel
    // would vanish with no sub panel in its place.
    menu->change(4); // there is no fifth
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(back->activeSelf());
}

} // namespace
