/*
 * Records trigger enter and exit calls as strings and compares the whole list, so a missing,
 * repeated or misordered call fails a test. The fixture builds a trigger zone and visitors that
 * write to one shared journal; tests move, resize, disable or destroy them, run steps, then
 * compare. Events are produced by the steps that Run() takes, so each change needs a Run() before
 * its effect can be read. Clearing the journal between phases limits each comparison to what
 * happened since.
 */
#include "PhysicsScene.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <string>
#include <vector>

using namespace ng;
using ng::testing::PhysicsScene;

namespace {

// Writes "<own object>+<other object>" on enter and "<own object>-<other object>" on exit.
class TriggerJournal : public Component {
public:
    // The component keeps a reference, not a copy, so the vector has to outlive any hook call.
    // Sharing one vector between objects is what makes the order of calls across them visible.
    explicit TriggerJournal(std::vector<std::string>& into) : journal(into) {}
    void OnTriggerEnter(Collider& other) override { journal.push_back(gameObject().name() + "+" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { journal.push_back(gameObject().name() + "-" + other.gameObject().name()); }

private:
    std::vector<std::string>& journal;
};

using Journal = std::vector<std::string>;

// Holds the shared journal and the current zone, a 2 m cube that reaches from -1 to 1 on each
// axis.
class TriggerTest : public PhysicsScene {
protected:
    Journal journal;
    GameObject* zone = nullptr;

    // Some tests call this again to get a new zone. They destroy the old one and run a step first,
    // since this only overwrites the pointer and a leftover zone would write to the same journal.
    void SetUp() override {
        zone = Trigger("zone", {0, 0, 0}, {2, 2, 2});
        zone->AddComponent<TriggerJournal>(journal);
    }

    // Visitors have a solid collider and no Rigidbody, so pairs here do not depend on a body
    // unless a test adds one.
    GameObject* Visitor(std::string name, Vector3 at) {
        GameObject* visitor = Sphere(std::move(name), at, 0.25f);
        visitor->AddComponent<TriggerJournal>(journal);
        return visitor;
    }
};

TEST_F(TriggerTest, EnterOnceWhileInsideAndExitOnLeavingWhicheverSideMoves) {
    struct Case {
        const char* what;
        bool moveZone;
    } cases[] = {{"the visitor walks through", false}, {"the zone sweeps over a resting visitor", true}};
    for (const Case& c : cases) {
        journal.clear();
        zone->transform().SetPosition({0, 0, 0});
        // The ball reaches only to z = -2.75, well short of the zone's near face at -1, so the two
        // steps that follow must write nothing.
        GameObject* ball = Visitor("ball", {0, 0, -3});
        Run(2);
        // Across the zone in 0.1 m strides, lingering inside, and out the other side.
        for (int i = 0; i <= 60; ++i) {
            // With a radius of 0.25 the ball overlaps while its centre is within 1.25 of the
            // zone's. That starts at i = 18 (z = -1.2) and is over by i = 43 (z = 1.3).
            const float z = -3.0f + 0.1f * static_cast<float>(i);
            if (c.moveZone) {
                // The ball stays at -3 and the zone goes from 0 to -6, so the ball's offset from
                // the zone's centre is again z, and both cases share one timeline.
                zone->transform().SetPosition({0, 0, -3.0f - z});
            } else {
                ball->transform().SetPosition({0, 0, z});
            }
            Run(1);
            // At i = 20 the ball's centre is on the zone's face. Both sides have heard the enter,
            // and the steps since first contact must not have repeated it.
            if (i == 20) {
                EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone"})) << c.what << ": inside";
            }
        }
        EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone", "zone-ball", "ball-zone"})) << c.what;
        // The step carries out the removal, so the next case does not find this ball in the zone's
        // path.
        Destroy(ball);
        Run(1);
    }
}

TEST_F(TriggerTest, ResidentsKeepTheirPairWhileVisitorsComeAndGoAndLoseItWhenTheZoneLeaves) {
    // The shelf fills x from 0.25 to 0.75, while the ball passes through x from -0.75 to -0.25.
    // They share the zone without touching each other.
    GameObject* shelf = Box("shelf", {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f});
    shelf->AddComponent<TriggerJournal>(journal);
    Run(1);
    ASSERT_EQ(journal, (Journal{"zone+shelf", "shelf+zone"}));
    journal.clear();
    GameObject* ball = Visitor("ball", {-0.5f, 0, -3});
    for (int i = 0; i <= 60; ++i) {
        ball->transform().SetPosition({-0.5f, 0, -3.0f + 0.1f * static_cast<float>(i)});
        Run(1);
    }
    EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone", "zone-ball", "ball-zone"})) << "the shelf hears nothing";
    journal.clear();
    // At z = 10 the zone is far from the shelf. The shelf itself never moves, so its exit has to
    // come from the zone's move.
    zone->transform().SetPosition({0, 0, 10});
    Run(1);
    EXPECT_EQ(journal, (Journal{"zone-shelf", "shelf-zone"}));
}

TEST_F(TriggerTest, ResizingOrReshapingRestingCollidersStartsAndEndsTheirOverlaps) {
    // The ball rests 0.75 m beyond the zone's far face, on a carrier at the origin.
    GameObject* carrier = scene().CreateGameObject("carrier");
    GameObject* ball = Visitor("ball", {0, 0, 2});
    // Parenting lets the last case move the ball in the world while its own local position stays
    // the same.
    ball->SetParent(carrier);
    auto* zoneBox = zone->GetComponent<BoxCollider>();
    auto* sphere = ball->GetComponent<SphereCollider>();
    // Each change closes the 0.75 m gap on its own and can be undone. A depth of 6 moves the
    // zone's face from 1 to 3; a radius of 1.5, set directly or by scaling 0.25 six times, brings
    // the ball's surface from 1.75 to 0.5; shifting the centre or the carrier by -2 puts the
    // sphere at the origin.
    struct Case {
        const char* what;
        std::function<void(bool reach)> change;
    } cases[] = {
        {"the zone grows over the ball", [&](bool reach) { zoneBox->size = reach ? Vector3{2, 2, 6} : Vector3{2, 2, 2}; }},
        {"the ball's radius reaches into the zone", [&](bool reach) { sphere->radius = reach ? 1.5f : 0.25f; }},
        {"the ball's centre shifts into the zone", [&](bool reach) { sphere->center = reach ? Vector3{0, 0, -2} : Vector3{}; }},
        {"the ball is scaled up",
         [&](bool reach) { ball->transform().localScale = Vector3::One() * (reach ? 6.0f : 1.0f); }},
        {"the ball's parent carries it in",
         [&](bool reach) { carrier->transform().localPosition = {0, 0, reach ? -2.0f : 0.0f}; }},
    };
    Run(2);
    ASSERT_TRUE(journal.empty());
    for (const Case& c : cases) {
        c.change(true);
        Run(1);
        EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone"})) << c.what;
        journal.clear();
        // Three steps without a change must add nothing: an overlap that merely continues is
        // silent.
        Run(3);
        EXPECT_TRUE(journal.empty()) << c.what << ": resting inside";
        // Undoing the change matters beyond the exit check, because the next case relies on
        // starting apart.
        c.change(false);
        Run(1);
        EXPECT_EQ(journal, (Journal{"zone-ball", "ball-zone"})) << c.what << ": back out";
        journal.clear();
    }
}

TEST_F(TriggerTest, TheTriggerFlagOfARestingPairIsReadAtEveryStep) {
    Visitor("ball", {0, 0, 0});
    Run(1);
    ASSERT_EQ(journal, (Journal{"zone+ball", "ball+zone"}));
    journal.clear();
    auto* zoneBox = zone->GetComponent<BoxCollider>();
    // Neither object moves here, so the step has to notice the flag itself rather than wait for a
    // change of position.
    zoneBox->isTrigger = false;
    Run(1);
    EXPECT_EQ(journal, (Journal{"zone-ball", "ball-zone"})) << "two solid colliders are no pair";
    journal.clear();
    zoneBox->isTrigger = true;
    Run(1);
    EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone"}));
}

TEST_F(TriggerTest, ABodyFallingThroughTheZoneEntersAndLeaves) {
    GameObject* ball = Visitor("ball", {0, 3, 0});
    ball->AddComponent<Rigidbody>();
    // A third of a second of fall is about 0.55 m, which leaves the ball's underside near 2.2,
    // above the zone's top at 1.
    Run(20);
    EXPECT_TRUE(journal.empty()) << "still above it";
    Run(40); // a second of free fall: 4.9 m
    // Below -1.5 the top of the ball is under -1.25, clear of the zone's floor at -1, so the exit
    // is due.
    EXPECT_LT(ball->transform().Position().y, -1.5f);
    EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone", "zone-ball", "ball-zone"}));
}

TEST_F(TriggerTest, LeavingTheWorldWhileInsideEndsThePairForTheSurvivingSide) {
    // The expected lists depend on whose journal can still be called. Losing just the collider
    // leaves the visitor's own journal active, so both sides hear the exit; deactivating or
    // destroying an object silences it, and the other side alone reports.
    struct Case {
        const char* what;
        bool removeZone;
        std::function<void(GameObject&)> remove;
        Journal expected;
    } cases[] = {
        {"visitor's collider disabled", false, [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); },
         {"zone-ball", "ball-zone"}},
        {"visitor deactivated", false, [](GameObject& o) { o.SetActive(false); }, {"zone-ball"}},
        {"visitor destroyed", false, [](GameObject& o) { Destroy(&o); }, {"zone-ball"}},
        {"visitor's collider destroyed", false, [](GameObject& o) { Destroy(o.GetComponent<Collider>()); },
         {"zone-ball", "ball-zone"}},
        {"zone deactivated", true, [](GameObject& o) { o.SetActive(false); }, {"ball-zone"}},
        {"zone destroyed", true, [](GameObject& o) { Destroy(&o); }, {"ball-zone"}},
    };
    // The loop makes a zone per case, so the one made by the test's own setup has to go first or
    // it would report too.
    Destroy(zone);
    Run(1);
    for (const Case& c : cases) {
        SetUp(); // a fresh zone each time
        // Handles are used because some cases destroy an object. Afterwards the handle tests
        // false, where a raw pointer would dangle.
        Handle<GameObject> ball = Visitor("ball", {0, 0, 0});
        Handle<GameObject> room = zone;
        Run(1);
        ASSERT_EQ(journal, (Journal{"zone+ball", "ball+zone"})) << c.what;
        journal.clear();
        c.remove(c.removeZone ? *room : *ball);
        Run(3); // destruction happens at the end of the frame
        EXPECT_EQ(journal, c.expected) << c.what;
        // Whichever object the case left alive is destroyed here. The step and the clear after it
        // flush any exits this causes, so the next case starts with an empty journal.
        if (room) Destroy(room.Get());
        if (ball) Destroy(ball.Get());
        Run(1);
        journal.clear();
    }
}

TEST_F(TriggerTest, AColliderMadeAndDestroyedWithinAFrameLeavesNoTrace) {
    // A flash of a collider between two steps, as when a pickup is spent the frame it appears.
    struct Spawner : Component {
        // Each frame puts a sphere at the origin, inside the zone and over the ball, and asks for
        // its destruction before the frame ends. Had a step seen it, the zone would have written
        // an enter for it.
        void Update() override {
            GameObject* flash = gameObject().scene().CreateGameObject("flash");
            flash->AddComponent<SphereCollider>(0.25f);
            Destroy(flash);
        }
    };
    Visitor("ball", {0, 0, 0});
    Run(1);
    journal.clear();
    scene().CreateGameObject("spawner")->AddComponent<Spawner>();
    Run(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, ShownAgainItEntersAgain) {
    GameObject* ball = Visitor("ball", {0, 0, 0});
    Run(1);
    // The inactive ball cannot hear its own exit, so the expected list has "zone-ball" without
    // "ball-zone", followed by a full pair of enters.
    ball->SetActive(false);
    Run(1);
    ball->SetActive(true);
    Run(1);
    EXPECT_EQ(journal, (Journal{"zone+ball", "ball+zone", "zone-ball", "zone+ball", "ball+zone"}));
}

TEST_F(TriggerTest, StaticObjectsInsideAtLoadEnterOnTheFirstStep) {
    // A separate journal, so that nothing the fixture's zone writes while its scene is replaced
    // can mix with the new room's entries.
    Journal loaded;
    engine.ReplaceActiveScene("cellar", [&](Scene& built) {
        GameObject* room = built.CreateGameObject("room");
        room->AddComponent<BoxCollider>(Vector3{6, 3, 6})->isTrigger = true;
        room->AddComponent<TriggerJournal>(loaded);
        // The props overlap the room and each other, but two solid colliders make no pair. They
        // carry no journal, so one line per prop is expected, in creation order.
        for (const char* name : {"shelf", "barrel"}) {
            GameObject* prop = built.CreateGameObject(name);
            prop->AddComponent<BoxCollider>(Vector3{1, 1, 1});
        }
    });
    EXPECT_TRUE(loaded.empty()) << "nothing before the first step";
    Run(1);
    EXPECT_EQ(loaded, (Journal{"room+shelf", "room+barrel"}));
    Run(10);
    EXPECT_EQ(loaded.size(), 2u) << "resting objects never re-enter";
}

TEST_F(TriggerTest, TwoOverlappingTriggersPairOnce) {
    // The sensor reaches from x = 0.5 to 1.5 and overlaps the zone up to x = 1. Since both sides
    // are triggers, a pair counted once per trigger would show up twice.
    GameObject* other = Trigger("sensor", {1, 0, 0}, {1, 1, 1});
    other->AddComponent<TriggerJournal>(journal);
    Run(3);
    EXPECT_EQ(journal, (Journal{"zone+sensor", "sensor+zone"}));
}

TEST_F(TriggerTest, AHookThatRemovesAColliderMidDispatchNeverSendsAnExitBeforeItsEnter) {
    // The zone's reaction to its first visitor deactivates someone while the step's other
    // enters are still waiting to be sent.
    struct Bouncer : Component {
        bool bounceSelf = false;
        // Deactivates either the visitor or its own object from inside the enter call, while the
        // step is still sending events.
        void OnTriggerEnter(Collider& other) override {
            if (other.gameObject().name() != "first") return;
            (bounceSelf ? gameObject() : other.gameObject()).SetActive(false);
        }
    };
    // With the visitor removed, the zone hears enter and exit for "first", "first" never hears its
    // own enter, and "second" proceeds as usual. With the zone removed, everything after its first
    // line is dropped, including the enter for "second".
    struct Case {
        const char* what;
        bool bounceSelf;
        Journal expected;
    } cases[] = {
        {"the visitor", false, {"zone+first", "zone-first", "zone+second", "second+zone"}},
        {"the zone itself", true, {"zone+first"}},
    };
    Destroy(zone);
    Run(1);
    for (const Case& c : cases) {
        SetUp();
        // SetUp() adds the journal before the Bouncer, and the expected lists need "zone+first" to
        // be written before the deactivation.
        zone->AddComponent<Bouncer>()->bounceSelf = c.bounceSelf;
        GameObject* first = Visitor("first", {0, 0, 0.5f});
        GameObject* second = Visitor("second", {0, 0, -0.5f});
        Run(1);
        EXPECT_EQ(journal, c.expected) << c.what;
        for (GameObject* object : {zone, first, second}) Destroy(object);
        Run(1);
        journal.clear();
    }
}

TEST_F(TriggerTest, AWalkingControllerEntersAndLeavesAndIsNotBlocked) {
    // Raised by 1 m, the zone stands on the ground from y = 0 to 2, across the player's path.
    zone->transform().SetPosition({0, 1, 0});
    Ground();
    CharacterController* player = Player(0, -4);
    player->gameObject().AddComponent<TriggerJournal>(journal);
    // Read as a speed, 2 m/s over 270 frames is 9 m, from z = -4 to about 5. A player stopped by
    // the zone would stay near its face at z = -1.
    Walk(*player, {0, 0, 2}, 270);
    EXPECT_GT(player->transform().Position().z, 4.0f) << "triggers do not block";
    EXPECT_EQ(journal, (Journal{"zone+player", "player+zone", "zone-player", "player-zone"}));
}

} // namespace
