/*
 * Casts rays and spheres and tests overlaps against a physics world, checking which colliders are
 * found, where and in what order. Levels are a few named shapes around a ray that usually starts
 * at the origin, so results can be compared by name and by plain sums of positions and half sizes.
 * Much of it concerns timing: a query must see moved, reshaped, disabled or re-layered colliders
 * without an engine step in between. Where a test does call Run(), it is to let a destroy take
 * effect or to show that a step changes nothing.
 */
#include "PhysicsScene.h"

#include "engine/core/Layers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <vector>

using namespace ng;
using ng::testing::PhysicsScene;

namespace {

class QueryTest : public PhysicsScene {};

// A miss reads as "nothing", so tables of cases can expect one in the same way as a hit.
const char* NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject->name().c_str() : "nothing"; }

// A closed cube of twelve triangles, so a ray through it crosses the mesh twice.
void AddMeshCube(Scene& scene, std::string name, Vector3 centre, float half) {
    std::vector<Vector3> corners;
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is (half, -half, half).
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    // Two triangles for each face, in the order -z, +z, -y, +y, -x, +x.
    const std::vector<uint32_t> faces{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                      2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    GameObject* object = scene.CreateGameObject(std::move(name));
    object->transform().SetPosition(centre);
    object->AddComponent<MeshCollider>(corners, faces);
}

TEST_F(QueryTest, RayStopsAtTheNearestFaceWithItsPointNormalAndDistance) {
    // The farther box joins first, so returning the first collider found instead of the nearest
    // would fail.
    Box("far", {0, 0, 10}, {4, 4, 1});
    Box("near", {0, 0, 5}, {4, 4, 1});
    // A unit cube scaled into a wall, turned to face the ray from the side.
    Box("scaled", {-6, 0, 0}, {1, 1, 1}, {0, 90, 0})->transform().localScale = {4, 4, 0.5f};

    // The direction has length 2 on purpose. The distance must still come back in metres, 5 - 0.5
    // = 4.5, and not in multiples of the direction.
    const auto ahead = world.Raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(ahead);
    EXPECT_STREQ(NameOf(ahead), "near");
    EXPECT_NEAR(ahead->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(ahead->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(ahead->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(ahead->collider, ahead->gameObject->GetComponent<BoxCollider>());

    const auto left = world.Raycast({0, 0, 0}, Vector3::Left(), 100);
    ASSERT_TRUE(left);
    EXPECT_STREQ(NameOf(left), "scaled");
    // Turned by 90 degrees, the box's depth of 0.5 lies along x, which puts its near face at -6 +
    // 0.25 = -5.75.
    EXPECT_NEAR(left->distance, 5.75f, 1e-3f) << "the scaled wall is half a metre thick";
    EXPECT_NEAR(left->normal.x, 1.0f, 1e-4f);

    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f)) << "short of the wall";
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}, 100));
    EXPECT_FALSE(world.Raycast({0, 0, 5}, {0, 1, 0}, 100)) << "a ray starting inside a box does not hit it";
}

