// The crosshair tells what is within reach: what a click or E would take right now, the
// same thing the interaction would take, lights the cross up.

#include "RunScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/frontend/CrosshairAim.h"
#include "game/player/InteractionManager.h"
#include "game/prefabs/HudPrefabs.h"

using namespace ng;

namespace {

class CrosshairAimTest : public test::RunScene {
protected:
    GameObject* Widget(std::string_view name) { return Prefabs::FindInHud(scene(), name); }
    bool Lit() {
        const Image* cross = Widget(Prefabs::HudNames::Crosshair)->GetComponent<Image>();
        const bool gold = cross->color == CrosshairAim::AimColor;
        EXPECT_EQ(gold, Widget(Prefabs::HudNames::CrosshairDot)->activeSelf()) << "the dot goes with the colour";
        return gold;
    }
};

TEST_F(CrosshairAimTest, TheCrossLightsUpWhileSomethingUsableIsWithinReach) {
    struct Case {
        const char* what;
        float distance; // of a bag straight ahead of the camera
        bool lit;
    };
    const Case cases[] = {
        {"a bag close ahead", 1.0f, true},
        {"a bag an arm away", 1.4f, true},
        {"a bag out of reach", 2.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load("Mansion", {0, 0, 0}, [distance = c.distance](Scene& scene) {
            Prefabs::AddRunFlow(scene);
            Prefabs::MoneyBag(scene, {0, Prefabs::EyeHeight - 0.25f, distance});
        });
        Run(0.2);
        ASSERT_TRUE(Input::IsCursorLocked());
        EXPECT_EQ(Lit(), c.lit);
        EXPECT_EQ(InteractionManager::Instance()->AimedObject() != nullptr, c.lit);
    }

    // What it showed is what a click takes; with the controls taken, it shows nothing.
    Load("Mansion", {0, 0, 0}, [](Scene& scene) {
        Prefabs::AddRunFlow(scene);
        Prefabs::MoneyBag(scene, {0, Prefabs::EyeHeight - 0.25f, 1.0f});
    });
    Run(0.5);
    ASSERT_TRUE(Lit());
    Messenger::Post(MessageIds::InputDisabled);
    Run(0.1);
    EXPECT_FALSE(Lit()) << "no input, nothing to use";
    Messenger::Post(MessageIds::InputEnabled);
    Run(0.1);
    ASSERT_TRUE(Lit());
    input->ClickMouseButton(0);
    Run(0.1);
    EXPECT_EQ(manager().bagsCollected, 1);
    EXPECT_FALSE(Lit()) << "the bag is gone";
}

} // namespace
