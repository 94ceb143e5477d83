#pragma once
// Shows the application's version.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Text;

class ApplicationVersioon : public Component {
public:
    Handle<Text> text; // none: the text on this object

    void Start() override;
};

} // namespace ng
