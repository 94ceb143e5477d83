// Actions bound to keys: one key per action, a key for one action only, the walk axes on
// the walk actions' keys, the pad button beside the key, and the stable key names that
// settings store.

#include "InputTestFixture.h"

#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"

#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

using InputActionTest = InputTest;

// Works on a bare table without an engine, as binding needs no frames.
TEST(InputActionsTable, BindsAKeyToOneActionOnlyAndResetsToTheDefaults) {
    InputActions table;
    const ActionId use = table.Define("Use", KeyCode::E, KeyCode::JoystickA);
    const ActionId eyes = table.Define("MonsterEyes", KeyCode::Q);
    EXPECT_EQ(table.Define("Use", KeyCode::F), use) << "a second definition is the same action";
    EXPECT_EQ(table.Key(use), KeyCode::E) << "and keeps its key";
    EXPECT_EQ(table.Find("MonsterEyes"), eyes);
    EXPECT_EQ(table.Find("Dance"), NoAction);

    struct Case {
        const char* what;
        ActionId action;
        KeyCode key;
        bool bound;
        // Names the action that stands in the way of a binding. It is NoAction on success, and
        // also when the refusal has another cause, such as a missing key or an unknown action.
        ActionId holder;
    };
    // The rows share one table and build on each other, so their order matters. The first moves
    // "Use" from E to F, which makes F taken in the third row and leaves E free for the fifth. W
    // is held from the start by the built-in forward action.
    const Case cases[] = {
        {"a free key", use, KeyCode::F, true, NoAction},
        {"its own key again", use, KeyCode::F, true, NoAction},
        {"a key another action holds", eyes, KeyCode::F, false, use},
        {"a walk key", eyes, KeyCode::W, false, InputActions::MoveForward},
        {"the key it left", eyes, KeyCode::E, true, NoAction},
        {"no key", use, KeyCode::None, false, NoAction},
        {"an unknown action", 12, KeyCode::G, false, NoAction},
    };
    for (const Case& c : cases) {
        // Binding reports a conflict instead of taking the key from its holder, so a refused call
        // leaves both actions as they were.
        const auto result = table.Bind(c.action, c.key);
        EXPECT_EQ(result.bound, c.bound) << c.what;
        EXPECT_EQ(result.holder, c.holder) << c.what;
    }
    EXPECT_EQ(table.Key(use), KeyCode::F);
    EXPECT_EQ(table.Key(eyes), KeyCode::E);
    EXPECT_EQ(table.BoundTo(KeyCode::E), eyes);

    // Swapped keys go back without either default being lost on the way.
    table.ResetToDefaults();
    // Before the reset "Use" holds F and "MonsterEyes" holds E. Restoring "Use" alone through the
    // normal conflict check would be refused, since E is still taken at that moment.
    EXPECT_EQ(table.Key(use), KeyCode::E);
    EXPECT_EQ(table.Key(eyes), KeyCode::Q);
    EXPECT_EQ(table.Key(InputActions::MoveForward), KeyCode::W);
    table.Unbind(use);
    EXPECT_EQ(table.Key(use), KeyCode::None);
    // Key(use) is None now, yet the reverse lookup must not treat None as a key that "Use" holds.
    EXPECT_EQ(table.BoundTo(KeyCode::None), NoAction) << "unbound actions share no key";
}

TEST(InputActionsTable, ADefinitionThatCannotBeHonouredIsLogged) {
    LogCapture log;
    InputActions table;
    // A clash over the default key costs the action its key but not its existence: the id is valid
    // and can be bound later.
    const ActionId clash = table.Define("Jump", KeyCode::W);
    EXPECT_NE(clash, NoAction);
    EXPECT_EQ(table.Key(clash), KeyCode::None) << "W stays with walking forward";
    EXPECT_TRUE(log.Contains("Jump"));
    while (table.Count() < InputActions::Capacity) table.Define("Spare" + std::to_string(table.Count()), KeyCode::None);
    // The loop above fills the table to Capacity with distinct names, since a repeated name would
    // add nothing and the loop would not end. None as their key avoids clashes, so this definition
    // fails for lack of room alone.
    EXPECT_EQ(table.Define("OneTooMany", KeyCode::Z), NoAction);
    EXPECT_TRUE(log.Contains("OneTooMany"));
}