TEST_F(QueryTest, LayerMasksSkipLayersAndWhatIsNearerHidesWhatIsBehind) {
    // The wall's face is at z = 4.9 and the enemy's at 7.5, both on the ray, so the mask alone
    // decides which one is reported.
    Box("wall", {0, 1, 5}, {4, 4, 0.2f});
    GameObject* enemy = Box("enemy", {0, 1, 8}, {1, 2, 1});
    enemy->SetLayer("Enemy");
    const uint32_t walls = Layers::Mask({"Default"});
    const uint32_t enemies = Layers::Mask({"Enemy"});
    struct Case {
        const char* what;
        uint32_t mask;
        const char* expected;
    } cases[] = {
        {"everything", Layers::Everything, "wall"},
        {"enemies only: the wall is not in the mask", enemies, "enemy"},
        {"sight: walls and enemies, the wall hides the enemy", walls | enemies, "wall"},
        {"a layer nobody is on", Layers::Mask({"Weapon"}), "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(NameOf(world.Raycast({0, 1, 0}, Vector3::Forward(), 50, c.mask)), c.expected) << c.what;
    }

    // The layer is read when the ray is cast, not when the collider joined.
    enemy->SetLayer("Default");
    // On the Default layer the enemy no longer matches the enemies mask, and the wall never did.
    EXPECT_STREQ(NameOf(world.Raycast({0, 1, 0}, Vector3::Forward(), 50, enemies)), "nothing");
}

TEST_F(QueryTest, TriggersAreSeenOnlyWhenAskedFor) {
    // The volume spans z from 2 to 4, in front of the wall, so a query that counts triggers has to
    // stop at it first.
    Trigger("doorway", {0, 0, 3}, {2, 2, 2});
    Box("wall", {0, 0, 6}, {4, 4, 1});
    EXPECT_STREQ(NameOf(world.Raycast({0, 0, 0}, Vector3::Forward(), 20)), "wall");
    EXPECT_STREQ(NameOf(world.Raycast({0, 0, 0}, Vector3::Forward(), 20, Layers::Everything, QueryTriggers::Collide)),
                 "doorway");
    EXPECT_STREQ(NameOf(world.SphereCast({0, 0, 0}, 0.2f, Vector3::Forward(), 20)), "wall");
    std::vector<Collider*> found;
    // The sphere lies wholly inside the trigger, so the zero comes from the trigger setting and
    // not from a miss.
    EXPECT_EQ(world.OverlapSphere({0, 0, 3}, 0.5f, found), 0);
    EXPECT_EQ(world.OverlapSphere({0, 0, 3}, 0.5f, found, Layers::Everything, QueryTriggers::Collide), 1);
}

TEST_F(QueryTest, SphereCastHitsAThinPoleTheRayPassesBeside) {
    // The pole spans x from 0.2 to 0.4: a ray along x = 0 passes 0.2 beside it, while a sphere of
    // radius 0.5 cannot.
    Box("pole", {0.3f, 0, 5}, {0.2f, 4, 0.2f});
    EXPECT_FALSE(world.Raycast({0, 0, 0}, Vector3::Forward(), 20));
    const auto hit = world.SphereCast({0, 0, 0}, 0.5f, Vector3::Forward(), 20);
    ASSERT_TRUE(hit);
    EXPECT_STREQ(NameOf(hit), "pole");
    // The sphere first touches the pole's near edge (x 0.2, z 4.9): its centre is then
    // 0.5 from that edge. Box edges are slightly rounded in sweeps, hence the tolerance.
    EXPECT_NEAR(hit->distance, 4.9f - std::sqrt(0.25f - 0.04f), 0.03f);
    EXPECT_NEAR(hit->point.x, 0.2f, 0.05f);
    EXPECT_LT(hit->normal.z, 0) << "the normal faces back along the sweep";
    // Contact comes at about 4.44, beyond the 4.0 allowed. The length limits how far the centre
    // travels, but even adding the radius would be no reason to report the pole here.
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, Vector3::Forward(), 4.0f)) << "too short to reach it";
}

