#pragma once
// The credits: the game's title, then who made it and what it is built with.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace ng {

class Text;

class Credits : public Component {
public:
    Handle<Text> text; // none: the text on this object

    void Start() override;
    // "GameTitle", a line break, then the credits' own text.
    static std::string Content();
};

} // namespace ng
