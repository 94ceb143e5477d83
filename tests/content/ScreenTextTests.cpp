// The words of every screen as the player meets them, headless: each scene of the chain
// built and run, its interface laid out at several window sizes. Every text fits its box
// (wrapped between words, shrunk at most to its smallest size), none is a term key, and
// no term a screen asks for is missing from the tables.

#include "app/common/GameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiGatherer.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/MonstersVoiceLabel.h"
#include "game/scenes/Screens.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace ng {
namespace {

constexpr double Frame = 1.0 / 60.0;

struct Surface {
    int width, height;
};
constexpr Surface Sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {1024, 768}};

class ScreenTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::Reset();
        Application::Reset();
        Application::SetInternetReachable(true);
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        Screens::RegisterAll(services->scenes());
    }
    void TearDown() override {
        services.reset();
        GameSession::Reset();
        Application::Reset();
    }

    void Open(const std::string& scene, int frames = 3) {
        services->scenes().LoadSceneNow(scene);
        for (int i = 0; i < frames; ++i) services->engine().Step(Frame);
    }

    // Every way the shown texts break the rules, at every size; names the scene and size.
    std::vector<std::string> Problems(const std::string& where) {
        static const std::regex key(R"(^[A-Za-z][A-Za-z0-9]*([a-z][A-Z]|_)[A-Za-z0-9_]*$)");
        std::vector<std::string> problems;
        for (const Surface& size : Sizes) {
            RenderFrame frame;
            frame.surfaceWidth = size.width;
            frame.surfaceHeight = size.height;
            gatherer.GatherUi(services->engine(), frame);
            const std::string at = where + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
            for (const UiDraw& draw : frame.ui) {
                if (draw.kind != UiDrawKind::Text || draw.lineCount == 0) continue;
                const std::string& text = *draw.text;
                const UiTextLine& first = frame.textLines[draw.firstLine];
                const UiTextLine& last = frame.textLines[draw.firstLine + draw.lineCount - 1];
                const auto quoted = "\"" + text + "\"";
                if (std::regex_match(text, key)) problems.push_back(at + quoted + " is a term key");
                for (uint32_t i = 0; i < draw.lineCount; ++i) {
                    const UiTextLine& line = frame.textLines[draw.firstLine + i];
                    if (draw.width > 0 && line.width > draw.width + 0.5f) problems.push_back(at + quoted + " is wider than its box");
                    const char before = line.begin > 0 ? text[line.begin - 1] : '\n';
                    if (before != ' ' && before != '\n') problems.push_back(at + quoted + " had a word cut to fit");
                }
                const float height = last.baseline - first.baseline + draw.fontSize;
                if (draw.height > 0 && height > draw.height + 0.5f) problems.push_back(at + quoted + " is taller than its box");
            }
        }
        return problems;
    }

    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    UiGatherer gatherer;
};

std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

TEST_F(ScreenTextTest, EveryScreenOfTheChainFitsItsWordsAndKnowsThem) {
    LogCapture log;
    std::vector<std::string> problems;
    for (const char* scene : {"Consent", "Intro", "MenuLoader", "Menu", "Loading", "PostGameAd", "Win", "Over"}) {
        if (!services->scenes().HasScene(scene)) continue;
        SCOPED_TRACE(scene);
        Open(scene);
        const std::vector<std::string> found = Problems(scene);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    EXPECT_EQ(log.Count("unknown term"), 0) << log.Text();
}

// The HUD's two message lines take whatever the level says: a long one wraps inside the
// bar at the bottom, at every window size.
TEST_F(ScreenTextTest, TheHudsLongLinesWrapInsideTheirBars) {
    Open("Mansion");
    const std::string said = "Something was left in the freezer, behind the jars. A new page for your journal, "
                             "and the monster heard the door.";
    Messenger::Post(MessageIds::ShowFeedback, said);
    MonstersVoiceLabel* voice = services->engine().ActiveScene().FindObjectOfType<MonstersVoiceLabel>(true);
    ASSERT_NE(voice, nullptr);
    voice->Show(said);
    services->engine().Step(Frame);
    EXPECT_TRUE(Problems("Mansion").empty()) << Listed(Problems("Mansion"));

    RenderFrame frame;
    frame.surfaceWidth = 800;
    frame.surfaceHeight = 600;
    gatherer.GatherUi(services->engine(), frame);
    int wrapped = 0;
    for (const UiDraw& draw : frame.ui) {
        if (draw.kind == UiDrawKind::Text && *draw.text == said) wrapped += draw.lineCount >= 2 ? 1 : 0;
    }
    EXPECT_EQ(wrapped, 2) << "the feedback and the monster's voice";
}

} // namespace
} // namespace ng