TEST_F(QueryTest, DisabledInactiveAndDestroyedCollidersLeaveTheWorldAtOnce) {
    Box("backstop", {0, 0, 10}, {4, 4, 1});
    GameObject* parent = scene().CreateGameObject("crate stack");
    GameObject* crate = Box("crate", {0, 0, 5}, {1, 1, 1});
    crate->SetParent(parent);
    // Makes a string so that the comparisons below are by content and not by pointer.
    auto ahead = [&] { return std::string(NameOf(world.Raycast({0, 0, 0}, Vector3::Forward(), 50))); };
    struct Case {
        const char* what;
        void (*hide)(GameObject& crate);
        void (*show)(GameObject& crate);
    } cases[] = {
        {"collider disabled", [](GameObject& c) { c.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& c) { c.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"object deactivated", [](GameObject& c) { c.SetActive(false); }, [](GameObject& c) { c.SetActive(true); }},
        {"parent deactivated", [](GameObject& c) { c.Parent()->SetActive(false); },
         [](GameObject& c) { c.Parent()->SetActive(true); }},
    };
    // Each case ends with the crate shown again, which is the state the next one starts from.
    for (const Case& c : cases) {
        ASSERT_EQ(ahead(), "crate") << c.what;
        c.hide(*crate);
        EXPECT_EQ(ahead(), "backstop") << c.what << ": no step needed";
        c.show(*crate);
        EXPECT_EQ(ahead(), "crate") << c.what << ": back as soon as it is shown";
    }
    Destroy(crate);
    // Unlike hiding, destroying is given one step before the crate is expected to be gone.
    Run(1);
    EXPECT_EQ(ahead(), "backstop");
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject* hinge = scene().CreateGameObject("hinge");
    hinge->transform().SetPosition({-1, 0, 3});
    GameObject* leaf = Box("leaf", {0, 0, 3}, {2, 2, 0.1f});
    // The leaf keeps its place in the world, so its local position becomes (1, 0, 0) and it hangs
    // from the hinge by its edge.
    leaf->SetParent(hinge);
    Run(2);
    EXPECT_STREQ(NameOf(world.Raycast({0, 0, 0}, Vector3::Forward(), 10)), "leaf");
    hinge->transform().SetEulerAngles({0, 90, 0}); // swing the door open, no step in between
    // The open leaf lies along z at x = -1, clear of the ray along x = 0.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, Vector3::Forward(), 10));
    leaf->transform().localPosition = {0, 0, 0}; // a field written directly counts too
    // The hinge is still turned, and the leaf is now centred on it, so the leaf covers z from 5 to
    // 7.
    hinge->transform().SetPosition({0, 0, 6});
    const auto hit = world.Raycast({0, 0, 0}, Vector3::Forward(), 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f) << "edge on: the leaf's 2 m width now runs along the ray";

    // Opting out for a burst of rays: they see the last synced poses until asked to sync.
    world.autoSyncTransforms = false;
    // Puts the near edge at 7, but the next ray must still report 5 because the world holds the
    // old pose until SyncTransforms().
    hinge->transform().SetPosition({0, 0, 8});
    EXPECT_NEAR(world.Raycast({0, 0, 0}, Vector3::Forward(), 10)->distance, 5.0f, 1e-3f);
    world.SyncTransforms();
    EXPECT_NEAR(world.Raycast({0, 0, 0}, Vector3::Forward(), 10)->distance, 7.0f, 1e-3f);
}

// A batch of rays that moves nothing between them: one sync as it begins, the world's own
// setting back when it ends, however batches nest.
TEST_F(QueryTest, ABatchOfQueriesSeesWhatMovedBeforeItAndRestoresTheSetting) {
    GameObject* wall = Box("wall", {0, 0, 5}, {4, 4, 1});
    Run(1);
    wall->transform().SetPosition({0, 0, 3}); // moved just before the batch, no step since
    {
        // Beginning the batch syncs once, so the wall is seen at its new place with its face at 3
        // - 0.5 = 2.5, although automatic syncing is off from here on.
        const PhysicsQueryBatch outer(world);
        EXPECT_NEAR(world.Raycast({0, 0, 0}, Vector3::Forward(), 10)->distance, 2.5f, 1e-3f);
        { const PhysicsQueryBatch inner(world); }
        // The inner batch found the setting off and put back what it found. Turning it on
        // regardless would make the rest of the outer batch sync at each query.
        EXPECT_FALSE(world.autoSyncTransforms) << "the inner batch ends inside the outer one";
        EXPECT_NEAR(world.Raycast({0, 0, 0}, Vector3::Forward(), 10)->distance, 2.5f, 1e-3f);
    }
    EXPECT_TRUE(world.autoSyncTransforms);
    wall->transform().SetPosition({0, 0, 7});
    EXPECT_NEAR(world.Raycast({0, 0, 0}, Vector3::Forward(), 10)->distance, 6.5f, 1e-3f) << "each query syncs again";

    // Code that syncs by hand keeps doing so after a batch of its own.
    world.autoSyncTransforms = false;
    { const PhysicsQueryBatch batch(world); }
    // The setting was off before this batch, so it has to be off after it.
    EXPECT_FALSE(world.autoSyncTransforms);
}

TEST_F(QueryTest, ShapesChangedAtRunTimeAreSeenByTheNextQuery) {
    // Each piece stands beside the ray until the change puts some of it across.
    GameObject* carrier = scene().CreateGameObject("carrier");
    // A piece with local position (1.5, 0, 5) lands at x = 0 once it is put under this object
    // without keeping its world place, which is what the parenting case relies on.
    carrier->transform().SetPosition({-1.5f, 0, 0});
    struct Case {
        const char* what;
        // These are std::function and not plain function pointers because several of the lambdas
        // capture the fixture or the carrier.
        std::function<GameObject*()> make;
        std::function<void(GameObject& piece, bool across)> change;
    } cases[] = {
        {"a box grows", [&] { return Box("piece", {1.5f, 0, 5}, {1, 1, 1}); },
         [](GameObject& p, bool across) { p.GetComponent<BoxCollider>()->size = across ? Vector3{4, 1, 1} : Vector3::One(); }},
        {"a sphere's radius grows", [&] { return Sphere("piece", {1.5f, 0, 5}, 0.5f); },
         [](GameObject& p, bool across) { p.GetComponent<SphereCollider>()->radius = across ? 2.0f : 0.5f; }},
        {"a capsule lengthens down to the ray",
         [&] {
             GameObject* piece = scene().CreateGameObject("piece");
             // With height 1 and radius 0.5 the capsule is a ball between y = 2.5 and 3.5. At
             // height 7 it reaches from -0.5 to 6.5 and crosses the ray at y = 0.
             piece->transform().SetPosition({0, 3, 5});
             piece->AddComponent<CapsuleCollider>(0.5f, 1.0f);
             return piece;
         },
         [](GameObject& p, bool across) { p.GetComponent<CapsuleCollider>()->height = across ? 7.0f : 1.0f; }},
        {"a box's centre shifts", [&] { return Box("piece", {1.5f, 0, 5}, {1, 1, 1}); },
         [](GameObject& p, bool across) {
             // The offset cancels the object's x of 1.5. The size cases work by width instead: a
             // box 4 wide centred at 1.5 starts at x = -0.5.
             p.GetComponent<BoxCollider>()->center = across ? Vector3{-1.5f, 0, 0} : Vector3{};
         }},
        {"the object is scaled", [&] { return Box("piece", {1.5f, 0, 5}, {1, 1, 1}); },
         [](GameObject& p, bool across) { p.transform().localScale = across ? Vector3{4, 1, 1} : Vector3::One(); }},
        {"the object is put under a parent elsewhere", [&] { return Box("piece", {1.5f, 0, 5}, {1, 1, 1}); },
         [&](GameObject& p, bool across) { p.SetParent(across ? carrier : nullptr, false); }},
        {"a trigger on the ray turns solid", [&] { return Trigger("piece", {0, 0, 5}, {1, 1, 1}); },
         [](GameObject& p, bool across) { p.GetComponent<BoxCollider>()->isTrigger = !across; }},
    };
    auto ahead = [&] { return std::string(NameOf(world.Raycast({0, 0, 0}, Vector3::Forward(), 20))); };
    for (const Case& c : cases) {
        GameObject* piece = c.make();
        // The step lets the world take in the original shape first, so the change is made to a
        // collider it already knows.
        Run(1);
        ASSERT_EQ(ahead(), "nothing") << c.what;
        c.change(*piece, true);
        EXPECT_EQ(ahead(), "piece") << c.what << ": no step needed";
        // Asking again after a step shows that the step does not bring the old shape back.
        Run(1);
        EXPECT_EQ(ahead(), "piece") << c.what << ": after a step";
        c.change(*piece, false);
        EXPECT_EQ(ahead(), "nothing") << c.what << ": changed back";
        // Pieces share one name and one place, so each must be gone before the next case expects
        // "nothing".
        Destroy(piece);
        Run(1);
    }
}

TEST_F(QueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
    Box("third", {0, 0, 9}, {1, 1, 1});
    Box("first", {0, 0, 3}, {1, 1, 1});
    Trigger("volume", {0, 0, 4}, {1, 1, 1});
    Box("second", {0, 0, 6}, {1, 1, 1});
    // Spans z from -2 to -1, behind the rays from the origin, so it counts only for the last ray,
    // which starts at z = -3.
    AddMeshCube(scene(), "hollow", {0, 0, -1.5f}, 0.5f);
    std::vector<RaycastHit> hits{RaycastHit{}}; // stale contents are replaced
    ASSERT_EQ(world.RaycastAll({0, 0, 0}, Vector3::Forward(), 20, hits), 3);
    EXPECT_EQ(hits[0].gameObject->name(), "first");
    EXPECT_EQ(hits[1].gameObject->name(), "second");
    EXPECT_EQ(hits[2].gameObject->name(), "third");
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    // The fourth hit is the trigger volume, which the call above leaves out.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, Vector3::Forward(), 20, Layers::Everything, QueryTriggers::Collide, hits), 4);
    // The offset of (0.1, 0.2) keeps the ray off the diagonals shared by two triangles of a face.
    // It crosses the cube at z = -2 and z = -1, yet the cube adds one hit to the three solid
    // boxes.
    ASSERT_EQ(world.RaycastAll({0.1f, 0.2f, -3}, Vector3::Forward(), 20, hits), 4) << "the mesh cube counts once";
    EXPECT_EQ(hits[0].gameObject->name(), "hollow");
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4f) << "where the ray enters it, not where it leaves";
}

