// Any bytes as a recorded run, read the way nightglass-sim --replay reads one: the start,
// then frame by frame to the end. An input whose first byte is even is taken as the
// frames after a sound start of this build, so the fuzzer spends its time on the frames
// rather than on guessing the build id; an odd one is the whole file as it stands.

#include "FuzzLog.h"
#include "app/common/RunRecord.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string& RecordingFile() {
    static std::string file;
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ng::fuzz::QuietLog();
    std::string folder = (std::filesystem::temp_directory_path() / "nightglass-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    RecordingFile() = (std::filesystem::path(folder) / "run.ngr").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = RecordingFile();
    const bool whole = size > 0 && (data[0] & 1);
    if (!whole) {
        uintmax_t startBytes = 0;
        {
            ng::RunStart start;
            start.buildId = ng::BuildId();
            ng::RunRecordWriter writer;
            if (!writer.Open(path, start)) std::abort();
            startBytes = std::filesystem::file_size(path); // the writer puts its start on disk at once
        }
        std::filesystem::resize_file(path, startBytes); // without the end the writer closed with
        std::ofstream(path, std::ios::binary | std::ios::app).write(reinterpret_cast<const char*>(data) + (size ? 1 : 0),
                                                                    static_cast<std::streamsize>(size ? size - 1 : 0));
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    ng::RunRecordReader reader;
    if (!reader.Open(path, error)) return 0;
    ng::RecordedFrame frame;
    while (reader.Next(frame, error) == ng::RecordRead::Frame) {
    }
    return 0;
}
