#pragma once
// Shows a text that holds line breaks one line per label, so that each line keeps a row
// of its own that other widgets can line up with (the results put the level's name
// beside "Location:"). The source label stays hidden; its lines follow it whenever it
// changes. Lines past the labels go to the last one, which shows them under each other:
// a longer text loses nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace ng {

class Text;

class MultiLineText : public Component {
public:
    Handle<Text> source;
    std::vector<Handle<Text>> lines; // top to bottom

    void LateUpdate() override;

private:
    std::string shown;
    bool split = false;
};

} // namespace ng
