#include "game/scenes/LevelSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Light.h"
#include "engine/render/StaticMesh.h"
#include "game/core/EventsManager.h"
#include "game/core/LevelLoadedCustomEvent.h"
#include "game/prefabs/DoorPrefabs.h"
#include "game/prefabs/EyePrefabs.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/LevelHelperPrefabs.h"
#include "game/prefabs/MeatPrefabs.h"
#include "game/prefabs/MonsterPrefabs.h"
#include "game/prefabs/ObjectivePrefabs.h"
#include "game/prefabs/PickupPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"
#include "game/prefabs/PumpkinPrefab.h"
#include "game/prefabs/WalkerPrefabs.h"
#include "game/prefabs/WorldLightPrefabs.h"
#include "game/prefabs/WorldPrefabs.h"
#include "game/render/CollectibleBlink.h"
#include "game/render/FalloffSettings.h"
#include "game/render/StoreyCulling.h"
#include "game/scenes/LevelNavigation.h"
#include "game/scenes/LevelRooms.h"
#include "game/world/FloorManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ng {

namespace {

LevelBuildStats lastBuild;

float YawOf(std::string_view facing) {
    if (facing == "east") return 90;
    if (facing == "south") return 180;
    if (facing == "west") return 270;
    return 0;
}

// The player starts looking down the longest open line from his cell, not at a wall.
float StartYaw(const LevelFile& file, const MarkerPlacement& start) {
    const LevelFloor* floor = file.Floor(start.floor);
    if (!floor) return 0;
    struct Heading {
        int dc, dr;
        float yaw;
    };
    // Yaw 0 looks along +Z, which is down the page (south); 90 along +X (east).
    constexpr Heading headings[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}};
    float best = 0;
    int longest = -1;
    for (const Heading& heading : headings) {
        int open = 0;
        for (int c = start.column + heading.dc, r = start.row + heading.dr;
             c >= 0 && r >= 0 && c < floor->columns && r < floor->rows && floor->At(c, r).kind == CellKind::Floor;
             c += heading.dc, r += heading.dr) {
            ++open;
        }
        if (open > longest) {
            longest = open;
            best = heading.yaw;
        }
    }
    return best;
}

void PlaceMarker(Scene& scene, const MarkerPlacement& marker) {
    switch (marker.marker) {
    case 'b': Prefabs::MoneyBag(scene, marker.position); break;
    case 'e': Prefabs::EyeSpot(scene, marker.position); break;
    case 'p': Prefabs::PotionSpot(scene, marker.position); break;
    case '@': break; // the player rig stands there
    default: Prefabs::Marker(scene, marker.tag, marker.position); break;
    }
}

void PlaceDoor(Scene& scene, const LevelFile& file, const DoorPlacement& door) {
    const Prefabs::DoorPlace place{door.centre, door.spansX};
    const Prefabs::DoorSize size{file.cellSize, file.wallHeight};
    switch (door.kind) {
    case CellKind::Exit: Prefabs::ExitDoor(scene, place, size); break;
    case CellKind::MonsterDoor: Prefabs::Door(scene, place, Prefabs::DoorKind::Monster, size); break;
    case CellKind::SlammingDoor: Prefabs::Door(scene, place, Prefabs::DoorKind::Slamming, size); break;
    case CellKind::DoubleDoor:
        Prefabs::Door(scene, place, Prefabs::DoorKind::Double, {file.cellSize * static_cast<float>(door.cells), file.wallHeight});
        break;
    default: Prefabs::Door(scene, place, Prefabs::DoorKind::Plain, size); break;
    }
}

// The patrol points ("node") standing on one floor: what a small walker there roams between.
std::vector<GameObject*> NodesOnFloor(const Scene& scene, const LevelFloor& floor) {
    std::vector<GameObject*> nodes;
    scene.FindGameObjectsWithTag("node", nodes);
    std::erase_if(nodes, [&](GameObject* node) { return std::fabs(node->transform().Position().y - floor.height) > 0.5f; });
    return nodes;
}

