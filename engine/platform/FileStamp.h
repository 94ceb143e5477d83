#pragma once
// The UTC time as it goes into the names of files and keys kept aside for inspection
// ("20270105T100000Z"): sortable, and free of characters file systems dislike. Always
// the real time, whatever the game clock says, since it records when it happened.

#include <string>

namespace ng {

std::string UtcFileStamp();

} // namespace ng
