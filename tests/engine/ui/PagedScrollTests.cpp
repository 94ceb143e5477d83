// The paged strip: its cells laid out around the middle, turned by the mouse, a finger,
// the wheel, the keys and its buttons, gliding to a page and telling where it settled.

#include "AllocationCounter.h"
#include "UiTestScreen.h"

#include "engine/ui/PagedScroll.h"

using namespace ng;

namespace {

// A window with a strip of five cells across the middle, 800 wide, and a button under it.
class PagedScrollTest : public test::UiTestScreen {
protected:
    // Middle is the strip's centre, 240 + 800 / 2, and Row is halfway down it, 300 + 100 / 2. Both
    // must change along with the strip's rectangle.
    static constexpr float StripLeft = 240, StripTop = 300, Middle = 640, Row = 350;
    static constexpr int Cells = 5;
    static constexpr int FrameLimit = 600; // ten seconds of frames: a glide ends well before

    // Both pointers are filled in by SetUp and point at components that live in the scene.
    PagedScroll* strip = nullptr;
    Button* below = nullptr;
    std::vector<int> settled, clickedPages;

    // The cells and listeners are in place before the first Step, so each test begins with a strip
    // that has already been through one frame with all five cells.
    void SetUp() override {
        UiTestScreen::SetUp();
        GameObject* window = CanvasObject("Window", 10, true);
        GameObject* object = Widget("Strip", window, {StripLeft, StripTop, 800, 100});
        object->AddComponent<Image>();
        strip = object->AddComponent<PagedScroll>();
        strip->cellSize = {200, 80};
        // Distance between the centres of adjacent cells, and so the drag length that makes one
        // page. The drag distances in the tests are chosen against this 250.
        strip->spacing = 250;
        strip->neighbourScale = 0.8f;
        for (int i = 0; i < Cells; ++i) {
            GameObject* cell = scene().CreateGameObject("Cell" + std::to_string(i), object);
            cell->AddComponent<Image>();
            strip->cells.emplace_back(cell);
        }
        strip->AddListener([this](int page) { settled.push_back(page); });
        strip->AddClickListener([this](int page) { clickedPages.push_back(page); });
        below = MakeButton("below", window, {540, 500, 200, 60});
        Step();
    }

    // Runs frames until the strip rests; false if it never does.
    bool Settle() {
        // Looks before stepping, so a strip already at rest costs no frame. The limit turns a
        // glide that never ends into a failed assertion instead of a hang.
        for (int frame = 0; frame < FrameLimit; ++frame) {
            if (!strip->IsMoving()) return true;
            Step();
        }
        return false;
    }
    ScreenRect CellRect(int index) { return ScreenRectOf(*strip->cells[static_cast<size_t>(index)], 1280, 720); }
    bool CellShown(int index) { return strip->cells[static_cast<size_t>(index)]->activeSelf(); }

    // Presses at x on the strip's row, moves by `dx` in a few steps and lets go at `releaseY`.
    void DragMouse(float x, float dx, float releaseY = Row) {
        // The press gets a frame of its own before the four equal moves. The pointer then goes to
        // releaseY while still held and gets another frame, so the release itself happens without
        // movement.
        PointAt({x, Row});
        input->PressMouseButton(0);
        Step();
        for (int step = 1; step <= 4; ++step) {
            PointAt({x + dx * static_cast<float>(step) / 4, Row});
            Step();
        }
        PointAt({x + dx, releaseY});
        Step();
        input->ReleaseMouseButton(0);
        Step();
    }
};

TEST_F(PagedScrollTest, TheMiddleCellIsWholeItsNeighboursSmallerAndTheOthersHidden) {
    strip->SetStartingPage(1);
    const ScreenRect middle = CellRect(1), right = CellRect(2), left = CellRect(0);
    EXPECT_FLOAT_EQ(middle.x + middle.width / 2, Middle);
    // The middle cell keeps its full 200 width. A neighbour's 160 is 200 * 0.8, and since its
    // centre is still 250 away, scaling happens about the centre of the cell.
    EXPECT_FLOAT_EQ(middle.width, 200);
    EXPECT_FLOAT_EQ(right.x + right.width / 2, Middle + 250);
    EXPECT_FLOAT_EQ(right.width, 160) << "a neighbour at 0.8 of the size";
    EXPECT_FLOAT_EQ(left.x + left.width / 2, Middle - 250);
    EXPECT_TRUE(CellShown(0) && CellShown(1) && CellShown(2));
    EXPECT_FALSE(CellShown(3) || CellShown(4)) << "the interface does not clip: two pages away is hidden";
    EXPECT_TRUE(settled.empty()) << "a starting page is not the player's choice";
}

TEST_F(PagedScrollTest, ADragPastHalfAPageGlidesOnAndReportsWhereItSettled) {
    struct Case {
        const char* what;
        float from, dx;
        int page;
        std::vector<int> reported;
    };
    // With 250 to a page, -130 is 0.52 of a page and rounds to 1, -100 is 0.4 and falls back to 0,
    // and -390 is 1.56 and rounds to 2. Dragging left raises the page. A return to the page it
    // started from reports nothing.
    const Case cases[] = {
        {"just over half a page to the left", 700, -130, 1, {1}},
        {"under half a page: back where it was", 700, -100, 0, {}},
        {"past the first page: it springs back", 600, 200, 0, {}},
        {"one and a half pages and more", 900, -390, 2, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one strip, so each one puts it back on page 0 and clears what the
        // previous case reported.
        strip->SetStartingPage(0);
        settled.clear();
        DragMouse(c.from, c.dx);
        // The frame of the release may already bring the strip to rest, so a report is allowed
        // here only if movement has ended too.
        EXPECT_TRUE(settled.empty() || !strip->IsMoving()) << "nothing is reported before it rests";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(strip->CurrentPage(), c.page);
        EXPECT_FLOAT_EQ(strip->Position(), static_cast<float>(c.page));
        EXPECT_EQ(settled, c.reported);
        EXPECT_TRUE(clickedPages.empty()) << "a drag is no click";
    }
}

TEST_F(PagedScrollTest, LetGoOffTheStripOrDraggedByAFingerItStillSettles) {
    // 140 of 250 is 0.56 of a page, enough to turn. The strip's lower edge is at 400, well above
    // the release at 650.
    DragMouse(700, -140, 650); // released under the strip, where no click comes
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled, std::vector<int>{1});

    // The finger travels from 800 to 640, which is 160 of 250 or 0.64 of a page, and carries the
    // strip from page 1 to page 2.
    input->BeginTouch(0, Screen({800, Row}));
    Step();
    for (float x : {760.0f, 700.0f, 640.0f}) {
        input->MoveTouch(0, Screen({x, Row}));
        Step();
    }
    input->EndTouch(0);
    Step();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled, (std::vector<int>{1, 2}));
}

