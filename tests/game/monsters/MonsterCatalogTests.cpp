// The monster data: the shipped files, the checks on broken ones, and the bodies built
// from them.

#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "game/core/GameConfig.h"
#include "game/frontend/ContentUnlocks.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/progress/StoreCatalog.h"
#include "MonsterScene.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

using namespace ng;
using nlohmann::json;

namespace {

// Checks monster data from JSON text to standing bodies. The first tests write small files into a
// temporary folder, load it as a catalogue and compare the records and logged lines, including
// what replaces each broken value. The next ones hold the shipped files against the menu, the
// store and the game's speed table. The last build bodies in a scene, where eye heights and the
// choice of brain can be seen.
constexpr Enemy MonstersOfTheirOwn[] = {Enemy::Daruro, Enemy::Charlie, Enemy::Dog,      Enemy::sceleton, Enemy::Witch,
                                        Enemy::Sorcerer, Enemy::GhostW, Enemy::Scarecrow, Enemy::Scorpion, Enemy::Demon,
                                        Enemy::Rat,     Enemy::Freak,  Enemy::Eye};

// A small monster that reads clean; each case below breaks one thing of it.
json Witch() {
    // Parsed afresh on each call, so a test may break its copy without touching the next one. The
    // order of the parts matters: Hat at index 2 hangs from Head at index 1, and the broken cases
    // reach the parts by these indices.
    return json::parse(R"({
      "enemy": "Witch", "object": "Enemy_Witch", "brain": "daruro", "colour": [0.2, 0.35, 0.2],
      "eyes": [0, 1.7, 0], "facePoint": [0, 1.6, 0.3], "enemyCamera": [0, 1.7, 0.2], "overlayCamera": [0, 1.7, 0],
      "speeds": {"Casual": [0.5, 1], "Easy": [1, 1.6], "Normal": [1.5, 2.4], "Hard": [2.9, 4.3], "Nightmare": [3.4, 5.3]},
      "voice": {"group": "Witch", "interval": 4.2},
      "clips": {"stepSource": 1, "stepClip": 11, "callClip": 8, "callSources": [5, 5]},
      "menuName": "Witch", "storeName": "Witch",
      "body": {"parts": [
        {"name": "Robe", "mesh": "frustum", "joint": [0, 0, 0], "size": [0.62, 1.5, 0.5], "colour": [0.1, 0.07, 0.12]},
        {"name": "Head", "mesh": "sphere", "joint": [0, 1.68, 0], "size": [0.27, 0.3, 0.27], "shade": 1.1},
        {"name": "Hat", "mesh": "hat", "parent": "Head", "joint": [0, 0.1, 0], "size": [0.55, 0.5, 0.55]}
      ]},
      "sounds": {"voice": {"parts": []}}
    })");
}

// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and the
// file closed before anything loads it.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class MonsterCatalogTest : public ::testing::Test {
protected:
    test::TempFolder folder;

    // Loads the whole folder and not just the file written here, so anything left in it from an
    // earlier call is read as well.
    MonsterCatalog Read(const std::string& file, const json& data) {
        Write(folder.Path() / file, data.dump());
        return MonsterCatalog::Load(folder.Path());
    }
};

TEST_F(MonsterCatalogTest, AGoodFileReadsWhole) {
    // Captures from before the load, so a failed count of problems can print the lines that
    // explain it.
    LogCapture log;
    const MonsterCatalog catalog = Read("Witch.json", Witch());
    EXPECT_EQ(catalog.Problems(), 0) << log.Text();
    const MonsterRecord* witch = catalog.Find(Enemy::Witch);
    ASSERT_NE(witch, nullptr);
    EXPECT_EQ(witch->objectName, "Enemy_Witch");
    EXPECT_EQ(witch->clips.stepSource, 1u);
    EXPECT_EQ(witch->clips.callClip, 8u);
    EXPECT_EQ(witch->clips.lastCall, 5u);
    EXPECT_EQ(witch->voice.group, "Witch");
    EXPECT_FLOAT_EQ(witch->voice.interval, 4.2f);
    // The rows are indexed by the difficulty's number; this one is the "Hard" pair, 2.9 and 4.3,
    // from the JSON.
    EXPECT_EQ(witch->speeds[static_cast<size_t>(Difficulty::Hard)], (EnemySpeed{2.9f, 4.3f}));
    ASSERT_EQ(witch->parts.size(), 3u);
    EXPECT_EQ(witch->parts[2].parent, "Head");
    // The robe gives a "colour" of its own, so it is not painted as skin.
    EXPECT_FALSE(witch->parts[0].paint.skin);
    EXPECT_TRUE(witch->sounds.contains("voice")); // kept as written, for the sound set-up
    // Both lookups must lead to the same record, not to equal copies.
    EXPECT_EQ(catalog.FindObject("Enemy_Witch"), witch);
}

