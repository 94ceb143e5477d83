/*
 * Reads a folder of monster files into records and answers lookups by choice, by object name and
 * by speed. Load takes each listed file through the same gates (regular, small enough, parsed, no
 * duplicate), leaves the keys to MonsterFile, and sorts what remains. A bad file costs a log line
 * and a count in problems, not the load. Shipped holds the one catalog built from the game's
 * content; the finds return pointers into a catalog's records, or null.
 */
#include "game/monsters/MonsterCatalog.h"

#include "engine/core/Log.h"
#include "engine/audio/synth/SoundRecipeLimits.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/JsonDocument.h"
#include "game/core/EnumNames.h"
#include "game/monsters/MonsterFileReader.h"

#include <algorithm>

namespace ng {

namespace {

constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

} // namespace

BodyRecipe MonsterRecord::Body() const {
    // Only the first group is filled. The copied parts still have names that point into the
    // catalog, so the recipe must not outlive it.
    BodyRecipe recipe;
    recipe.groups[0] = parts;
    recipe.strideLength = strideLength;
    recipe.hovers = hovers;
    recipe.seeThrough = seeThrough;
    recipe.opacity = opacity;
    return recipe;
}

MonsterCatalog MonsterCatalog::Load(const std::filesystem::path& folder) {
    MonsterCatalog catalog;
    const ContentListing listing = ContentFolder::List(folder, ".json");
    for (const auto& [path, why] : listing.skipped) {
        MonsterFile::Problem(path.filename().string(), {}, "not a regular file (" + why + ")", "skipped", catalog.problems);
    }
    if (!listing.error.empty()) {
        // Counted by hand, since Problem names a file and here there is none.
        ++catalog.problems;
        Log::Error("monsters: cannot list " + folder.string() + " (" + listing.error + "); no monster has data of its own");
    }
    const std::vector<std::filesystem::path>& files = listing.files;

    for (const std::filesystem::path& path : files) {
        const std::string file = path.filename().string();
        const auto problem = [&](std::string_view key, std::string_view what, std::string_view fallback) {
            MonsterFile::Problem(file, key, what, fallback, catalog.problems);
        };
        const std::optional<Enemy> fromFileName = Parse<Enemy>(path.stem().string());
        std::error_code status;
        // The error-code forms do not throw; a file gone since the listing comes out as not
        // regular.
        if (!std::filesystem::is_regular_file(path, status)) {
            problem({}, "not a regular file", "skipped");
            continue;
        }
        const std::uintmax_t bytes = std::filesystem::file_size(path, status);
        if (status || bytes > MaxFileBytes) {
            problem({}, "larger than " + std::to_string(MaxFileBytes / 1024) + " KiB or unreadable", "skipped");
            continue;
        }
        // Nested past the limit, the copy of its "sounds" into the record would overflow the stack.
        std::string unread;
        // A failed read becomes a discarded value, so one test below covers a file that is
        // unreadable, broken or too deep, and unread carries the reason into the log.
        const nlohmann::json root =
            ReadJsonFile(path, MaxFileBytes, SoundRecipeLimits::MaxNesting, unread).value_or(nlohmann::json::value_t::discarded);
        std::optional<MonsterRecord> record;
        if (root.is_discarded()) {
            if (fromFileName) {
                problem({}, unread, "it stands as a plain figure with Daruro's rows");
                record = MonsterFile::Plain(file, *fromFileName);
            } else {
                problem({}, unread + ", and its name is no monster", "skipped");
            }
        } else {
            record = MonsterFile::Read(root, file, fromFileName, catalog.names, catalog.problems);
        }
        if (!record) continue;
        // Asked before the record goes in, so the file read first keeps the monster and same still
        // points into an unmoved vector.
        if (const MonsterRecord* same = catalog.Find(record->enemy)) {
            problem("enemy", MonsterFile::Quoted(ToString(record->enemy)) + " already comes from " + same->file, "skipped");
            continue;
        }
        if (const MonsterRecord* same = catalog.FindObject(record->objectName)) {
            problem("object", MonsterFile::Quoted(record->objectName) + " already comes from " + same->file, "skipped");
            continue;
        }
        // Moving the record leaves its part names valid, as their text sits in catalog.names.
        catalog.records.push_back(std::move(*record));
    }
    // In the order of the choices, whatever the files are called.
    std::sort(catalog.records.begin(), catalog.records.end(),
              [](const MonsterRecord& a, const MonsterRecord& b) { return a.enemy < b.enemy; });
    return catalog;
}

const MonsterCatalog& MonsterCatalog::Shipped() {
    // The static is built once, even with several threads calling first, so the summary is logged
    // once.
    static const MonsterCatalog shipped = [] {
        MonsterCatalog catalog = Load(ContentFolder::Get() / "monsters");
        Log::Info("monsters: " + std::to_string(catalog.records.size()) + " monsters read, " + std::to_string(catalog.problems) +
                  " problems");
        return catalog;
    }();
    return shipped;
}

const MonsterRecord* MonsterCatalog::Find(Enemy enemy) const {
    const auto found = std::find_if(records.begin(), records.end(), [enemy](const MonsterRecord& r) { return r.enemy == enemy; });
    return found == records.end() ? nullptr : &*found;
}

const MonsterRecord* MonsterCatalog::FindObject(std::string_view objectName) const {
    const auto found = std::find_if(records.begin(), records.end(), [&](const MonsterRecord& r) { return r.objectName == objectName; });
    return found == records.end() ? nullptr : &*found;
}

EnemySpeed MonsterCatalog::Speed(Enemy enemy, Difficulty difficulty) const {
    const auto index = static_cast<int32_t>(difficulty);
    // A difficulty outside the rows gets an empty speed instead of reading past the array.
    if (index < 0 || index >= DifficultyCount) return {};
    const MonsterRecord* record = Find(enemy);
    // Three steps down: the monster's own row, then Daruro's row from the files, and, when no file
    // gave a Daruro, the row built into GameConfig.
    if (!record) record = Find(Enemy::Daruro);
    if (record) return record->speeds[static_cast<size_t>(index)];
    return GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Daruro, difficulty).value_or(EnemySpeed{});
}

} // namespace ng