TEST_F(QueryTest, OverlapsFindWhatTouchesInJoinOrder) {
    Box("b", {1.2f, 0, 0}, {1, 1, 1});
    Sphere("a", {-1.2f, 0, 0}, 0.5f);
    Box("far", {5, 0, 0}, {1, 1, 1});
    GameObject* enemy = Sphere("enemy", {0, 1.2f, 0}, 0.5f);
    enemy->SetLayer("Enemy");
    std::vector<Collider*> found;
    // Box, sphere and enemy each come within 0.7 of the origin, so distance cannot decide the
    // order; it is the order in which they were created. The same 0.7 explains why a radius of 0.6
    // finds none.
    ASSERT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, found), 3);
    EXPECT_EQ(found[0]->gameObject().name(), "b");
    EXPECT_EQ(found[1]->gameObject().name(), "a");
    EXPECT_EQ(found[2]->gameObject().name(), "enemy");
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, Layers::Mask({"Enemy"}), found), 1);
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.6f, found), 0) << "near, but not touching";
    // The second argument holds half sizes: the box covers x from 0.6 to 5.4 and touches both "b"
    // and "far". Read as full sizes it would cover 1.8 to 4.2 and touch neither.
    EXPECT_EQ(world.OverlapBox({3, 0, 0}, {2.4f, 0.1f, 0.1f}, Quaternion::Identity(), Layers::Everything, found), 2);
    EXPECT_EQ(world.OverlapBox({3, 0, 0}, {2.4f, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0), Layers::Everything, found), 0)
        << "turned across the line of boxes";
}

