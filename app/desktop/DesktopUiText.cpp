/*
 * Goes through the frame's interface draws in order, writes the text ones and reports a failed
 * open or write through `error`.
 */
#include "desktop/DesktopUiText.h"

#include <algorithm>
#include <fstream>

namespace ng::desktop {

bool WriteUiText(const std::string& path, const RenderFrame& frame, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the interface's text to " + path;
        return false;
    }
    std::string line;
    for (const UiDraw& draw : frame.ui) {
        if (draw.kind != UiDrawKind::Text || !draw.text) continue;
        line = *draw.text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        out << line << '\n';
    }
    // Buffered bytes may fail only on reaching the file, so they are flushed before the stream is
    // tested.
    out.flush();
    if (!out) {
        error = "cannot write the interface's text to " + path;
        return false;
    }
    return true;
}

} // namespace ng::desktop
