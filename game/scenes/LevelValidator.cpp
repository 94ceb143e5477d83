/*
 * Tests a built level against the needs of the game's rules and gathers the shortfalls as lines of
 * text in a LevelReport. Check hands its arguments to a Checker, whose Run settles the player's
 * start on the navigation mesh first, because Reachable measures paths from it. The passes over
 * markers, doors and objects then test spots and fill the tallies, which Counts compares with the
 * minimums afterwards, and Stairwells looks at the plans alone. A problem never ends the run, so
 * one check can report many.
 */
#include "game/scenes/LevelValidator.h"

#include "engine/navigation/NavMesh.h"
#include "game/core/Enums.h"
#include "game/core/GameConfig.h"

#include <algorithm>
#include <array>

namespace ng {

namespace {

constexpr float OnMeshDistance = 0.75f;  // how far a spot may sit from the mesh (furniture edges, bags by walls)
constexpr float ReachTolerance = 0.75f;
constexpr float MirrorClearance = 1.0f; // metres from a mirror's foot to any gate: its glass reaches 0.5 m out

// Goes by height, not by the plan's index: with floor1 at 3 and floor2 at 6, a height of 2.9 gives
// 0, 3 gives 1 and 6 gives 2. The result stays within 0 to 2, as the report's three-element arrays
// need.
int FloorOf(const LevelFile& level, float height) {
    if (height < level.floor1) return 0;
    if (height < level.floor2) return 1;
    return 2;
}

// The casts drop the fraction, so a spot at column 4.5 is reported as column 4.
std::string Where(int floor, float column, float row) {
    return "floor " + std::to_string(floor) + " at " + std::to_string(static_cast<int>(column)) + "," +
           std::to_string(static_cast<int>(row));
}

// The most bags the rule tables ever keep active on each floor of this level.
std::array<int, 3> LargestBagCounts(std::string_view levelName) {
    // Zero means no demand, so a level name that Parse does not know asks for no bags instead of
    // failing the check.
    std::array<int, 3> largest{0, 0, 0};
    const auto level = Parse<Level>(levelName);
    if (!level) return largest;
    for (int d = 0; d < DifficultyCount; ++d) {
        if (const auto counts = GameConfig::GetBagsToActivate(*level, static_cast<Difficulty>(d))) {
            // The maximum is taken floor by floor, so the result may match no single difficulty:
            // counts of 3, 2, 0 and 1, 4, 2 give 3, 4, 2.
            for (size_t f = 0; f < 3; ++f) largest[f] = std::max(largest[f], (*counts)[f]);
        }
    }
    return largest;
}

// Serves a single run: Run moves the report out at its end, and the tallies are never reset.
class Checker {
public:
    Checker(const LevelFile& l, const LevelGeometry& g, const NavMesh& n) : level(l), geometry(g), mesh(n) {}