// One row of the table test: breakIt spoils a fresh witch, the result is saved under the given
// file name, and after loading, the log must contain the expected text and check looks at what the
// catalogue kept.
struct BrokenCase {
    const char* what;
    const char* file;
    std::function<void(json&)> breakIt;
    const char* logged; // the one line that names the file and the key
    std::function<void(const MonsterCatalog&)> check;
};

TEST_F(MonsterCatalogTest, EachProblemIsOneLineNamingFileAndKeyAndTheMonsterKeepsASafeValue) {
    const auto witch = [](const MonsterCatalog& c) -> const MonsterRecord& {
        // Static, so the returned reference stays valid when no witch was loaded, and a check
        // never dereferences null.
        static const MonsterRecord none;
        return c.Find(Enemy::Witch) ? *c.Find(Enemy::Witch) : none;
    };
    // The row that stands in for a bad or missing "Normal" speed, taken from the game's table and
    // not typed in, so tuning Daruro does not break these cases.
    const EnemySpeed daruroNormal = *GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Daruro, Difficulty::Normal);
    const BrokenCase cases[] = {
        {"an unknown key", "Witch.json", [](json& j) { j["body"]["parts"][1]["colur"] = {1, 0, 0}; },
         R"(Witch.json: "body.parts[1].colur": unknown key; ignored)",
         [&](const MonsterCatalog& c) { EXPECT_EQ(witch(c).parts.size(), 3u) << "only the key is ignored, not the body"; }},
        {"a point of the wrong type", "Witch.json", [](json& j) { j["eyes"] = "high"; },
         R"(Witch.json: "eyes": expected 3 numbers; it sits at 0, 1.7, 0)",
         [&](const MonsterCatalog& c) { EXPECT_FLOAT_EQ(witch(c).eyes.y, 1.7f); }},
        {"a speed out of range", "Witch.json", [](json& j) { j["speeds"]["Normal"] = {1.5, 99}; },
         R"(Witch.json: "speeds.Normal[1]": 99 is outside [0, 20]; Daruro's row is used)",
         [&](const MonsterCatalog& c) {
             // The row is replaced as a whole: from [1.5, 99] not even the good 1.5 survives. The
             // Hard row next to it keeps its own numbers.
             EXPECT_EQ(witch(c).speeds[static_cast<size_t>(Difficulty::Normal)], daruroNormal);
             EXPECT_EQ(witch(c).speeds[static_cast<size_t>(Difficulty::Hard)], (EnemySpeed{2.9f, 4.3f}));
         }},
        {"a missing difficulty", "Witch.json", [](json& j) { j["speeds"].erase("Normal"); },
         R"(Witch.json: "speeds.Normal": missing; Daruro's row is used)",
         [&](const MonsterCatalog& c) { EXPECT_EQ(witch(c).speeds[static_cast<size_t>(Difficulty::Normal)], daruroNormal); }},
        {"a part hanging from an unknown parent", "Witch.json", [](json& j) { j["body"]["parts"][2]["parent"] = "Neck"; },
         R"(Witch.json: "body.parts[2].parent": no earlier part is named "Neck")",
         [&](const MonsterCatalog& c) { EXPECT_TRUE(witch(c).parts.empty()) << "a plain figure, not half a witch"; }},
        {"a parent named after its child", "Witch.json",
         [](json& j) { std::swap(j["body"]["parts"][1], j["body"]["parts"][2]); },
         R"(Witch.json: "body.parts[1].parent": no earlier part is named "Head")",
         [&](const MonsterCatalog& c) { EXPECT_TRUE(witch(c).parts.empty()); }},
        {"an unknown shape", "Witch.json", [](json& j) { j["body"]["parts"][0]["mesh"] = "cloak"; },
         R"(Witch.json: "body.parts[0].mesh": expected one of the renderer's shapes)",
         [&](const MonsterCatalog& c) { EXPECT_TRUE(witch(c).parts.empty()); }},
        {"a part named twice", "Witch.json", [](json& j) { j["body"]["parts"][1]["name"] = "Robe"; },
         R"(Witch.json: "body.parts[1].name": "Robe" is named twice)",
         [&](const MonsterCatalog& c) { EXPECT_TRUE(witch(c).parts.empty()); }},
        {"a call clip without its sources", "Witch.json", [](json& j) { j["clips"].erase("callSources"); },
         R"(Witch.json: "clips": "callClip" and "callSources" go together)",
         [&](const MonsterCatalog& c) {
             // The file says stepSource 1, but with callSources gone the whole clips block is
             // dropped, the valid step entry included.
             EXPECT_EQ(witch(c).clips.stepSource, 0u) << "Daruro's sources";
             EXPECT_FALSE(witch(c).clips.callClip);
         }},
        {"a choice with no monster of its own", "Witch.json", [](json& j) { j["enemy"] = "Sandbox"; },
         R"(Witch.json: "enemy": expected the name of a monster of the menu)",
         [&](const MonsterCatalog& c) { EXPECT_NE(c.Find(Enemy::Witch), nullptr) << "the file's name tells which"; }},
        {"sounds that are no object", "Witch.json", [](json& j) { j["sounds"] = json::array(); },
         R"(Witch.json: "sounds": expected an object of sound recipes; it has none)",
         [&](const MonsterCatalog& c) { EXPECT_TRUE(witch(c).sounds.empty()); }},
        {"a missing brain", "Witch.json", [](json& j) { j.erase("brain"); }, R"(Witch.json: "brain": missing; it thinks as "daruro")",
         [&](const MonsterCatalog& c) { EXPECT_EQ(witch(c).brain, "daruro"); }},
        {"not an object", "Witch.json", [](json& j) { j = json::array(); },
         R"(Witch.json: not a JSON object; it stands as a plain figure with Daruro's rows)",
         [&](const MonsterCatalog& c) {
             // An empty array names nothing, so the monster can only be known by its file name,
             // Witch.json.
             EXPECT_EQ(witch(c).objectName, "Enemy_Witch");
             EXPECT_TRUE(witch(c).parts.empty());
             EXPECT_EQ(witch(c).speeds[static_cast<size_t>(Difficulty::Normal)], daruroNormal);
         }},
        {"no monster at all", "Wizard.json", [](json& j) { j = json::array(); }, R"(Wizard.json: not a JSON object, and its name is no monster; skipped)",
         [&](const MonsterCatalog& c) { EXPECT_TRUE(c.Monsters().empty()); }},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied for each case because loading reads all of it; a Witch.json left
        // behind would spoil the Wizard.json case, which expects no monsters.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        json data = Witch();
        c.breakIt(data);
        // A new capture for each case, so a line logged by an earlier one cannot satisfy this one.
        LogCapture log;
        const MonsterCatalog catalog = Read(c.file, data);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        // Only a lower bound; the exact wording is settled by the line above.
        EXPECT_GE(catalog.Problems(), 1);
        c.check(catalog);
    }
}

