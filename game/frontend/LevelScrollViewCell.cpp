/*
 * Draws a cell from two inputs: UpdateContent decides what it shows, and UpdatePosition how it
 * looks at its distance from the middle. LabelFor picks the label by content type, ShowText
 * translates and writes it, and IsUnlocked asks ChooseLevelManager whether the padlock belongs
 * there. Content is compared with what is already shown before it is written, while the look is
 * worked out from the values TakeLook saved.
 */
#include "game/frontend/LevelScrollViewCell.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/ContentUnlocks.h"
#include "game/frontend/SetDifficulty.h"

#include <algorithm>
#include <string>

namespace ng {

namespace {

struct NamedLabel {
    std::string_view name;
    std::string_view term;
};

constexpr NamedLabel EnemyLabels[] = {{"DARURO", "Daruro"},           {"charlie", "Charlie"},
                                      {"dog", "GoodBoy"},             {"CUSTOM_DARURO", "DaruroYourself"},
                                      {"SANDBOX", "SandboxMode"},     {"doubleenemy", "DoubleEnemyModeName"}};
constexpr NamedLabel ModeLabels[] = {
    {"MODE_STANDARD", "Standard"}, {"endless", "Endless"}, {"trickortreat", "trickOrTreat"}, {"PIXEL", "PixelMode"}};
// The later monsters are labelled with their content name as it stands.
constexpr std::string_view PlainNamedEnemies[] = {"Witch", "sceleton", "Sorcerer", "GhostW", "Scarecrow",
                                                  "Scorpion", "Rat",      "Demon",    "Freak",  "Eye"};

// The match is exact, including case; a name not in the table gives an empty view, which ShowText
// writes as blank text.
template <size_t N>
std::string_view TermOf(const NamedLabel (&labels)[N], std::string_view name) {
    for (const NamedLabel& entry : labels) {
        if (entry.name == name) return entry.term;
    }
    return {};
}

// Scales the three colour channels and keeps alpha: by 0.35, a channel of 1 becomes 0.65.
Color Darker(Color color, float by) { return {color.r * (1 - by), color.g * (1 - by), color.b * (1 - by), color.a}; }

} // namespace

LevelScrollViewCell::LabelText LevelScrollViewCell::LabelFor(ContentType type, std::string_view name) {
    switch (type) {
    // Other levels get an empty label here; their cells can still show a caption.
    case ContentType::Level: return {name == ContentUnlocks::ComingSoonLevel ? "moreLevelsComingSoon" : std::string_view(), true};
    case ContentType::Enemy:
        if (std::find(std::begin(PlainNamedEnemies), std::end(PlainNamedEnemies), name) != std::end(PlainNamedEnemies)) {
            // Marked as no term, so ShowText writes the name without asking Localization.
            return {name, false};
        }
        return {TermOf(EnemyLabels, name), true};
    case ContentType::Mode: return {TermOf(ModeLabels, name), true};
    case ContentType::Difficulty: break;
    }
    return {};
}

std::vector<std::string_view> LevelScrollViewCell::TermsShown() {
    std::vector<std::string_view> terms{"moreLevelsComingSoon"};
    for (const NamedLabel& entry : EnemyLabels) terms.push_back(entry.term);
    for (const NamedLabel& entry : ModeLabels) terms.push_back(entry.term);
    for (const ContentUnlocks::LevelEntry& entry : ContentUnlocks::Levels) {
        if (!entry.nameTerm.empty()) terms.push_back(entry.nameTerm);
    }
    for (std::string_view term : SetDifficulty::Terms) terms.push_back(term);
    return terms;
}

void LevelScrollViewCell::Awake() {
    RectLayout* layout = gameObject().GetComponent<RectLayout>();
    if (!layout) layout = gameObject().AddComponent<RectLayout>();
    layout->Stretch();
    if (!animator) animator = Handle<Animator>(gameObject().GetComponent<Animator>());
    if (Animator* states = animator.Get()) {
        // The state is placed at its start and the speed set to 0, so that time does not move it;
        // UpdatePosition alone picks later points.
        states->Play(ScrollState, 0);
        states->speed = 0;
    }
    Messenger::AddObserver(this, MessageIds::ProductUnlocked, [this](std::string_view productId) {
        // elemName is read when the message arrives, so the cell answers for the content it shows
        // then, not what it had in Awake.
        if (productId == elemName && padlock) padlock->SetActive(false);
    });
}

bool LevelScrollViewCell::IsUnlocked() const {
    const ChooseLevelManager* manager = ChooseLevelManager::Instance();
    switch (contentType) {
    case ContentType::Level: return manager->IsLevelUnlocked(elemName);
    case ContentType::Enemy: return manager->IsEnemyUnlocked(elemName);
    case ContentType::Mode: return manager->IsModeUnlocked(elemName);
    case ContentType::Difficulty: break;
    }
    return true; // every difficulty is open to everyone
}

void LevelScrollViewCell::UpdateContent(const LevelCellData& data) {
    // An empty sprite name keeps the present picture.
    if (!data.sprite.empty() && image && image->sprite != data.sprite) image->sprite = std::string(data.sprite);
    elemId = data.elemId;
    // This is a view, so the characters behind the data must outlive the cell's use of them.
    elemName = data.elemName;
    contentType = data.contentType;
    if (GameObject* lock = padlock.Get()) {
        // IsUnlocked reads elemName and contentType, so both must be set before this point.
        const bool locked = !IsUnlocked();
        if (lock->activeSelf() != locked) lock->SetActive(locked);
    }
    ShowText(label.Get(), LabelFor(contentType, elemName), shownLabel, labelWritten);
    ShowText(caption.Get(), {data.elemTranslationKey, true}, shownCaption, captionWritten);
}

void LevelScrollViewCell::ShowText(Text* text, LabelText wanted, LabelText& shown, bool& written) {
    // The written flag matters for the first call: an empty wanted text equals the default shown
    // one, and without the flag the text set in the scene would stay.
    if (!text || (written && wanted.text == shown.text && wanted.isTerm == shown.isTerm)) return;
    written = true;
    shown = wanted;
    text->text = wanted.text.empty() ? std::string() : wanted.isTerm ? Localization::Get(wanted.text) : std::string(wanted.text);
}

// Must run before the first dimming, or the darkened colours and shrunken sizes would be saved as
// the middle's look.
void LevelScrollViewCell::TakeLook() {
    lookTaken = true;
    if (image) imageColor = image->color;
    if (label) {
        labelColor = label->color;
        labelSize = label->fontSize;
    }
    if (caption) {
        captionColor = caption->color;
        captionSize = caption->fontSize;
    }
}

void LevelScrollViewCell::UpdatePosition(float position) {
    position = std::clamp(position, 0.0f, 1.0f);
    if (Animator* states = animator.Get()) {
        states->Play(ScrollState, position);
        states->speed = 0;
    }
    if (!lookTaken) TakeLook();
    // At position 0.5 with neighbourScale 0.8 the scale is 1 - 0.2 * 0.5 = 0.9, and colours darken
    // by 0.35 * 0.5 = 0.175. Starting from the saved look keeps repeated calls from adding up.
    const float scale = 1 + (neighbourScale - 1) * position;
    if (image) image->color = Darker(imageColor, Dimmed * position);
    if (label) {
        label->color = Darker(labelColor, Dimmed * position);
        label->fontSize = labelSize * scale;
    }
    if (caption) {
        caption->color = Darker(captionColor, Dimmed * position);
        caption->fontSize = captionSize * scale;
    }
}

} // namespace ng