void PlaceObject(Scene& scene, const LevelFile& file, const LevelObject& object) {
    const LevelFloor* floor = file.Floor(static_cast<int>(object.GetFloat("floor").value_or(0)));
    const auto at = object.GetCellPoint("at");
    if (!floor || !at) return; // the parser refuses such objects
    const Vector3 position = file.CellCentre(*floor, at->first, at->second);
    if (object.type == "monster") {
        // Every monster of the game waits here; the set-up switches on the chosen one.
        Prefabs::Monsters(scene, position);
    } else if (object.type == "light") {
        const float range = object.GetFloat("range").value_or(8);
        GameObject* lamp =
            Prefabs::Light(scene, position + Vector3{0, file.wallHeight - 0.2f, 0}, range, object.GetFloat("intensity").value_or(1));
        // No shadows stop light at walls and floors, so each lamp is held to its own room.
        const auto cell = [](float at) { return static_cast<int>(std::floor(at + 0.5f)); };
        auto& volume = lamp->GetComponent<Light>()->volume;
        volume = LevelRooms::RoomAround(file, *floor, cell(at->first), cell(at->second));
        if (!volume) {
            Log::Warning(file.name + ": line " + std::to_string(object.line) +
                         ": the light hangs over no floor cell, so it is held to no room and lights through walls");
        }
    } else if (object.type == "portal") {
        const auto entry = object.GetCellPoint("entry").value_or(*at);
        Prefabs::Portal(scene, position, file.CellCentre(*floor, entry.first, entry.second));
    } else if (object.type == "pumpkin") {
        Prefabs::RunningPumpkin(scene, position);
    } else if (object.type == "rat") {
        Prefabs::Rat(scene, position, NodesOnFloor(scene, *floor));
    } else if (object.type == "teleport") {
        const auto gate = object.GetCellPoint("entry").value_or(*at);
        Prefabs::TeleportMirror(scene, position, YawOf(object.GetOr("facing", "north")), file.CellCentre(*floor, gate.first, gate.second));
    } else if (object.type == "meat") {
        Prefabs::MeatSpot(scene, position);
    } else if (object.type == "legend") {
        Prefabs::Marker(scene, object.GetOr("tag", "Potion0"), position + Vector3{0, 1.5f, 0});
    } else if (const auto box = FurnitureFootprint(file, object)) {
        Prefabs::Furniture(scene, object.GetOr("kind", "cupboard"), box->low, box->high, YawOf(object.GetOr("facing", "north")),
                           object.GetOr("contains", "nothing"));
    } else {
        // Anything else is from a newer format.
        Log::Trace(file.name, "line " + std::to_string(object.line) + ": no builder for \"" + object.type + "\"");
    }
}

// The rules of a run on top of the placed level: the bag objective and the taps, the
// eyes, the HUD with its sprint and eye parts, the pause, revive and video flow, the
// monster cameras and the blackouts.
// An old dark house, kept subtle: the fog and the lamps make the mood, the surfaces only
// tell wood from plaster from paper.
struct SurfaceLook {
    std::string_view part;
    Color color;
};
constexpr SurfaceLook SurfaceLooks[] = {
    {"floor", {0.36f, 0.26f, 0.17f, 1}},   // dark wooden boards
    {"ceiling", {0.66f, 0.63f, 0.57f, 1}}, // old plaster
    {"wall", {0.56f, 0.52f, 0.42f, 1}},    // faded wallpaper
    {"window", {0.10f, 0.12f, 0.16f, 1}},  // dark panes
    {"stairs", {0.42f, 0.30f, 0.19f, 1}},  // worn wooden treads
};
constexpr Color UnknownSurface = {0.5f, 0.5f, 0.5f, 1};

Material SurfaceMaterial(std::string_view part) {
    Material material;
    material.name = std::string(part);
    const auto* look = std::find_if(std::begin(SurfaceLooks), std::end(SurfaceLooks),
                                    [&](const SurfaceLook& l) { return l.part == part; });
    if (look == std::end(SurfaceLooks)) {
        Log::Warning("level geometry: no look for the part \"" + material.name + "\", drawn in grey");
        material.color = UnknownSurface;
    } else {
        material.color = look->color;
    }
    return material;
}

// One section per block of each part, over the merged lists the collider takes, so that
// physics and navigation keep every triangle and the renderer draws each part in its own
// material, leaving out and lighting each block on its own.
void AddLevelSurfaces(GameObject& object, const LevelGeometry& geometry, std::vector<Vector3> vertices,
                      std::vector<uint32_t> indices) {
    std::vector<StaticMeshSection> sections;
    uint32_t first = 0;
    for (const MeshPart& part : geometry.parts) {
        const Material material = SurfaceMaterial(part.material);
        for (const IndexRun& block : part.blocks) sections.push_back({first + block.first, block.count, material, {}});
        first += static_cast<uint32_t>(part.indices.size());
    }
    object.AddComponent<StaticMesh>()->Assign(std::move(vertices), std::move(indices), std::move(sections));
}

