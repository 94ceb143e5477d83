/*
 * On the key press, looks for the first index without a file, requests the capture under that name
 * and moves the index on.
 */
#include "game/frontend/AdHocScreenshots.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/ScreenCapture.h"

#include <string>
#include <system_error>

namespace ng {

std::filesystem::path AdHocScreenshots::NextFile() {
    const std::filesystem::path folder = DataFolder::Get();
    for (;;) {
        std::filesystem::path file = folder / ("room_" + std::to_string(screenshotIndex) + ".png");
        std::error_code ignored;
        // A failed query counts as "not there", so the search ends with this name instead of
        // looping on.
        if (!std::filesystem::exists(file, ignored)) return file;
        ++screenshotIndex;
    }
}

void AdHocScreenshots::TakeScreenshot() {
    const std::filesystem::path file = NextFile();
    Log::Info("screenshot: " + file.string() + " at " + std::to_string(Scale) + " times the screen");
    ScreenCapture::Request(file, Scale);
    // Moved on at once, so the next shot gets another name even if this file is not on disk yet.
    ++screenshotIndex;
}

void AdHocScreenshots::Update() {
    if (Input::GetKeyDown(Key)) TakeScreenshot();
}

} // namespace ng
