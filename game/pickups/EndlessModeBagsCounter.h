#pragma once
// The endless run's bag count on the HUD: "Bags 7". Every bag picked up counts, the same
// bag again once it has come back. Outside endless mode it switches its object off.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

namespace ng {

class Text;

class EndlessModeBagsCounter : public Component {
public:
    Handle<Text> text; // the object's own Text when not set

    int32_t Count() const { return count; }

    void Awake() override;

private:
    void Show();

    int32_t count = 0;
    std::string term;    // "CollectedBags" in the player's language, looked up once
    std::string builder; // the line, rebuilt in place
};

} // namespace ng
