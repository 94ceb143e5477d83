#pragma once
// --ui-text FILE: every text a frame showed, one per line in drawing order, so a test can
// check a screen's words (and that no term key reached it) without reading pixels. A
// text of several lines is written on one line, its line breaks as spaces.

#include "engine/render/RenderFrame.h"

#include <string>

namespace ng::desktop {

// False (with the reason in `error`) when the file cannot be written.
bool WriteUiText(const std::string& path, const RenderFrame& frame, std::string& error);

} // namespace ng::desktop
