#pragma once
// The Recast build context: keeps the first error Recast reports so a failed build can
// say why, and nothing else (the build times itself as a whole).

#include <Recast.h>

#include <string>

namespace ng::detour {

class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    const std::string& FirstError() const { return firstError; }

protected:
    void doLog(rcLogCategory category, const char* message, int length) override;

private:
    std::string firstError;
};

} // namespace ng::detour
