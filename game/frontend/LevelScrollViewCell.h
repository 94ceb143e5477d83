#pragma once
// Shows one cell of a level selection strip: its picture, its name, and a padlock while
// the content is locked. The strip moves it; the cell's "scroll" state follows its place
// (0 in the middle, 1 a page or more away), held still, and the cell dims and shrinks its
// texts as it leaves the middle. A purchase of its content lifts the padlock at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/core/Enums.h"
#include "game/frontend/LevelCellData.h"

#include <string_view>
#include <vector>

namespace ng {

class Animator;
class Image;
class Text;

class LevelScrollViewCell : public Component {
public:
    static constexpr std::string_view ScrollState = "scroll";
    static constexpr float Dimmed = 0.35f; // how much darker a cell a page away is

    Handle<Image> image;
    Handle<Text> label;   // the monster's or mode's name, or the coming-soon note
    Handle<Text> caption; // the term of the cell's data, written on its picture
    Handle<GameObject> padlock;
    Handle<Animator> animator; // none: the animator on this object
    float neighbourScale = 0.8f; // the texts' size a page from the middle, as the strip's cells
    std::string_view elemName;
    int elemId = 0;
    ContentType contentType = ContentType::Level;

    // Fills the parent, shows the middle's look and listens for purchases.
    void Awake() override;
    void UpdateContent(const LevelCellData& data);
    // `position`: 0 in the middle of the strip to 1 a page or more away.
    void UpdatePosition(float position);

    // The term (or, for the later monsters, the plain name) of a cell's label; empty for none.
    struct LabelText {
        std::string_view text;
        bool isTerm = true;
    };
    static LabelText LabelFor(ContentType type, std::string_view name);
    // Every term a cell may show: the labels, and the menu's captions (the levels' names,
    // the difficulties); for the check that each has its text.
    static std::vector<std::string_view> TermsShown();

private:
    bool IsUnlocked() const;
    // Rewrites a text only when what it should show changes: the strip pushes every frame.
    static void ShowText(Text* text, LabelText wanted, LabelText& shown, bool& written);
    void TakeLook();

    LabelText shownLabel{}, shownCaption{};
    bool labelWritten = false, captionWritten = false;
    // The look in the middle, taken before the first change.
    bool lookTaken = false;
    Color imageColor, labelColor, captionColor;
    float labelSize = 0, captionSize = 0;
};

} // namespace ng