TEST_F(InputActionTest, TheWalkAxesFollowTheWalkKeysWhileTheArrowsAlwaysWalk) {
    InputActions& actions = input.Actions();
    // Asserted, because the table below means nothing if the rebinding was refused.
    ASSERT_TRUE(actions.Bind(InputActions::MoveForward, KeyCode::I).bound);
    ASSERT_TRUE(actions.Bind(InputActions::MoveLeft, KeyCode::J).bound);
    struct Case {
        const char* what;
        KeyCode key;
        float horizontal, vertical;
    };
    // W reads zero once forward has moved to I, while D, the arrow and the d-pad work without
    // having been touched.
    const Case cases[] = {
        {"the new forward key", KeyCode::I, 0, 1},
        {"the old forward key", KeyCode::W, 0, 0},
        {"the new left key", KeyCode::J, -1, 0},
        {"an untouched walk key", KeyCode::D, 1, 0},
        {"an arrow", KeyCode::UpArrow, 0, 1},
        {"the d-pad", KeyCode::JoystickDpadLeft, -1, 0},
    };
    for (const Case& c : cases) {
        // The script keeps keys held until told otherwise, so without this the keys of earlier
        // rows would add to the axes.
        script->ReleaseAllKeys();
        script->Press(c.key);
        Run(1);
        // The raw axis has no ramp, so a single frame is enough to see the full value.
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.what;
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.what;
    }
}

TEST_F(InputActionTest, AnActionReadsItsKeyAndItsPadButtonButNothingWhileSuspended) {
    const ActionId use = input.Actions().Define("Use", KeyCode::E, KeyCode::JoystickA);
    // Bind replaces the keyboard key and leaves the pad button from Define in place, which the
    // second row relies on.
    input.Actions().Bind(use, KeyCode::F);
    struct Case {
        const char* what;
        KeyCode key;
        bool suspended;
        bool down;
    };
    const Case cases[] = {
        {"its key", KeyCode::F, false, true},
        {"its pad button", KeyCode::JoystickA, false, true},
        {"the key it had", KeyCode::E, false, false},
        {"its key while a rebinding waits", KeyCode::F, true, false},
        {"its pad button while a rebinding waits", KeyCode::JoystickA, true, false},
    };
    for (const Case& c : cases) {
        script->ReleaseAllKeys();
        // One frame with nothing pressed lets the release take effect, so that the press below
        // counts as a new one.
        Run(1);
        input.Actions().SetSuspended(c.suspended);
        script->Press(c.key);
        Run(1);
        EXPECT_EQ(Input::GetActionDown(use), c.down) << c.what;
        EXPECT_EQ(Input::GetAction(use), c.down) << c.what;
        Run(1);
        // The key is still held in this second frame, so the down edge must be gone.
        EXPECT_FALSE(Input::GetActionDown(use)) << c.what << ": held is no second press";
    }
    input.Actions().SetSuspended(false);
    // NoAction is a permitted argument and reads as not pressed.
    EXPECT_FALSE(Input::GetActionDown(NoAction));
}

TEST(KeyNames, EveryCodeHasANameThatReadsBack) {
    for (size_t i = 1; i < KeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = KeyName(key);
        ASSERT_FALSE(name.empty()) << i;
        // Reading each name back also proves the names unique: if two codes shared one, at least
        // one of them would return the wrong key.
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    // Written out as a literal because stored settings contain the name; changing it would make
    // saved bindings unreadable.
    EXPECT_EQ(KeyName(KeyCode::LeftShift), "LeftShift");
    // The match is exact, so a lowercase letter or half a name finds nothing, and neither does the
    // word for no key.
    for (const char* notAKey : {"", "None", "Shift", "w", "Count"}) EXPECT_FALSE(KeyFromName(notAKey)) << notAKey;
    EXPECT_TRUE(IsKeyboardKey(KeyCode::F12));
    EXPECT_FALSE(IsKeyboardKey(KeyCode::JoystickA));
    EXPECT_FALSE(IsKeyboardKey(KeyCode::None));
}

} // namespace