    LevelReport Run() {
        const auto start = std::find_if(geometry.markers.begin(), geometry.markers.end(),
                                        [](const MarkerPlacement& m) { return m.marker == '@'; });
        if (start == geometry.markers.end()) {
            report.problems.push_back("the level has no player start ('@')");
        } else if (const auto placed = mesh.SamplePosition(start->position, OnMeshDistance)) {
            // Keeps the point found on the mesh, not the marker's own position, so that path
            // queries start from the mesh.
            origin = placed->position;
            haveOrigin = true;
        } else {
            // Without an origin the later spots are still tested for lying on the mesh; only the
            // path test is left out.
            report.problems.push_back("the player start (" + Where(start->floor, start->column, start->row) + ") is off the navigation mesh");
        }
        for (const MarkerPlacement& marker : geometry.markers) {
            // The tallies use the floor found from the height, so that they line up with the three
            // floors of the bag rules; the marker's own floor only serves the message.
            const int floor = FloorOf(level, marker.position.y);
            if (marker.marker == 'b') ++report.bagSpots[floor];
            if (marker.marker == 'e') ++report.eyeSpots[floor];
            if (marker.marker == 'p') ++report.potionSpots;
            // The start has been sampled above and is the origin itself, so it is not tested
            // again.
            if (marker.marker != '@') Reachable(marker.tag, marker.position, marker.floor, marker.column, marker.row);
        }
        for (const DoorPlacement& door : geometry.doors) {
            if (door.kind == CellKind::Exit) Reachable("the exit", door.centre, door.floor, door.column, door.row);
        }
        for (const LevelObject& object : level.objects) {
            // A teleport is handled here and then dropped by the next line, so it never counts as
            // a portal.
            if (object.type == "teleport") MirrorGate(object);
            if (object.type != "portal") continue;
            // Counted before its entry is looked at, so a portal without one raises its own
            // problem but not a second one about too few portals.
            ++report.portals;
            const auto entry = object.GetCellPoint("entry");
            const LevelFloor* floor = level.Floor(static_cast<int>(object.GetFloat("floor").value_or(0)));
            if (!entry) {
                report.problems.push_back("line " + std::to_string(object.line) + ": a portal needs entry=<column>,<row>");
            } else if (floor) {
                Reachable("portal entry", level.CellCentre(*floor, entry->first, entry->second), floor->index, entry->first, entry->second);
            }
        }
        Counts();
        Stairwells();
        // The report is a member, so without the move it would be copied with all its strings.
        return std::move(report);
    }

private:
    // The player lands on a mirror's gate: it must stand where he can walk away from it.
    void MirrorGate(const LevelObject& mirror) {
        const LevelFloor* floor = level.Floor(static_cast<int>(mirror.GetFloat("floor").value_or(0)));
        const auto gate = mirror.GetCellPoint("entry");
        if (!gate) {
            report.problems.push_back("line " + std::to_string(mirror.line) + ": a teleport needs entry=<column>,<row> (its gate)");
        } else if (floor) {
            const Vector3 landing = level.CellCentre(*floor, gate->first, gate->second);
            Reachable("mirror gate", landing, floor->index, gate->first, gate->second);
            // Landing in a mirror's glass would throw him on at once, maybe back and forth.
            for (const LevelObject& other : level.objects) {
                const LevelFloor* otherFloor = level.Floor(static_cast<int>(other.GetFloat("floor").value_or(0)));
                const auto at = other.GetCellPoint("at");
                if (other.type != "teleport" || !otherFloor || !at) continue;
                if (Vector3::Distance(landing, level.CellCentre(*otherFloor, at->first, at->second)) < MirrorClearance) {
                    report.problems.push_back("line " + std::to_string(mirror.line) + ": the mirror gate (" +
                                              Where(floor->index, gate->first, gate->second) + ") is closer than " +
                                              std::to_string(MirrorClearance).substr(0, 3) + " m to the mirror of line " +
                                              std::to_string(other.line));
                }
            }
        }
    }

    // Adds at most one problem per spot: either it has no mesh within OnMeshDistance, or it has
    // but no path leads there from the start. The spot is counted before the tests, so
    // checkedSpots includes the failed ones.
    void Reachable(const std::string& what, Vector3 position, int floor, float column, float row) {
        ++report.checkedSpots;
        const auto placed = mesh.SamplePosition(position, OnMeshDistance);
        if (!placed) {
            report.problems.push_back(what + " (" + Where(floor, column, row) + ") is off the navigation mesh");
        } else if (haveOrigin && !mesh.IsReachable(origin, placed->position, ReachTolerance)) {
            report.problems.push_back(what + " (" + Where(floor, column, row) + ") cannot be reached from the player start");
        }
    }

