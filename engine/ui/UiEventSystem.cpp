/*
 * Turns one walk over the shown canvases into flat lists of hit rects, controls and layers, then
 * sends the mouse, the fingers and the keys through them. Step rebuilds the lists by way of
 * BeginLayer, Enter and Leave, picks the menu's layer, spends presses held over a change of
 * screen, and only then lets pointers and menu keys act. The lists hold raw pointers and serve
 * until the next Step; what has to last longer (pressed, hovered, selected and remembered
 * controls) is kept in handles.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {

// Head of a chain: each system keeps the one it replaced in previous, so systems destroyed in the
// reverse order of their making hand the place back.
UiEventSystem* currentSystem = nullptr;

bool Enabled(const Component* component) { return component && !component->IsDestroyed() && component->enabled(); }

// The right and bottom edges are outside, so widgets side by side never both claim a point: with x
// 10 and width 20, 10 hits and 30 does not.
bool Contains(const ScreenRect& rect, UiPoint point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

UiPoint Centre(const ScreenRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

// Screen pixels run down the screen, so "up" is towards smaller y.
UiPoint Towards(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, -1};
    case MoveDirection::Down: return {0, 1};
    }
    return {0, 0};
}

constexpr KeyCode SubmitKeys[] = {KeyCode::Return, KeyCode::Space, KeyCode::JoystickA};

struct DirectionKeys {
    MoveDirection direction;
    KeyCode arrow, pad, letter;
};
// DirectionPressed takes the first row that matches, so with Left and Up pressed in one frame Left
// wins.
constexpr DirectionKeys MoveKeys[] = {{MoveDirection::Left, KeyCode::LeftArrow, KeyCode::JoystickDpadLeft, KeyCode::A},
                                      {MoveDirection::Right, KeyCode::RightArrow, KeyCode::JoystickDpadRight, KeyCode::D},
                                      {MoveDirection::Up, KeyCode::UpArrow, KeyCode::JoystickDpadUp, KeyCode::W},
                                      {MoveDirection::Down, KeyCode::DownArrow, KeyCode::JoystickDpadDown, KeyCode::S}};

} // namespace

// Starting with the active scene as the one seen keeps the first Step from treating it as a scene
// change.
UiEventSystem::UiEventSystem(Engine& engine_) : engine(engine_), sceneSeen(&engine_.ActiveScene()) {
    previous = currentSystem;
    currentSystem = this;
    targets.reserve(64);
    controls.reserve(32);
    layers.reserve(16);
    engine.AddSystem(FramePhase::Input, this);
}

UiEventSystem::~UiEventSystem() {
    engine.RemoveSystem(this);
    if (currentSystem == this) currentSystem = previous;
}

UiEventSystem* UiEventSystem::TryCurrent() { return currentSystem; }

bool UiEventSystem::IsPointerOverUi(int pointerId) {
    UiEventSystem* system = currentSystem;
    if (!system) return false;
    if (pointerId == MousePointer) return system->mouse.overUi;
    const Pointer* finger = system->Finger(pointerId);
    return finger && finger->down && finger->overUi;
}

// ---- the interface as it stands this frame

void UiEventSystem::BeginLayer(const Canvas& canvas) {
    // Runs before the layer's widgets are entered, so Enter can use the last index as their layer.
    // Layers arrive in drawing order, so the last modal one to write topModal is the top-most.
    layers.push_back(&canvas);
    if (canvas.modal) topModal = static_cast<int>(layers.size()) - 1;
}

void UiEventSystem::Enter(const GameObject& widget, const ScreenRect& rect) {
    // Noted on the way in, ahead of the children: HitAt searches from the back, so a child's image
    // is hit before its parent's.
    if (const Image* image = widget.GetComponent<Image>(); Enabled(image) && image->raycastTarget) targets.push_back({&widget, rect});
    if (Selectable* control = widget.GetComponent<Selectable>(); Enabled(control)) {
        controls.push_back({control, rect, static_cast<int>(layers.size()) - 1});
    }
}

void UiEventSystem::Leave(const GameObject& widget, const ScreenRect& rect) {
    // A text draws over its children, so it is hit before them.
    if (const Text* text = widget.GetComponent<Text>(); text && text->raycastTarget && text->IsShown()) targets.push_back({&widget, rect});
}

UiPoint UiEventSystem::ToUi(Vector2 screenPoint) const {
    // Input counts y from the bottom, the interface from the top: on a screen 1080 high, y 1000
    // becomes 80.
    return {screenPoint.x, static_cast<float>(Application::ScreenHeight()) - screenPoint.y};
}

const UiEventSystem::Target* UiEventSystem::HitAt(UiPoint point) const {
    // Last drawn, first hit.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (Contains(it->rect, point)) return &*it;
    }
    return nullptr;
}

Selectable* UiEventSystem::ControlOf(const Target* hit) const {
    if (!hit) return nullptr;
    // The nearest control ends the search even when it is not interactable, so a press on a greyed
    // control never falls through to a larger one around it.
    for (const GameObject* at = hit->widget; at; at = at->Parent()) {
        if (Selectable* control = at->GetComponent<Selectable>(); control && !control->IsDestroyed()) {
            return control->IsInteractable() ? control : nullptr;
        }
    }
    return nullptr;
}

bool UiEventSystem::IsOverUi(Vector2 screenPoint) const { return HitAt(ToUi(screenPoint)) != nullptr; }

// ---- pointers

void UiEventSystem::Press(Pointer& pointer, UiPoint point) {
    // The pointer counts as down even when it hits no control, so it is followed until its
    // release; pressed is then an empty handle.
    pointer.down = true;
    pointer.spent = false;
    Selectable* control = ControlOf(HitAt(point));
    pointer.pressed = Handle<Selectable>(control);
    if (!control) return;
    control->pointerDown = true;
    // A control outside the menu, such as one on a canvas that is not modal, is pressed without
    // taking the selection.
    if (OnMenu(control)) SetSelected(control);
    // The control's own rect is worked out here, since the widget that was hit may be a child of
    // it with another rect.
    control->OnPointerPress(point, ScreenRectOf(control->gameObject(), Application::ScreenWidth(), Application::ScreenHeight()));
}

void UiEventSystem::Drag(Pointer& pointer, UiPoint point) {
    // Goes to the control that took the press, wherever the point is now, so a drag carries on
    // outside its rect.
    if (Selectable* control = pointer.pressed.Get()) {
        control->OnPointerDrag(point, ScreenRectOf(control->gameObject(), Application::ScreenWidth(), Application::ScreenHeight()));
    }
}

// Forgets the press but leaves the pointer down, unlike Lift: NoticeChanges marks it spent, and it
// stays in use until the real release.
void UiEventSystem::Cancel(Pointer& pointer) {
    if (Selectable* control = pointer.pressed.Get()) control->pointerDown = false;
    pointer.pressed.Reset();
}

void UiEventSystem::Lift(Pointer& pointer, UiPoint point, bool click) {
    pointer.down = false;
    pointer.spent = false;
    Selectable* control = pointer.pressed.Get();
    // Cleared before the click is delivered, so the handler runs with the press already over.
    pointer.pressed.Reset();
    if (!control) return;
    control->pointerDown = false;
    // The hit is looked up again at the release point: sliding off and back still clicks, while a
    // control that stopped being interactable during the press comes back as null and does not.
    if (click && ControlOf(HitAt(point)) == control) control->OnPointerClick();
}

void UiEventSystem::StepMouse() {
    const bool free = InputSystem::TryCurrent() && !Input::IsCursorLocked();
    const UiPoint point = ToUi(Input::mousePosition());
    const bool moved = point.x != mouseSeen.x || point.y != mouseSeen.y;
    // Kept up to date while the cursor is locked too, so travel from that time is not taken for a
    // move once it is free.
    mouseSeen = point;
    // A locked cursor hits nothing, which also clears overUi and the hovered control below.
    const Target* hit = free ? HitAt(point) : nullptr;
    mouse.overUi = hit != nullptr;

    Selectable* over = ControlOf(hit);
    if (Selectable* before = hovered.Get(); before != over) {
        if (before) before->pointerInside = false;
        if (over) over->pointerInside = true;
        hovered = Handle<Selectable>(over);
    }
    // Moving onto a control of the menu selects it; a pointer resting where a new window
    // came up leaves the window's own choice alone.
    if (free && moved && over && OnMenu(over)) SetSelected(over);
    if (!free) {
        // A cursor locked mid-press lets go without a click.
        if (mouse.down) Lift(mouse, point, false);
        return;
    }
    // Reads the button's state, not its release event, so the wait also ends if the release itself
    // went unseen.
    if (mouse.spent) {
        if (!Input::GetMouseButton(0)) Lift(mouse, point, false);
        return;
    }
    // Down and up in one frame is a whole click.
    if (Input::GetMouseButtonDown(0)) Press(mouse, point);
    // Comes after Press, so the control gets its first drag in the frame of the press, at the same
    // point.
    if (mouse.down && Input::GetMouseButton(0)) Drag(mouse, point);
    if (mouse.down && Input::GetMouseButtonUp(0)) Lift(mouse, point, true);
}

UiEventSystem::Pointer* UiEventSystem::Finger(int fingerId) {
    for (Pointer& finger : fingers) {
        // A freed slot keeps its old id, so only slots in use may match.
        if (finger.down && finger.id == fingerId) return &finger;
    }
    return nullptr;
}

void UiEventSystem::StepTouches() {
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        const UiPoint point = ToUi(touch.position);
        Pointer* finger = Finger(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            if (finger) Lift(*finger, point, false); // a finger id reused without its end
            finger = Finger(touch.fingerId);
            if (!finger) {
                const auto freeSlot = std::find_if(fingers.begin(), fingers.end(), [](const Pointer& p) { return !p.down; });
                // With each slot taken the touch is dropped; its later phases find no slot and are
                // skipped below.
                if (freeSlot == fingers.end()) continue;
                finger = &*freeSlot;
                finger->id = touch.fingerId;
            }
            finger->overUi = HitAt(point) != nullptr;
            Press(*finger, point);
            continue;
        }
        // A touch whose beginning was not taken here is ignored to its end.
        if (!finger) continue;
        finger->overUi = HitAt(point) != nullptr;
        // A spent finger still reports whether it is over the interface, but only its end or
        // cancel does anything: it frees the slot.
        if (finger->spent) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) Lift(*finger, point, false);
            continue;
        }
        switch (touch.phase) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Drag(*finger, point); break;
        case TouchPhase::Ended: Lift(*finger, point, true); break;
        case TouchPhase::Canceled: Lift(*finger, point, false); break;
        case TouchPhase::Began: break;
        }
    }
}

// ---- keys and gamepad

void UiEventSystem::SetSelected(Selectable* control) {
    // The flags and the handle change together, so the control that loses the selection is always
    // told. Null clears the selection.
    if (Selectable* before = selected.Get(); before != control) {
        if (before) before->selected = false;
        if (control) control->selected = true;
        selected = Handle<Selectable>(control);
    }
    // Noted at once: a window that opens next may take the selection before the change is seen.
    if (OnMenu(control)) Remember(menuSeen, control);
}

// Tested afresh on each call: the list is made once per Step, and a handler run since then may
// have destroyed or disabled a control in it.
bool UiEventSystem::IsCandidate(const Control& entry, int layer) const {
    return entry.layer == layer && !entry.control->IsDestroyed() && entry.control->IsInteractable();
}

// A modal window with nothing usable is passed over, so this can lie below topModal: with usable
// buttons on modal layer 1 and none on modal layer 2, topModal is 2 and the result 1. With no
// modal layer the loop never runs.
int UiEventSystem::MenuLayer() const {
    for (int layer = topModal; layer >= 0; --layer) {
        if (!layers[static_cast<size_t>(layer)]->modal) continue;
        for (const Control& entry : controls) {
            if (IsCandidate(entry, layer)) return layer;
        }
    }
    return -1;
}

Selectable* UiEventSystem::FirstOn(int layer) const {
    // Reading order: the highest, then the leftmost.
    const Control* first = nullptr;
    for (const Control& entry : controls) {
        if (!IsCandidate(entry, layer)) continue;
        // Rows must match exactly in y to be compared by x: of (200, 50), (40, 50) and (0, 51),
        // the second is first. On a full tie the one listed earlier stays.
        if (!first || entry.rect.y < first->rect.y || (entry.rect.y == first->rect.y && entry.rect.x < first->rect.x)) first = &entry;
    }
    return first ? first->control : nullptr;
}

Selectable* UiEventSystem::Neighbour(int layer, const Selectable& from, MoveDirection direction) const {
    const auto own = std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.control == &from; });
    // A control the walk did not list has no rect to start from.
    if (own == controls.end()) return nullptr;
    const UiPoint origin = Centre(own->rect), towards = Towards(direction);
    // The best lies far along the direction and close: along / distance squared.
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const Control& entry : controls) {
        if (entry.control == &from || !IsCandidate(entry, layer)) continue;
        const UiPoint at = Centre(entry.rect);
        const float dx = at.x - origin.x, dy = at.y - origin.y;
        const float along = dx * towards.x + dy * towards.y;
        // Drops what lies behind or exactly level with the start. Controls sharing the same centre
        // fall out here too, which keeps the division below from being by zero.
        if (along <= 0) continue;
        // Moving right, a control 100 pixels straight ahead scores 100 / 10000 = 0.01; one 60
        // right and 60 down scores 60 / 7200, about 0.0083, and loses although it is nearer.
        const float score = along / (dx * dx + dy * dy);
        if (score > bestScore) {
            bestScore = score;
            best = entry.control;
        }
    }
    // Null at the edge of the menu: the selection does not wrap round.
    return best;
}

std::optional<MoveDirection> UiEventSystem::DirectionPressed() const {
    for (const DirectionKeys& keys : MoveKeys) {
        if (Input::GetKeyDown(keys.arrow) || Input::GetKeyDown(keys.pad) || Input::GetKeyDown(keys.letter)) return keys.direction;
    }
    return std::nullopt;
}

std::optional<MoveDirection> UiEventSystem::DirectionHeld() const {
    const InputSystem* input = InputSystem::TryCurrent();
    if (!input) return std::nullopt;
    // The walk axes: WASD, the arrows, the d-pad and the left stick; only a firm push counts.
    const float x = input->State().AxisRaw(InputAxis::Horizontal), y = input->State().AxisRaw(InputAxis::Vertical);
    if (std::max(std::abs(x), std::abs(y)) < StickThreshold) return std::nullopt;
    // A perfect diagonal counts as horizontal, so (0.7, 0.7) gives Right. On these axes positive y
    // is up, the opposite of screen pixels.
    if (std::abs(x) >= std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void UiEventSystem::Move(int layer, MoveDirection direction) {
    Selectable* from = selected.Get();
    // With nothing selected, the first push only picks the starting control.
    if (!from) {
        SetSelected(FirstOn(layer));
        return;
    }
    // The selected control is asked first; if it uses the move itself, the selection stays where
    // it is.
    if (from->OnMove(direction)) return;
    if (Selectable* next = Neighbour(layer, *from, direction)) SetSelected(next);
}

// Judged by the last walk's list and menuLayer, so a control shown since then is not on the menu
// until the next Step.
bool UiEventSystem::OnMenu(const Selectable* control) const {
    if (!control || menuLayer < 0) return false;
    return std::any_of(controls.begin(), controls.end(), [&](const Control& c) { return c.control == control && IsCandidate(c, menuLayer); });
}

void UiEventSystem::Remember(uint64_t window, Selectable* control) {
    // Zero marks a free slot, so it must never be stored as a window.
    if (window == 0 || !control) return;
    for (Remembered& entry : remembered) {
        if (entry.window == window) {
            entry.control = Handle<Selectable>(control);
            return;
        }
    }
    // A ring: once the eight slots are full, a ninth window overwrites the entry added longest
    // ago.
    remembered[nextRemembered] = {window, Handle<Selectable>(control)};
    nextRemembered = (nextRemembered + 1) % remembered.size();
}

Selectable* UiEventSystem::Recall(uint64_t window) const {
    for (const Remembered& entry : remembered) {
        // OnMenu also turns down a remembered control that is gone, no longer interactable or on
        // another layer, and the caller falls back to the first one.
        if (entry.window == window && OnMenu(entry.control.Get())) return entry.control.Get();
    }
    return nullptr;
}

void UiEventSystem::NoticeChanges() {
    const Scene* scene = &engine.ActiveScene();
    const uint64_t window = topModal >= 0 ? layers[static_cast<size_t>(topModal)]->Sequence() : 0;
    const bool newScene = scene != sceneSeen;
    if (newScene) {
        sceneSeen = scene;
        remembered.fill({});
    }
    if (newScene || window != windowSeen) {
        windowSeen = window;
        // Whatever was held down belongs to the screen before: it clicks nothing here.
        if (mouse.down || Input::GetMouseButton(0)) {
            Cancel(mouse);
            // Set even if no press was being followed, for instance when the button went down
            // under a locked cursor, so StepMouse waits for the release before taking a new press.
            mouse.down = mouse.spent = true;
        }
        for (Pointer& finger : fingers) {
            if (!finger.down) continue;
            Cancel(finger);
            // Still down, so the slot stays with this finger until it lifts.
            finger.spent = true;
        }
    }

    // Followed apart from the top-most window, since the menu may be on a lower one when the top
    // has no usable control.
    const uint64_t menu = menuLayer >= 0 ? layers[static_cast<size_t>(menuLayer)]->Sequence() : 0;
    if (menu == menuSeen) return;
    // Must come before SetSelected below, which files the choice under menuSeen; otherwise the new
    // window's control would be offered to the old window's entry.
    menuSeen = menu;
    // Something may have picked one of the new window's controls already.
    if (menuLayer >= 0 && !OnMenu(selected.Get())) {
        Selectable* back = Recall(menu);
        SetSelected(back ? back : FirstOn(menuLayer));
    }
}

void UiEventSystem::LightHovered() {
    if (Selectable* over = hovered.Get()) {
        Selectable* current = selected.Get();
        // Runs at the end of Step because the menu keys may have moved the selection since
        // StepMouse set this flag.
        over->pointerInside = !current || current == over;
    }
}

void UiEventSystem::StepMenus(float realDelta) {
    const int layer = menuLayer;
    // The selection always stands on the menu: a control that went away hands it to the first.
    if (!OnMenu(selected.Get())) SetSelected(layer >= 0 ? FirstOn(layer) : nullptr);
    if (layer < 0) {
        heldDirection.reset();
        return;
    }

    if (const auto pressed = DirectionPressed()) {
        Move(layer, *pressed);
        // A key can also show on the walk axes in the next frames; noting its direction makes that
        // a hold waiting for its repeat, not a second push.
        heldDirection = pressed;
        repeatIn = RepeatDelay;
    } else if (const auto held = DirectionHeld()) {
        if (held != heldDirection) {
            Move(layer, *held);
            heldDirection = held;
            // A push held from time 0 moves at once, again after about 0.4 seconds, then about
            // every 0.15: 0.4, 0.55, 0.7. The timer is set anew each time, so a long frame gives
            // one move, not several.
            repeatIn = RepeatDelay;
        } else if ((repeatIn -= realDelta) <= 0) {
            Move(layer, *held);
            repeatIn = RepeatInterval;
        }
    } else {
        // Letting go forgets the direction, so pushing the same way again moves at once.
        heldDirection.reset();
    }

    // The wheel turns what the mouse is over (a slider's value), or else walks the selection.
    if (const float wheel = Input::mouseScrollDelta().y; wheel != 0) {
        Selectable* under = hovered.Get();
        const bool turned = under && under->IsInteractable() && under->OnMove(wheel > 0 ? MoveDirection::Right : MoveDirection::Left);
        // One step per frame, however far the wheel turned.
        if (!turned) Move(layer, wheel > 0 ? MoveDirection::Up : MoveDirection::Down);
    }

    // Comes after the moves, so it presses the control selected in this same frame; several submit
    // keys down together press it once.
    if (std::any_of(std::begin(SubmitKeys), std::end(SubmitKeys), [](KeyCode key) { return Input::GetKeyDown(key); })) {
        if (Selectable* current = selected.Get()) current->OnSubmit();
    }
}

bool UiEventSystem::WalkNeeded() const {
    if (!Input::IsCursorLocked() || Input::touchCount() > 0 || mouse.down) return true;
    // A held pointer keeps the walk going until it is let go, as its release has to be tested
    // against the hit list.
    if (std::any_of(fingers.begin(), fingers.end(), [](const Pointer& finger) { return finger.down; })) return true;
    const Scene& active = engine.ActiveScene();
    const Scene& kept = engine.PersistentScene();
    // Modal canvases are looked up directly here, since topModal is known only after the walk this
    // decides on.
    for (const Canvas* canvas : Canvas::EnabledCanvases()) {
        const GameObject& object = canvas->gameObject();
        if (canvas->modal && object.activeInHierarchy() && (&object.scene() == &active || &object.scene() == &kept)) return true;
    }
    return false;
}

void UiEventSystem::Step(float /*deltaTime*/) {
    // Emptied even when the walk is skipped, so no hit or menu is left over from an earlier frame.
    targets.clear();
    controls.clear();
    layers.clear();
    topModal = -1;
    menuLayer = -1;
    backUsed = false;
    // While the player walks with the cursor locked and no window is up, nothing needs the
    // interface's hit list: the walk is skipped (a level's HUD is a hundred widgets).
    // The pointers move on the application's screen, as the level's taps do.
    if (WalkNeeded()) walk.Visit(engine, Application::ScreenWidth(), Application::ScreenHeight(), *this);

    if (InputSystem* input = InputSystem::TryCurrent()) input->SetCursorReleased(AnyModalShown());
    menuLayer = MenuLayer();
    // Has to run after menuLayer is set and before the pointers step: a button released just as a
    // window opens must be spent before it could click there.
    NoticeChanges();
    StepMouse();
    StepTouches();
    StepMenus(engine.Clock().unscaledDeltaTime);
    LightHovered();

    // Uses the top-most window, not the menu's layer, so the back key does not reach a window
    // underneath. Without a cancel button, or if its Click returns false, backUsed stays false and
    // the key is left for others.
    if (topModal >= 0 && Input::backKeyDown()) {
        Button* cancel = layers[static_cast<size_t>(topModal)]->cancelButton.Get();
        backUsed = cancel && cancel->Click();
    }
}

} // namespace ng
