#pragma once
// The checks on one monster file, behind MonsterCatalog::Load.

#include "game/monsters/MonsterCatalog.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace ng::MonsterFile {

// The text in double quotes, as the log lines show names and keys.
std::string Quoted(std::string_view text);

// One warning, "monsters: <file>: "<key>": <what>; <fallback>", counted in `problems`.
void Problem(std::string_view file, std::string_view key, std::string_view what, std::string_view fallback, int& problems);

// The stand-in for a monster whose file says too little: a plain figure with Daruro's
// brain and rows, named after the choice it stands for.
MonsterRecord Plain(std::string file, Enemy enemy);

// The record a file's JSON describes, each problem reported and replaced by a safe value;
// nothing when it says no monster and its name is none (`fromFileName`). Part names are
// kept in `names`, which must outlive the record.
std::optional<MonsterRecord> Read(const nlohmann::json& root, std::string file, std::optional<Enemy> fromFileName,
                                  std::deque<std::string>& names, int& problems);

} // namespace ng::MonsterFile
