#pragma once
// The line of transient feedback on the HUD ("YouHaveEnough" and the like). Every
// message shows at once; the label clears a while after the last one.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Text;
class GameObject;

class FeedbackLabel : public Component {
public:
    Handle<Text> textField;
    Handle<GameObject> background;
    float showSeconds = 3;

    void Awake() override;
    void Show(std::string_view message);

private:
    Routine HideLater();
    void Hide();

    RoutineHandle hideRoutine;
};

} // namespace ng
