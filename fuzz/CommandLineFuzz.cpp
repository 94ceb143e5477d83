// Any bytes as a command line, the arguments split at zero bytes: parsed by the simulator
// and by the desktop game, as their main() would.

#include "FuzzLog.h"
#include "desktop/DesktopOptions.h"
#include "sim/SimOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ng::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    std::string error;
    (void)ng::sim::ParseSimOptions(args, error);
    error.clear();
    (void)ng::desktop::ParseDesktopOptions(args, error);
    return 0;
}
