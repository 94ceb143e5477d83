#pragma once
// A horizontal strip of cells, one page each: the current page sits in the middle, its
// neighbours beside it, smaller. The player turns it by dragging it with the mouse or a
// finger, with the mouse wheel over it, with left and right while it is selected, or
// through Previous() and Next() (its buttons). Let go between two pages, it glides to the
// nearer one; when it comes to rest on a page other than the one it last reported, its
// listeners hear that page's index. A click on the middle cell, or Return while the strip
// is selected, goes to the click listeners; a click on a neighbour turns the strip to it.
//
// The strip lays its cells out itself: their RectLayouts follow it while it moves, and a
// cell more than a page from the middle is hidden, since the interface does not clip.
// Resting, it costs nothing per frame.

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace ng {

class GameObject;

class PagedScroll : public Selectable {
public:
    static constexpr float DragThreshold = 8; // pixels a press travels before it counts as a drag
    static constexpr float GlideRate = 14;    // share of the way left covered per second, roughly
    static constexpr float Overshoot = 0.35f; // pages a drag may pull past either end

    std::vector<Handle<GameObject>> cells; // in page order
    UiPoint cellSize{240, 100};            // the middle cell, reference pixels
    float spacing = 260;                   // between neighbouring cells' centres, reference pixels
    float neighbourScale = 0.8f;           // a neighbour's size against the middle cell's
    int startingPage = 0;                  // where the strip rests when it starts

    // Told the page the strip came to rest on.
    void AddListener(std::function<void(int page)> listener) { settledListeners.push_back(std::move(listener)); }
    // Told the page of the middle cell when it is clicked or submitted.
    void AddClickListener(std::function<void(int page)> listener) { clickListeners.push_back(std::move(listener)); }
    // Told, for each shown cell whenever the strip lays it out, how far it is from the
    // middle, in pages (negative: to the left).
    std::function<void(size_t cell, float distance)> onCellMoved;

    int PageCount() const { return static_cast<int>(cells.size()); }
    // The page it rests on, or glides to.
    int CurrentPage() const { return target; }
    // Where it stands, in pages; between two while it moves.
    float Position() const { return position; }
    bool IsMoving() const { return dragging || position != static_cast<float>(target); }

    // Glides to the page (clamped into the strip) and reports it once there.
    void GoToPage(int page);
    void Next() { GoToPage(target + 1); }
    void Previous() { GoToPage(target - 1); }
    // Makes `page` the starting page and shows it at once, without telling the listeners.
    void SetStartingPage(int page);
    // A cell's size against the middle cell's at `distance` pages from the middle.
    float ScaleAt(float distance) const;

    void Start() override;
    void Update() override;
    void OnPointerPress(UiPoint point, const ScreenRect& rect) override;
    void OnPointerDrag(UiPoint point, const ScreenRect& rect) override;
    void OnPointerClick() override;
    void OnSubmit() override;
    bool OnMove(MoveDirection direction) override;

private:
    int Clamped(int page) const;
    void Layout();
    void Settle();
    void Notify(const std::vector<std::function<void(int)>>& listeners, int page);

    float position = 0;
    int target = 0;
    int reported = 0;
    bool laidOut = false;
    // The press being held: where it began, and the strip's position then.
    bool dragging = false;
    bool dragged = false; // travelled past the threshold: no click when let go
    float pressX = 0;
    float pressPosition = 0;
    float pagePixels = 1; // screen pixels per page during this press
    int pressedPage = -1; // the cell under the press
    std::vector<std::function<void(int)>> settledListeners;
    std::vector<std::function<void(int)>> clickListeners;
};

} // namespace ng
