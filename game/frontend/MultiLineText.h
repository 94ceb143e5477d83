#pragma once
// Shows a text that holds line breaks as one label per line, since a label draws a single
// line. The source label stays hidden; its lines follow it whenever it changes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace ng {

class Text;

class MultiLineText : public Component {
public:
    Handle<Text> source;
    std::vector<Handle<Text>> lines; // top to bottom; lines beyond them are not shown

    void LateUpdate() override;

private:
    std::string shown;
    bool split = false;
};

} // namespace ng
