// The robes' hems: which bodies wear one, and the cloth kept from settling by a one-frame
// gravity pause every 27 to 30 seconds.

#include "MonsterScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Cloth.h"
#include "game/monsters/PreventFromStopMoving.h"
#include "game/prefabs/MonsterPrefabs.h"

#include <vector>

using namespace ng;

namespace {

class PreventFromStopMovingTest : public test::MonsterScene {};

// Searches depth first, starting with the object itself, and returns the first match or null when
// no part has the name.
GameObject* FindPart(GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (GameObject* child : object.Children()) {
        if (GameObject* found = FindPart(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(PreventFromStopMovingTest, TheClothLosesItsGravityForOneFrameEveryTwentySevenToThirtySeconds) {
    GameObject* owner = scene().CreateGameObject("Sheet");
    auto* sheet = owner->AddComponent<Cloth>();
    sheet->Build({{0, 0, 0}, {0.1f, 0, 0}}, 3, 0.1f, false);
    owner->AddComponent<PreventFromStopMoving>();
    std::vector<double> pauses; // game time of every frame that had no gravity
    double now = 0;
    // In 65 seconds the second pause is due by 60 at the latest and the third no earlier than 81,
    // so exactly two fit whatever intervals are drawn.
    for (int frame = 0; frame < 65 * 60; ++frame) {
        Run(Frame);
        now += Frame;
        if (!sheet->useGravity) pauses.push_back(now);
    }
    ASSERT_EQ(pauses.size(), 2u);
    // The slack covers pauses being seen only at frame boundaries.
    EXPECT_GE(pauses[0], 27.0 - Frame);
    EXPECT_LE(pauses[0], 30.0 + 2 * Frame);
    EXPECT_GE(pauses[1] - pauses[0], 27.0 - Frame);
    EXPECT_LE(pauses[1] - pauses[0], 30.0 + 2 * Frame);
}

TEST_F(PreventFromStopMovingTest, RobedBodiesWearAHemThatIsKeptStirring) {
    struct Case {
        const char* monster;
        bool robed;
    };
    for (const Case c : {Case{"Enemy_Witch", true}, Case{"Enemy_Sorcerer", true}, Case{"Enemy_Daruro", false}}) {
        SCOPED_TRACE(c.monster);
        GameObject* body = Prefabs::MonsterBody(scene(), c.monster, {0, 0, 0});
        GameObject* hem = FindPart(*body, "Hem");
        // Comparing the two answers fails a plain body that has a hem as well as a robed one
        // without. Past this line a null hem can only mean a plain body.
        ASSERT_EQ(hem != nullptr, c.robed);
        if (!hem) continue;
        EXPECT_NE(hem->GetComponent<PreventFromStopMoving>(), nullptr);
        auto* cloth = hem->GetComponent<Cloth>();
        ASSERT_NE(cloth, nullptr);
        body->SetActive(true);
        Run(0.5);
        const Vector3 hangs = cloth->Particle(0, cloth->Rows() - 1);
        EXPECT_GT(hangs.y, 0.0f) << "the hem clears the floor";
        EXPECT_LT(hangs.y, 0.1f) << "and hangs to it";
        // The body jumps 0.3 m at once. A hem fixed rigidly to it would move the full 0.3, so
        // staying under 0.25 one frame later shows the cloth trailing behind.
        body->transform().SetPosition({0.3f, 0, 0});
        Run(Frame);
        EXPECT_LT(cloth->Particle(0, cloth->Rows() - 1).x, hangs.x + 0.25f) << "the hem lags as the body moves";
    }
}

} // namespace
