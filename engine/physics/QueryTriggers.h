#pragma once

namespace ng {

// Whether a scene query sees trigger volumes. Sight and aim rays usually must not: a door's
// sensor volume is not a wall.
enum class QueryTriggers { Ignore, Collide };

} // namespace ng