TEST_F(QueryTest, MeshFloorOfManyTrianglesIsHitFromEitherSide) {
    MeshFloor("floor", 0.5f, 20, 80);
    // The first point lies exactly on a grid vertex, where several triangles meet, the second is
    // inside a cell and the third is close to a corner of the floor.
    for (Vector3 at : {Vector3{0, 3, 0}, Vector3{13.37f, 3, -7.1f}, Vector3{-19.9f, 3, 19.9f}}) {
        const auto down = world.Raycast(at, Vector3::Down(), 10);
        ASSERT_TRUE(down);
        EXPECT_NEAR(down->point.y, 0.5f, 1e-4f);
        EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
        const auto up = world.Raycast({at.x, -3, at.z}, Vector3::Up(), 10);
        ASSERT_TRUE(up);
        // The normal faces the ray's origin, so from below it is the reverse of the one seen from
        // above on the same triangles.
        EXPECT_NEAR(up->normal.y, -1.0f, 1e-4f);
    }
    EXPECT_FALSE(world.Raycast({25, 3, 0}, Vector3::Down(), 10)) << "past the edge";
}

TEST_F(QueryTest, BoundsCoverTheShapeAtItsTransform) {
    GameObject* box = Box("box", {1, 2, 3}, {2, 2, 2}, {0, 45, 0});
    box->GetComponent<BoxCollider>()->center = {0, 1, 0};
    const Bounds turned = box->GetComponent<BoxCollider>()->Bounds();
    // The collider's own centre is added to the object's position: 2 + 1 = 3.
    EXPECT_NEAR(turned.center.y, 3.0f, 1e-4f);
    // A square of half size 1 turned by 45 degrees reaches cos 45 + sin 45, about 1.414, along x,
    // while its height is unchanged.
    EXPECT_NEAR(turned.extents.x, std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(turned.extents.y, 1.0f, 1e-3f);
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    box->transform().localScale = {1, 3, 1};
    // The scale was changed after the collider was disabled, so the bounds must come from the
    // current transform and not from a pose stored while it was in the world.
    EXPECT_NEAR(box->GetComponent<BoxCollider>()->Bounds().extents.y, 3.0f, 1e-3f) << "also out of the world";
}

} // namespace