// The player's camera draws only the storey the player is on, and the one beyond a
// staircase within a few cells of them.
void AddStoreyCulling(Scene& scene, const LevelFile& file, const LevelGeometry& geometry) {
    GameObject* eyes = scene.FindWithTag("MainCamera");
    if (!eyes || file.floors.empty()) return;
    std::vector<const LevelFloor*> floors;
    for (const LevelFloor& floor : file.floors) floors.push_back(&floor);
    std::sort(floors.begin(), floors.end(), [](const LevelFloor* a, const LevelFloor* b) { return a->height < b->height; });
    auto* culling = eyes->AddComponent<StoreyCulling>();
    for (const LevelFloor* floor : floors) culling->storeys.push_back(LevelRooms::Storey(file, *floor));
    constexpr float StairwellReach = 3; // cells around a run from which the other storey shows
    const float s = file.cellSize;
    for (const StairRun& run : geometry.stairs) {
        const auto lower = std::find_if(floors.begin(), floors.end(), [&](const LevelFloor* f) { return f->index == run.floor; });
        if (lower == floors.end() || lower + 1 == floors.end()) continue;
        const int lastC = run.LastColumn(), lastR = run.LastRow();
        const int index = static_cast<int>(lower - floors.begin());
        const BoundingBox& bottom = culling->storeys[static_cast<size_t>(index)];
        const BoundingBox& top = culling->storeys[static_cast<size_t>(index + 1)];
        culling->stairwells.push_back(
            {{{(static_cast<float>(std::min(run.column, lastC)) - StairwellReach) * s, bottom.low.y,
               (static_cast<float>(std::min(run.row, lastR)) - StairwellReach) * s},
              {(static_cast<float>(std::max(run.column, lastC)) + 1 + StairwellReach) * s, top.high.y,
               (static_cast<float>(std::max(run.row, lastR)) + 1 + StairwellReach) * s}},
             index, index + 1});
    }
}

void BringToLife(Scene& scene) {
    Prefabs::AddObjective(scene);
    Prefabs::AddEyes(scene);
    GameObject* hud = Prefabs::Hud(scene);
    Prefabs::AddSprint(hud);
    Prefabs::AddMeat(scene, Prefabs::AddEyeHud(hud).meatButton);
    Prefabs::AddLevelHelpers(scene, hud);
    Prefabs::AddRunFlow(scene);
    Prefabs::AddEnemyCameras(scene);
    Prefabs::Blackout(scene);
    Prefabs::WireFloorManager(scene);
    scene.CreateGameObject("FalloffSettings")->AddComponent<FalloffSettings>();
    scene.CreateGameObject("CollectibleBlink")->AddComponent<CollectibleBlink>();
}

} // namespace

LevelBuildStats LevelSceneBuilder::Build(Scene& scene, const LoadedLevel& level) {
    const LevelFile& file = level.file;
    LevelBuildStats stats;

    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    level.geometry.Merge(vertices, indices);
    GameObject* geometry = Prefabs::LevelGeometry(scene, vertices, indices);
    AddLevelSurfaces(*geometry, level.geometry, std::move(vertices), std::move(indices));

    if (NavMesh* navMesh = NavMesh::TryCurrent()) {
        stats.navMesh = navMesh->Build(level.navigation, LevelNavMeshSettings());
        if (!stats.navMesh.ok) Log::Error(file.name + ": the navigation mesh failed to build: " + stats.navMesh.error);
    } else {
        Log::Warning(file.name + ": no navigation service, the level has no navigation mesh");
    }

    auto* floors = scene.CreateGameObject("FloorManager")->AddComponent<FloorManager>();
    floors->floor1 = file.floor1;
    floors->floor2 = file.floor2;
    scene.CreateGameObject("LevelLoadedCustomEvent")->AddComponent<LevelLoadedCustomEvent>();
    scene.CreateGameObject("EventsManager")->AddComponent<EventsManager>();

    for (const MarkerPlacement& marker : level.geometry.markers) {
        PlaceMarker(scene, marker);
        if (marker.marker == '@') Prefabs::PlayerRig(scene, marker.position, StartYaw(file, marker));
    }
    for (const DoorPlacement& door : level.geometry.doors) PlaceDoor(scene, file, door);
    for (const LevelObject& object : file.objects) PlaceObject(scene, file, object);
    AddStoreyCulling(scene, file, level.geometry);
    BringToLife(scene);

    stats.objects = static_cast<int>(scene.Objects().size());
    lastBuild = stats;
    return stats;
}

const LevelBuildStats& LevelSceneBuilder::LastBuild() { return lastBuild; }

} // namespace ng
