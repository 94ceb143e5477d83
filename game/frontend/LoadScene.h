#pragma once
// Loads the scene named in the scene's set-up when its button is pressed.

#include "engine/core/Component.h"

#include <string>

namespace ng {

class LoadScene : public Component {
public:
    std::string sceneName;

    void Load();
};

} // namespace ng
