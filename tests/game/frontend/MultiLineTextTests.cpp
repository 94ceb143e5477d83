// A text of several lines shown one line per label, rows that other widgets line up with.

#include "FlowTestScene.h"

#include "engine/ui/Text.h"
#include "game/frontend/MultiLineText.h"

#include <string>
#include <vector>

using namespace ng;

namespace {

class MultiLineTextTest : public test::FlowTestScene {
protected:
    Text* source = nullptr;
    std::vector<Text*> rows;

    void Build(Scene& level, int rowCount) {
        GameObject* box = level.CreateGameObject("Box");
        source = level.CreateGameObject("Source", box)->AddComponent<Text>();
        auto* lines = box->AddComponent<MultiLineText>();
        lines->source = source;
        for (int i = 0; i < rowCount; ++i) {
            rows.push_back(level.CreateGameObject("Row" + std::to_string(i), box)->AddComponent<Text>());
            lines->lines.emplace_back(rows.back());
        }
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Text* row : rows) shown.push_back(row->text);
        return shown;
    }
};

using Rows = std::vector<std::string>;

TEST_F(MultiLineTextTest, EachLineTakesARowAndTheRowsFollowTheSource) {
    Load([this](Scene& level) { Build(level, 3); });
    source->text = "Location:\nMode: Standard";
    Step();
    EXPECT_EQ(Shown(), (Rows{"Location:", "Mode: Standard", ""}));
    EXPECT_FALSE(source->enabled()) << "the source is not drawn over its rows";

    source->text = "Location:\nMode: Endless\nDifficulty: Hard";
    Step();
    EXPECT_EQ(Shown(), (Rows{"Location:", "Mode: Endless", "Difficulty: Hard"}));
}

// The last row shows what the rows above could not take, line under line, instead of
// dropping it.
TEST_F(MultiLineTextTest, LinesPastTheRowsGoToTheLastRowNotLost) {
    Load([this](Scene& level) { Build(level, 2); });
    source->text = "Location:\nMode: Standard\nDifficulty: Normal\nDouble trouble";
    Step();
    EXPECT_EQ(Shown(), (Rows{"Location:", "Mode: Standard\nDifficulty: Normal\nDouble trouble"}));

    // A row gone from the scene is skipped; the last one still there takes the rest.
    Destroy(&rows[1]->gameObject());
    rows.pop_back();
    Step();
    source->text = "One\nTwo";
    Step();
    EXPECT_EQ(Shown(), (Rows{"One\nTwo"}));
}

} // namespace
