#pragma once
// What makes one monster differ from the next, read from content/monsters (one JSON file
// per monster object): the choice it stands for, its object name and brain, its body and
// colour, where its eyes, face and cameras sit, its speeds, voice, sound sources and the
// names the menu and the store know it by. Every file is checked as it is read; each
// problem is one log line naming the file and the key, and the monster keeps a safe value
// for it (a broken body stands as a plain figure, a broken row takes Daruro's).

#include "game/core/Enums.h"
#include "game/core/GameConfig.h"
#include "game/monsters/BodyRecipe.h"

#include <nlohmann/json.hpp>

#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

// Which of the level's monster sound sources take which clip (see EnemyManager): step
// source `stepSource` takes ENE[stepClip], and call sources `firstCall..lastCall` take
// ENE2[callClip] when the monster has a call.
struct MonsterClips {
    size_t stepSource = 0;
    size_t stepClip = 0;
    std::optional<size_t> callClip;
    size_t firstCall = 0, lastCall = 0;
};

struct MonsterVoice {
    std::string group = "mmm"; // the audio group of the voice
    float interval = 6.2f;     // seconds between two plays
};

struct MonsterRecord {
    std::string file; // the data file it came from, named in log lines
    Enemy enemy = Enemy::Daruro;
    std::string objectName; // "Enemy_Witch"
    std::string brain = "daruro";
    Color colour{0.35f, 0.3f, 0.3f, 1};

    // Its body; no parts means a plain standing figure. The parts' names point into the
    // catalog's own storage and live as long as it does.
    std::vector<BodyPart> parts;
    float strideLength = 1.4f;
    bool hovers = false;
    bool seeThrough = false;
    float opacity = 1;

    // Metres from the feet, in the monster's own frame (+Z ahead).
    // "RaycastOrigin": where it looks from, and where the brains measure the catch from, so
    // it stays above the feet; only its height follows the head.
    Vector3 eyes{0, 1.7f, 0};
    Vector3 facePoint{0, 1.6f, 0.3f};   // "FaceZoomPoint": what the caught player looks at
    Vector3 enemyCamera{0, 1.7f, 0.2f}; // "EnemyCamera": the view through its eyes
    Vector3 overlayCamera{0, 1.7f, 0};  // "OverlayCamera": the attack close-up
    float viewportShift = 0;            // of its camera's viewport when two monsters share the screen

    std::array<EnemySpeed, DifficultyCount> speeds{}; // patrol and chase, Casual to Nightmare
    MonsterVoice voice;
    MonsterClips clips;
    std::string menuName;  // its content name in the level selection ("Witch", "DARURO")
    std::string storeName; // its product in the coin store; empty when never sold
    nlohmann::json sounds = nlohmann::json::object(); // sound recipes, read by the sound set-up

    // The parts as a recipe for the body builder; empty groups when it has no parts.
    BodyRecipe Body() const;
};

class MonsterCatalog {
public:
    // Reads every *.json file of `folder` (in name order, so that of two files for one
    // monster the same one wins everywhere), logging each problem. The monsters come in the
    // order of their `Enemy` values.
    static MonsterCatalog Load(const std::filesystem::path& folder);
    // content/monsters, read on first use and kept for the process.
    static const MonsterCatalog& Shipped();

    MonsterCatalog(MonsterCatalog&&) = default;
    MonsterCatalog& operator=(MonsterCatalog&&) = default;
    MonsterCatalog(const MonsterCatalog&) = delete;
    MonsterCatalog& operator=(const MonsterCatalog&) = delete;

    const std::vector<MonsterRecord>& Monsters() const { return records; }
    const MonsterRecord* Find(Enemy enemy) const;
    const MonsterRecord* FindObject(std::string_view objectName) const;
    // The speeds of a run with `enemy` chosen: its own row, or Daruro's for the choices
    // that have no monster of their own (the custom monster, the sandbox, the double).
    EnemySpeed Speed(Enemy enemy, Difficulty difficulty) const;
    // How many problems the files had (one log line each).
    int Problems() const { return problems; }

private:
    MonsterCatalog() = default;

    std::deque<std::string> names; // part names; a deque keeps them in place as it grows
    std::vector<MonsterRecord> records;
    int problems = 0;
};

} // namespace ng