TEST_F(MonsterCatalogTest, BrokenJsonStandsAsAPlainFigureAndTheSecondOfTwoNamesIsSkipped) {
    Write(folder.Path() / "Witch.json", "{\"enemy\": \"Witch\",");
    json twin = Witch();
    twin["enemy"] = "Rat";
    Write(folder.Path() / "Rat.json", twin.dump()); // the witch's object name again
    json again = Witch();
    again["enemy"] = "Rat";
    // With an object name of its own, this copy clashes by its enemy alone, while the twin above
    // clashes by its object name.
    again["object"] = "Enemy_Rat";
    Write(folder.Path() / "Zz.json", again.dump()); // the rat again
    LogCapture log;
    const MonsterCatalog catalog = MonsterCatalog::Load(folder.Path());

    EXPECT_TRUE(log.Contains("Witch.json: is not valid JSON (line 1); it stands as a plain figure with Daruro's rows")) << log.Text();
    // The unreadable file still becomes a plain figure called Enemy_Witch, and that name is
    // already taken by the twin in Rat.json. So it is logged twice: once as broken, once as
    // skipped. Rat.json counts as the earlier one although it was written second.
    EXPECT_TRUE(log.Contains(R"(Witch.json: "object": "Enemy_Witch" already comes from Rat.json; skipped)")) << log.Text();
    EXPECT_TRUE(log.Contains(R"(Zz.json: "enemy": "Rat" already comes from Rat.json; skipped)")) << log.Text();
    // Of three files only Rat.json is left: Witch.json loses on the object name and Zz.json on the
    // enemy.
    ASSERT_EQ(catalog.Monsters().size(), 1u);
    EXPECT_EQ(catalog.Monsters()[0].enemy, Enemy::Rat);
}