TEST_F(PagedScrollTest, TheKeysTurnItWhileSelectedTheWheelOverItAndUpAndDownLeaveIt) {
    ui->SetSelected(strip);
    struct Move {
        KeyCode key;
        int page;
    };
    // Each move starts from the page the last one reached, so the order of the rows matters: 0 to
    // 1, to 2, and back to 1.
    for (const Move& move : {Move{KeyCode::RightArrow, 1}, Move{KeyCode::JoystickDpadRight, 2}, Move{KeyCode::LeftArrow, 1}}) {
        input->Tap(move.key);
        Step();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(strip->CurrentPage(), move.page);
        EXPECT_EQ(ui->Selected(), strip) << "left and right stay on the strip";
    }
    EXPECT_EQ(settled, (std::vector<int>{1, 2, 1}));

    // The pointer has to be over the strip before the wheel turns; a scroll of +1 goes one page
    // forward, from 1 to 2.
    PointAt({Middle, Row});
    input->Scroll({0, 1});
    Step();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(strip->CurrentPage(), 2) << "the wheel over the strip turns it";

    // Selected afresh so that Down starts from the strip, whatever the pointer and wheel did to
    // the selection.
    ui->SetSelected(strip);
    input->Tap(KeyCode::DownArrow);
    Step();
    EXPECT_EQ(ui->Selected(), below);
}

TEST_F(PagedScrollTest, AClickOnTheMiddleCellIsAClickAndOnANeighbourTurnsToIt) {
    Click({Middle, Row});
    EXPECT_EQ(clickedPages, std::vector<int>{0});
    // Cell 1 is centred at 890 and 160 wide while page 0 is in the middle, so this point falls
    // inside it.
    Click({Middle + 250, Row});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(strip->CurrentPage(), 1);
    EXPECT_EQ(clickedPages, std::vector<int>{0}) << "the neighbour was brought to the middle, not pressed";

    ui->SetSelected(strip);
    input->Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(clickedPages, (std::vector<int>{0, 1})) << "Return presses the middle cell";

    // Both the pointer and the keys are tried; the strip is still selected here, so the arrow
    // would otherwise turn it.
    strip->interactable = false;
    Click({Middle, Row});
    input->Tap(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(clickedPages.size(), 2u);
    EXPECT_EQ(strip->CurrentPage(), 1) << "a strip that is not interactable stays put";
}

TEST_F(PagedScrollTest, ItsButtonsStopAtTheEnds) {
    // A page out of range is brought to the nearest end: 10 becomes 4 here, and -3 becomes 0
    // below.
    strip->GoToPage(10);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(strip->CurrentPage(), Cells - 1);
    // On the last page Next has nowhere to go, so Previous leads from 4 to 3. No frame runs
    // between the two calls, and only the final rest is reported.
    strip->Next();
    strip->Previous();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(strip->CurrentPage(), Cells - 2);
    EXPECT_EQ(settled, (std::vector<int>{Cells - 1, Cells - 2})) << "each rest once, nothing for the turn that went nowhere";
    strip->GoToPage(-3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(strip->CurrentPage(), 0);
}

TEST_F(PagedScrollTest, AStripAtRestCostsNoAllocationAFrame) {
    // Two frames pass before the counter exists, so whatever the strip allocates while coming up
    // stays out of the count.
    Step(2);
    test::AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