    void Counts() {
        const std::array<int, 3> needed = LargestBagCounts(level.name);
        for (int f = 0; f < 3; ++f) {
            if (report.bagSpots[f] < needed[static_cast<size_t>(f)]) {
                report.problems.push_back("floor " + std::to_string(f) + " has " + std::to_string(report.bagSpots[f]) +
                                          " bag spots; the rules keep up to " + std::to_string(needed[static_cast<size_t>(f)]) + " there");
            }
        }
        for (int f = 0; f < 3; ++f) {
            // Eyes are asked for only where some plan's height falls in the floor's band, so a
            // level of one storey is not blamed for the other two. Plans in the same band share
            // one tally.
            const bool floorExists = std::any_of(level.floors.begin(), level.floors.end(),
                                                 [&](const LevelFloor& fl) { return FloorOf(level, fl.height) == f; });
            if (floorExists && report.eyeSpots[f] < LevelValidator::MinimumEyesPerFloor) {
                report.problems.push_back("floor " + std::to_string(f) + " has " + std::to_string(report.eyeSpots[f]) +
                                          " eye spots; at least " + std::to_string(LevelValidator::MinimumEyesPerFloor) + " are needed");
            }
        }
        if (report.potionSpots < LevelValidator::MinimumPotions) {
            report.problems.push_back("the level has " + std::to_string(report.potionSpots) + " potion spots; at least " +
                                      std::to_string(LevelValidator::MinimumPotions) + " are needed");
        }
        if (report.portals < LevelValidator::MinimumPortals) {
            report.problems.push_back("the level has " + std::to_string(report.portals) + " portals; at least " +
                                      std::to_string(LevelValidator::MinimumPortals) + " are needed");
        }
    }

    void Stairwells() {
        for (const StairRun& run : geometry.stairs) {
            const LevelFloor* above = nullptr;
            for (const LevelFloor& f : level.floors) {
                // Picks the nearest higher index, whatever the order of the list: with plans 0, 1
                // and 3, stairs on 1 lead to 3.
                if (f.index > run.floor && (!above || f.index < above->index)) above = &f;
            }
            if (!above) {
                report.problems.push_back("stairs on " + Where(run.floor, run.column, run.row) + " lead to no floor above");
                continue;
            }
            // Columns grow to the east and rows to the south, so north and west step by -1.
            const int dc = run.direction == Direction::East ? 1 : run.direction == Direction::West ? -1 : 0;
            const int dr = run.direction == Direction::South ? 1 : run.direction == Direction::North ? -1 : 0;
            for (int i = 0; i < run.length; ++i) {
                const int c = run.column + dc * i, r = run.row + dr * i;
                // Every cell over the run must be a hole in the plan above, or the climber would
                // meet a floor. Cells outside that plan have nothing to close them and pass.
                if (above->Inside(c, r) && above->At(c, r).kind != CellKind::Void) {
                    report.problems.push_back("the stairwell over the stairs is closed at " + Where(above->index, c, r));
                }
            }
            // The landing is the first cell past the run: one that starts at column 4 and goes
            // east for 3 cells covers 4, 5 and 6 and lands on 7.
            const int lc = run.column + dc * run.length, lr = run.row + dr * run.length;
            // Inside comes first because it guards the At calls after it. Other kinds, doors among
            // them, pass as a landing.
            if (!above->Inside(lc, lr) || above->At(lc, lr).kind == CellKind::Void || above->At(lc, lr).kind == CellKind::Wall ||
                above->At(lc, lr).kind == CellKind::Window) {
                report.problems.push_back("the stairs from " + Where(run.floor, run.column, run.row) + " have no landing at " +
                                          Where(above->index, lc, lr));
            }
        }
    }

    const LevelFile& level;
    const LevelGeometry& geometry;
    const NavMesh& mesh;
    LevelReport report;
    Vector3 origin;
    // Until this is true, origin holds no usable point and Reachable must not measure from it.
    bool haveOrigin = false;
};

} // namespace

LevelReport LevelValidator::Check(const LevelFile& level, const LevelGeometry& geometry, const NavMesh& navMesh) {
    return Checker(level, geometry, navMesh).Run();
}

} // namespace ng
