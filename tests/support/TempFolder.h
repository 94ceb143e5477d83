#pragma once
// A fresh temporary folder for one test, removed with everything in it afterwards.

#include <filesystem>

namespace ng::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace ng::test
