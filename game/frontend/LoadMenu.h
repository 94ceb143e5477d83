#pragma once
// The menu loader, "MenuLoader": loads the main menu in the background and shows how far
// it has got, as a bar and a percentage that only ever grow.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace ng {

class AsyncOperation;
class Image;
class Text;

class LoadMenu : public Component {
public:
    Handle<Text> label;  // "{percent}%"
    Handle<Image> image; // the bar's fill
    float lastProgress = 0;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<AsyncOperation> async;
};

// The bar's fill and its percentage ("ProgressPercent") for a load that got to `progress` (0..1).
void ShowProgress(float progress, Image* bar, Text* label);

} // namespace ng