// Copying a document walks it recursively: one nested a hundred thousand deep in its
// sounds would overflow the stack, so it is refused as it is read.
TEST_F(MonsterCatalogTest, AFileNestedPastTheLimitIsRefusedUnread) {
    // The outer object and "sounds" make two levels and the brackets 100000 more, which gives the
    // 100002 in the message. The text is put together by hand, so no such document is ever built
    // in memory here.
    Write(folder.Path() / "Witch.json", R"({"enemy":"Witch","sounds":{"groups":)" + std::string(100000, '[') + std::string(100000, ']') + "}}");
    LogCapture log;
    const MonsterCatalog catalog = MonsterCatalog::Load(folder.Path());
    EXPECT_TRUE(log.Contains("Witch.json: nests 100002 levels deep; the limit is 32; it stands as a plain figure")) << log.Text();
    // The monster is still there, known by its file name, since the contents were refused.
    ASSERT_EQ(catalog.Monsters().size(), 1u);
    EXPECT_TRUE(catalog.Monsters()[0].sounds.empty()) << "its built-in sounds play";
}

TEST(ShippedMonsterCatalogTest, EveryMonsterHasAFileThatReadsCleanWithABrainThatAnswers) {
    LogCapture log;
    // Loaded here, under the capture, so that a problem in a shipped file shows its text in the
    // failure.
    const MonsterCatalog catalog = MonsterCatalog::Load(ContentFolder::Get() / "monsters");
    EXPECT_EQ(catalog.Problems(), 0) << log.Text();
    // Together with the lookups below this makes the two sets equal: a missing monster fails its
    // lookup, and an extra one fails the count.
    EXPECT_EQ(catalog.Monsters().size(), std::size(MonstersOfTheirOwn));
    for (Enemy enemy : MonstersOfTheirOwn) {
        const MonsterRecord* monster = catalog.Find(enemy);
        ASSERT_NE(monster, nullptr) << ToString(enemy);
        // A brain nobody answers to is reported when the bodies are built, so a clean load alone
        // does not prove the name.
        EXPECT_TRUE(Prefabs::HasBrain(monster->brain)) << monster->file << ": " << monster->brain;
        EXPECT_FALSE(monster->parts.empty()) << monster->file;
        EXPECT_FALSE(monster->menuName.empty()) << monster->file;
    }
}

// The level selection and the store keep their own tables; the names the data gives must
// be the ones they know, for the same monster.
TEST(ShippedMonsterCatalogTest, MenuAndStoreNamesAreTheOnesTheMenuAndTheStoreKnow) {
    for (const MonsterRecord& monster : MonsterCatalog::Shipped().Monsters()) {
        SCOPED_TRACE(monster.file);
        // Looked up by the data's name and compared by enemy, so a valid name that belongs to
        // another monster fails too.
        const ContentUnlocks::EnemyEntry* entry = ContentUnlocks::FindEnemy(monster.menuName);
        ASSERT_NE(entry, nullptr) << monster.menuName;
        EXPECT_EQ(entry->enemy, monster.enemy);
        if (monster.enemy == Enemy::Daruro) {
            EXPECT_TRUE(monster.storeName.empty()) << "never sold";
        } else {
            EXPECT_TRUE(StoreCatalog::FindCoinPrice(monster.storeName)) << monster.storeName;
        }
    }
    // The same check from the menu's side: an entry whose enemy has a record must carry exactly
    // that record's name. Entries without one are passed over.
    for (const ContentUnlocks::EnemyEntry& entry : ContentUnlocks::Enemies) {
        const MonsterRecord* monster = MonsterCatalog::Shipped().Find(entry.enemy);
        if (monster) {
            EXPECT_EQ(monster->menuName, entry.name);
        }
    }
}

