#pragma once
// The coin balance in the menu, rewritten whenever it changes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Text;

class MenuTotalCoinsLabel : public Component {
public:
    Handle<Text> label; // the own object's text when not set

    void Awake() override;
    void Start() override;

private:
    void Show(int balance);
};

} // namespace ng
