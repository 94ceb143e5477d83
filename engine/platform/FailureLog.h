#pragma once
// Remembers which kinds of storage failure were already logged, so a store that keeps
// failing the same way (a full disk, a folder that turned read-only) says so once instead
// of on every write.

#include <set>
#include <string>
#include <string_view>

namespace ng {

class FailureLog {
public:
    // Logs `line` as an error the first time `kind` is seen and returns true; later
    // reports of the same kind are dropped.
    bool Report(std::string_view kind, std::string_view line);

private:
    std::set<std::string, std::less<>> seen;
};

} // namespace ng