// The game's speed table stays the word on the monsters it was tuned for.
TEST(ShippedMonsterCatalogTest, TheOriginalMonstersRunAtTheGamesOwnSpeeds) {
    const MonsterCatalog& catalog = MonsterCatalog::Shipped();
    // Custom, Sandbox and Double have no record among the shipped monsters, yet the catalogue must
    // still give a speed for them, the same one as the game's table.
    for (Enemy enemy : {Enemy::Daruro, Enemy::Charlie, Enemy::Dog, Enemy::Custom, Enemy::Sandbox, Enemy::Double}) {
        for (int32_t d = 0; d < DifficultyCount; ++d) {
            const auto difficulty = static_cast<Difficulty>(d);
            EXPECT_EQ(catalog.Speed(enemy, difficulty), GameConfig::GetEnemySpeed(Platform::Mobile, enemy, difficulty))
                << ToString(enemy) << " " << ToString(difficulty);
        }
    }
    EXPECT_GT(catalog.Speed(Enemy::Witch, Difficulty::Normal).patrolSpeed, 0) << "a row of its own";
}

// Adds nothing to the scene fixture but a suite name of its own for the tests that need bodies.
class MonsterBodyTest : public test::MonsterScene {};

// Eyes, cameras and the point the caught player turns to sit in each monster's own head,
// so the dog's, the rat's and the scorpion's close-up does not look over them.
TEST_F(MonsterBodyTest, EachMonstersEyesCamerasAndFacePointSitInItsOwnHead) {
    for (const MonsterRecord& record : MonsterCatalog::Shipped().Monsters()) {
        SCOPED_TRACE(record.file);
        const BodyPart* head = nullptr;
        for (const BodyPart& part : record.parts) {
            // Only a part without a parent will do: a hanging part's joint is relative to its
            // parent, as the test witch's hat sits 0.1 above her head's joint, so its y is no
            // height above the ground.
            if ((part.name == "Head" || part.name == "Eyeball") && part.parent.empty()) head = &part;
        }
        ASSERT_NE(head, nullptr);
        // The joint is taken as the middle of the head. The test witch's head at 1.68 with a
        // height of 0.3 would span 1.53 to 1.83, and her eyes at 1.7 fit in.
        const float low = head->joint.y - head->size.y / 2, high = head->joint.y + head->size.y / 2;

        // Built at the origin, so the world heights read below can be compared with the heights in
        // the record.
        GameObject* monster = Prefabs::MonsterBody(scene(), record, {0, 0, 0});
        const auto heightOf = [&](const char* child) {
            for (GameObject* object : monster->Children()) {
                if (object->name() == child) return object->transform().Position().y;
            }
            // Not fatal: the 0 returned goes on into the range checks, and the remaining points
            // are still examined.
            ADD_FAILURE() << "no " << child;
            return 0.0f;
        };
        for (const char* child : {"RaycastOrigin", "FaceZoomPoint", "EnemyCamera", "OverlayCamera"}) {
            const float y = heightOf(child);
            EXPECT_GE(y, low) << child;
            EXPECT_LE(y, high) << child;
        }
    }
    // The test above only ties the points to the head, wherever that is. A dog with its head at a
    // man's height would pass it, so the low monsters get a fixed ceiling as well.
    for (Enemy low : {Enemy::Dog, Enemy::Rat, Enemy::Scorpion}) {
        EXPECT_LT(MonsterCatalog::Shipped().Find(low)->eyes.y, 1.3f) << ToString(low);
    }
}

TEST_F(MonsterBodyTest, AMonsterNamingNoBrainThinksAsDaruroAndStandsInTheSlotOfItsChoice) {
    test::TempFolder data;
    json witch = Witch();
    witch["brain"] = "wizard";
    Write(data.Path() / "Witch.json", witch.dump());
    const MonsterCatalog catalog = MonsterCatalog::Load(data.Path());
    // Opened after the load, so the line expected below must come from building the monsters.
    LogCapture log;
    scene().BeginBuild();
    EnemyManager* manager = Prefabs::Monsters(scene(), {0, 0, 0}, catalog);
    scene().EndBuild();
    EXPECT_TRUE(log.Contains(R"(monsters: Witch.json: "brain": no brain answers to "wizard"; it thinks as "daruro")")) << log.Text();
    ASSERT_NE(manager->witch, nullptr);
    EXPECT_EQ(manager->witch->name(), "Enemy_Witch");
    // Proves the fallback took effect and was not just announced: the witch really carries
    // Daruro's component.
    EXPECT_NE(manager->witch->GetComponent<DaruroManager>(), nullptr);
    EXPECT_EQ(manager->MonsterObject(Enemy::Witch), manager->witch);
}

} // namespace
