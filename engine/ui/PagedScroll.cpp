/*
 * Keeps the strip's place as a fractional page number, `position`, and pulls it towards the whole
 * page `target`. A press records where it began, drags shift `position` from there, and the
 * release picks the target. Update then glides the rest of the way, and Settle reports the page if
 * it differs from `reported`. Layout turns `position` into each cell's visibility, size and
 * offset, so it has to run after a step that changes it.
 */
#include "engine/ui/PagedScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {
// A step proportional to the distance left would keep shrinking. This floor takes over for the
// last 0.054 pages or so (0.75 / 14).
constexpr float MinGlideSpeed = 0.75f; // pages per second, so that the glide ends
// Slightly over one page, so rounding does not hide a neighbour resting one page away.
constexpr float ShownReach = 1.001f;   // pages from the middle a cell is still shown
} // namespace

int PagedScroll::Clamped(int page) const { return std::clamp(page, 0, std::max(PageCount() - 1, 0)); }

float PagedScroll::ScaleAt(float distance) const {
    const float along = std::min(std::abs(distance), 1.0f);
    return 1 + (neighbourScale - 1) * along;
}

void PagedScroll::GoToPage(int page) {
    target = Clamped(page);
    // Already there, Update has no glide to finish, so the page is settled here.
    if (!dragging && position == static_cast<float>(target)) Settle();
}

void PagedScroll::SetStartingPage(int page) {
    startingPage = page;
    position = static_cast<float>(Clamped(page));
    // `reported` moves along with `target`, so Settle finds nothing to tell.
    target = reported = Clamped(page);
    dragging = false;
    Layout();
}

void PagedScroll::Start() {
    target = reported = Clamped(startingPage);
    position = static_cast<float>(target);
    Layout();
}

void PagedScroll::Update() {
    if (!laidOut) Layout();
    if (dragging) {
        if (State() == SelectionState::Pressed) return;
        // Let go away from the strip: no click comes, so the release is seen here.
        dragging = false;
        GoToPage(static_cast<int>(std::lround(position)));
    }
    const float left = static_cast<float>(target) - position;
    if (left == 0) return;
    const float step = std::max(std::abs(left) * GlideRate, MinGlideSpeed) * Time::unscaledDeltaTime();
    // The last step lands on the target exactly, which the equality tests here and in IsMoving
    // rely on.
    position = std::abs(left) <= step ? static_cast<float>(target) : position + std::copysign(step, left);
    Layout();
    if (position == static_cast<float>(target)) Settle();
}

void PagedScroll::Settle() {
    if (target == reported) return;
    // Recorded before the listeners run, so one that calls GoToPage for this same page sets off no
    // second report.
    reported = target;
    Notify(settledListeners, target);
}

void PagedScroll::Notify(const std::vector<std::function<void(int)>>& listeners, int page) {
    // A copy: a listener may add listeners or close the strip's window.
    const std::vector<std::function<void(int)>> calls = listeners;
    for (const auto& call : calls) call(page);
}

void PagedScroll::Layout() {
    laidOut = true;
    for (size_t i = 0; i < cells.size(); ++i) {
        GameObject* cell = cells[i].Get();
        if (!cell) continue;
        const float distance = static_cast<float>(i) - position;
        const bool shown = std::abs(distance) <= ShownReach;
        if (cell->activeSelf() != shown) cell->SetActive(shown);
        if (!shown) continue;
        RectLayout* layout = cell->GetComponent<RectLayout>();
        if (!layout) layout = cell->AddComponent<RectLayout>();
        const float scale = ScaleAt(distance);
        // At position 1.25, cell 2 is 0.75 pages away: with the default sizes it is scaled by 0.85
        // and set 195 reference pixels to the right.
        layout->Place({0.5f, 0.5f}, {cellSize.x * scale, cellSize.y * scale}, {distance * spacing, 0});
        if (onCellMoved) onCellMoved(i, distance);
    }
}

// ---- pointers and keys

void PagedScroll::OnPointerPress(UiPoint point, const ScreenRect& rect) {
    if (!IsInteractable()) return;
    dragging = true;
    dragged = false;
    pressX = point.x;
    pressPosition = position;
    pagePixels = std::max(spacing * UiScale(Application::ScreenHeight()), 1.0f);
    const float fromMiddle = (point.x - (rect.x + rect.width / 2)) / pagePixels;
    // With 390 pixels per page, a press 400 pixels right of the middle at position 2 gives 3.03,
    // so page 3.
    const long page = std::lround(position + fromMiddle);
    pressedPage = page >= 0 && page < PageCount() ? static_cast<int>(page) : -1;
}

void PagedScroll::OnPointerDrag(UiPoint point, const ScreenRect& /*rect*/) {
    if (!dragging) return;
    const float travelled = point.x - pressX;
    if (!dragged && std::abs(travelled) < DragThreshold) return;
    dragged = true;
    const float last = static_cast<float>(std::max(PageCount() - 1, 0));
    position = std::clamp(pressPosition - travelled / pagePixels, -Overshoot, last + Overshoot);
    Layout();
}

void PagedScroll::OnPointerClick() {
    if (!dragging) return;
    // Cleared first, since GoToPage does not settle during a drag.
    dragging = false;
    if (dragged) {
        GoToPage(static_cast<int>(std::lround(position)));
        return;
    }
    if (pressedPage < 0) return;
    if (pressedPage == target) {
        Notify(clickListeners, target);
    } else {
        GoToPage(pressedPage);
    }
}

void PagedScroll::OnSubmit() {
    if (IsInteractable()) Notify(clickListeners, target);
}

bool PagedScroll::OnMove(MoveDirection direction) {
    if (!IsInteractable()) return false;
    switch (direction) {
    case MoveDirection::Left: Previous(); return true;
    case MoveDirection::Right: Next(); return true;
    case MoveDirection::Up:
    case MoveDirection::Down: break;
    }
    return false;
}

} // namespace ng
