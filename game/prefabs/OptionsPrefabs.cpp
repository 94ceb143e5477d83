#include "game/prefabs/OptionsPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SelectOnEnable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ads/GDPRUrls.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/frontend/Captions.h"
#include "game/frontend/DisplayOptions.h"
#include "game/frontend/KeyBindings.h"
#include "game/frontend/KeyRebinder.h"
#include "game/frontend/OptionsBrightness.h"
#include "game/frontend/OptionsDynamicJoystick.h"
#include "game/frontend/OptionsMasterVolume.h"
#include "game/frontend/OptionsMusic.h"
#include "game/frontend/OptionsPages.h"
#include "game/frontend/OptionsRendering.h"
#include "game/frontend/OptionsSensitivity.h"
#include "game/frontend/OptionsSounds.h"
#include "game/frontend/OptionsSwitch.h"
#include "game/frontend/OptionsView.h"
#include "game/player/PlayerActions.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

#include <array>
#include <string>
#include <utility>

namespace ng::Prefabs {

std::string OptionsNames::KeyButton(std::string_view action) { return "OptionsKey_" + std::string(action); }
std::string OptionsNames::ValueOf(std::string_view slider) { return std::string(slider) + "Value"; }

namespace {

using namespace HudPlaces;

// Reference pixels (1280x720; an 800x600 window is 960 wide): everything stays within the
// middle 860 so that a 4:3 window shows it whole. The tabs stand in a column at the left;
// each page is a column of rows at the right: the caption, the control, the value. Every
// control of every page shares one centre line, so that up and down on the keys or the
// gamepad walk the rows in order, and left and right go between the tabs and the page.
constexpr float SideX = -335, TabWidth = 190, TabHeight = 48;
constexpr float ContentX = 105, ContentWidth = 650; // -220 .. 430
constexpr float CaptionWidth = 250, ControlLeft = 260, ControlWidth = 300, ValueWidth = 80;
constexpr float TitleY = -318, MessageY = -255, FirstRowY = -190, RowStep = 60, RowHeight = 48, CloseY = 315;
// The controls page holds eleven rows: tighter.
constexpr float CompactStep = 41, CompactHeight = 38; // the controls page: three settings and a row per action
constexpr float CaptionSize = 24, CompactSize = 22, ValueSize = 24;
constexpr Color Track{0.22f, 0.22f, 0.25f, 0.95f};
constexpr Color BoxFrame{0.8f, 0.8f, 0.82f, 1};
constexpr Color BoxInside{0.06f, 0.06f, 0.07f, 1};
constexpr Color Check{0.55f, 0.95f, 0.6f, 1};
constexpr Color ChosenTab{0.38f, 0.3f, 0.22f, 0.95f};
constexpr Color Reason{1, 0.45f, 0.4f, 1};

// Where the rows of a page go, top to bottom.
struct Rows {
    float step = RowStep, height = RowHeight, fontSize = CaptionSize;
    int next = 0;
    float Y() { return FirstRowY + step * static_cast<float>(next++); }
};

GameObject* Row(Scene& scene, GameObject* page, std::string_view name, Rows& rows) {
    GameObject* row = Widget(scene, page, name);
    Place(row, Centre, {ContentWidth, rows.height}, {ContentX, rows.Y()});
    return row;
}

Text* Caption(Scene& scene, GameObject* row, std::string_view name, std::string text, const Rows& rows) {
    Text* caption = Label(scene, row, name, std::move(text), rows.fontSize);
    caption->align = UiTextAlign::Left;
    Place(&caption->gameObject(), {0, 0.5f}, {CaptionWidth, rows.height}, {0, 0});
    return caption;
}

// The row's control, in the column every control of the window shares.
GameObject* ControlOf(Scene& scene, GameObject* row, std::string_view name, float height) {
    GameObject* control = Widget(scene, row, name);
    Place(control, {0, 0.5f}, {ControlWidth, height}, {ControlLeft, 0});
    return control;
}

Image* Panel(Scene& scene, GameObject* parent, std::string_view name, Color color, UiPoint anchor, UiPoint size, UiPoint offset) {
    Image* panel = Widget(scene, parent, name)->AddComponent<Image>();
    panel->color = color;
    panel->raycastTarget = false; // a mark: the pointer belongs to the control under it
    Place(&panel->gameObject(), anchor, size, offset);
    return panel;
}

struct SliderRow {
    Slider* slider;
    Text* value;
};

// Caption | track with its fill and handle | value: the handle never covers a word.
SliderRow OptionSlider(Scene& scene, GameObject* page, std::string_view name, std::string_view term, Rows& rows) {
    GameObject* row = Row(scene, page, std::string(name) + "Row", rows);
    Caption(scene, row, std::string(name) + "Caption", Localization::Get(term), rows);
    GameObject* track = ControlOf(scene, row, name, 32);
    track->AddComponent<Image>()->color = Track;
    auto* slider = track->AddComponent<Slider>();
    slider->colors = ButtonLooks;
    // Inside a rim of the track, which lights up while the slider is selected.
    Image* fill = Widget(scene, track, "Fill")->AddComponent<Image>();
    fill->color = SliderFill;
    fill->raycastTarget = false;
    fill->gameObject().AddComponent<RectLayout>()->Stretch(4);
    slider->fill = Handle<Image>(fill);
    Image* handle = Panel(scene, track, "Handle", Color::White(), {0, 0.5f}, {10, 40}, {0, 0});
    RectLayout* knob = handle->gameObject().GetComponent<RectLayout>();
    knob->pivot = {0.5f, 0.5f}; // centred on the value, so at either end it stays clear of the words
    slider->handle = Handle<RectLayout>(knob);
    Text* value = Label(scene, row, OptionsNames::ValueOf(name), {}, ValueSize);
    Place(&value->gameObject(), {1, 0.5f}, {ValueWidth, rows.height}, {0, 0});
    return {slider, value};
}

// A check drawn in small squares, the way the interface draws everything.
void CheckMark(Scene& scene, GameObject* mark) {
    constexpr std::array<UiPoint, 8> Cells{{{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0}}};
    for (const UiPoint cell : Cells) Panel(scene, mark, "Stroke", Check, {0, 0}, {5, 5}, {1 + cell.x * 3, 3 + cell.y * 3});
}

// The switch fills the control column; its box in the middle always shows: empty while
// off, checked while on.
Toggle* OptionToggle(Scene& scene, GameObject* page, std::string_view name, std::string_view term, Rows& rows) {
    GameObject* row = Row(scene, page, std::string(name) + "Row", rows);
    Caption(scene, row, std::string(name) + "Caption", Localization::Get(term), rows);
    GameObject* control = ControlOf(scene, row, name, rows.height - 4);
    control->AddComponent<Image>()->color = Track;
    auto* toggle = control->AddComponent<Toggle>();
    toggle->colors = ButtonLooks;
    Panel(scene, control, "Box", BoxFrame, Centre, {34, 34}, {0, 0});
    Panel(scene, control, "BoxInside", BoxInside, Centre, {28, 28}, {0, 0});
    GameObject* mark = Widget(scene, control, "Checkmark");
    Place(mark, Centre, {28, 28});
    CheckMark(scene, mark);
    toggle->checkmark = Handle<GameObject>(mark);
    return toggle;
}

OptionsSwitch* StoredSwitch(GameObject* owner, Toggle* toggle, bool (*read)(), void (*write)(bool)) {
    auto* option = owner->AddComponent<OptionsSwitch>();
    option->toggle = Handle<Toggle>(toggle);
    option->read = read;
    option->write = write;
    return option;
}

GameObject* Page(Scene& scene, GameObject* window, std::string_view name) {
    GameObject* page = Widget(scene, window, name);
    page->AddComponent<RectLayout>()->Stretch();
    return page;
}

// A page that shows hands the keys and the gamepad to its first control.
void SelectFirst(GameObject* page, Selectable* first) { page->AddComponent<SelectOnEnable>()->control = Handle<Selectable>(first); }

void SoundPage(Scene& scene, GameObject* window, GameObject* page) {
    Rows rows;
    const SliderRow master = OptionSlider(scene, page, OptionsNames::MasterVolume, "OptionsMasterVolume", rows);
    SelectFirst(page, master.slider);
    auto* masterVolume = window->AddComponent<OptionsMasterVolume>();
    masterVolume->slider = Handle<Slider>(master.slider);
    masterVolume->valueLabel = Handle<Text>(master.value);
    // Music and sound share one stored volume on purpose: each shows what the other set.
    const SliderRow musicRow = OptionSlider(scene, page, OptionsNames::Music, "OptionsMusic", rows);
    auto* music = window->AddComponent<OptionsMusic>();
    music->slider = Handle<Slider>(musicRow.slider);
    music->valueLabel = Handle<Text>(musicRow.value);
    const SliderRow soundRow = OptionSlider(scene, page, OptionsNames::Sound, "OptionsSounds", rows);
    auto* sounds = window->AddComponent<OptionsSounds>();
    sounds->slider = Handle<Slider>(soundRow.slider);
    sounds->valueLabel = Handle<Text>(soundRow.value);
    StoredSwitch(window, OptionToggle(scene, page, OptionsNames::Captions, "OptionsCaptions", rows), &Captions::Enabled,
                 &Captions::SetEnabled);
}

void PicturePage(Scene& scene, GameObject* window, GameObject* page, OptionsView* view) {
    Rows rows;
    const SliderRow brightnessRow = OptionSlider(scene, page, OptionsNames::Brightness, "OptionsBrightness", rows);
    SelectFirst(page, brightnessRow.slider);
    auto* brightness = window->AddComponent<OptionsBrightness>();
    brightness->slider = Handle<Slider>(brightnessRow.slider);
    brightness->valueLabel = Handle<Text>(brightnessRow.value);
    const SliderRow fieldOfView = OptionSlider(scene, page, OptionsNames::FieldOfView, "OptionsFieldOfView", rows);
    view->fieldOfViewSlider = Handle<Slider>(fieldOfView.slider);
    view->fieldOfViewLabel = Handle<Text>(fieldOfView.value);
    StoredSwitch(window, OptionToggle(scene, page, OptionsNames::Fullscreen, "OptionsFullscreen", rows), &DisplayOptions::Fullscreen,
                 &DisplayOptions::SetFullscreen);
    StoredSwitch(window, OptionToggle(scene, page, OptionsNames::Vsync, "OptionsVsync", rows), &DisplayOptions::Vsync,
                 &DisplayOptions::SetVsync);
    auto* rendering = window->AddComponent<OptionsRendering>();
    const SliderRow scaleRow = OptionSlider(scene, page, OptionsNames::RenderScale, "OptionsRenderScale", rows);
    rendering->scaleSlider = Handle<Slider>(scaleRow.slider);
    rendering->scaleLabel = Handle<Text>(scaleRow.value);
    const SliderRow qualityRow = OptionSlider(scene, page, OptionsNames::Quality, "OptionsQuality", rows);
    rendering->qualitySlider = Handle<Slider>(qualityRow.slider);
    rendering->qualityLabel = Handle<Text>(qualityRow.value);
}

// The key prompt: a window of its own over the options, so that while it waits the keys
// and the gamepad reach only its cancel button; its words stand on a box of their own.
void KeyPrompt(Scene& scene, GameObject* window, int sortingOrder, KeyRebinder* keys) {
    Canvas* prompt = Window(scene, window, OptionsNames::KeyPrompt, sortingOrder + 1, {0, 0, 0, 0.75f});
    GameObject* box = Widget(scene, &prompt->gameObject(), "OptionsKeyPromptBox");
    box->AddComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 1};
    Place(box, Centre, {820, 300});
    const auto line = [&](std::string_view name, std::string text, float size, float y) {
        Text* label = Label(scene, box, name, std::move(text), size);
        Place(&label->gameObject(), Centre, {800, 48}, {0, y});
        return label;
    };
    Text* text = line(OptionsNames::KeyPromptText, {}, 32, -95);
    line("OptionsKeyPromptHint", Localization::Get("OptionsEscapeCancels"), 22, -45);
    Text* reason = line(OptionsNames::KeyPromptReason, {}, 22, 15);
    reason->color = Reason;
    Button* cancel = HudButton(scene, box, OptionsNames::KeyPromptCancel, Localization::Get("OptionsCancel"));
    Place(&cancel->gameObject(), Centre, {300, 52}, {0, 95});
    prompt->cancelButton = Handle<Button>(cancel);
    cancel->AddListener([alive = Handle<KeyRebinder>(keys)] {
        if (KeyRebinder* self = alive.Get()) self->Cancel();
    });
    keys->prompt = Handle<GameObject>(&prompt->gameObject());
    keys->promptText = Handle<Text>(text);
    keys->promptReason = Handle<Text>(reason);
}

void ControlsPage(Scene& scene, GameObject* window, GameObject* page, OptionsView* view, int sortingOrder) {
    Rows rows{CompactStep, CompactHeight, CompactSize};
    const SliderRow sensitivityRow = OptionSlider(scene, page, OptionsNames::Sensitivity, "OptionsSensitivity", rows);
    SelectFirst(page, sensitivityRow.slider);
    auto* sensitivity = window->AddComponent<OptionsSensitivity>();
    sensitivity->slider = Handle<Slider>(sensitivityRow.slider);
    sensitivity->sensitivityLabel = Handle<Text>(sensitivityRow.value);
    view->invertYToggle = Handle<Toggle>(OptionToggle(scene, page, OptionsNames::InvertLook, "OptionsInvertLook", rows));
    auto* joystick = window->AddComponent<OptionsDynamicJoystick>();
    joystick->dynamicJoystickToggle = Handle<Toggle>(OptionToggle(scene, page, OptionsNames::DynamicJoystick, "OptionsDynamicJoystick", rows));

    // A row per action, its key on a button in the controls' column.
    auto* keys = window->AddComponent<KeyRebinder>();
    for (const PlayerActions::Definition& action : PlayerActions::All) {
        GameObject* row = Row(scene, page, "OptionsKeyRow_" + std::string(action.name), rows);
        Caption(scene, row, "Caption", KeyBindings::ActionLabel(action.id), rows);
        Button* button = HudButton(scene, row, OptionsNames::KeyButton(action.name), {});
        button->gameObject().GetComponent<Text>()->fontSize = CompactSize;
        Place(&button->gameObject(), {0, 0.5f}, {ControlWidth, rows.height - 4}, {ControlLeft, 0});
        button->AddListener([alive = Handle<KeyRebinder>(keys), id = action.id] {
            if (KeyRebinder* self = alive.Get()) self->StartRebinding(id);
        });
        keys->rows.push_back({action.id, Handle<Button>(button), Handle<Text>(button->gameObject().GetComponent<Text>())});
    }
    // What the last change did, over the page; the reset under the tabs.
    Text* message = Label(scene, page, OptionsNames::KeyMessage, {}, 22);
    Place(&message->gameObject(), Centre, {ContentWidth, 30}, {ContentX, MessageY});
    keys->message = Handle<Text>(message);
    Button* reset = HudButton(scene, page, OptionsNames::ResetKeys, Localization::Get("OptionsResetKeys"));
    Place(&reset->gameObject(), Centre, {TabWidth, 52}, {SideX, CloseY});
    reset->AddListener([alive = Handle<KeyRebinder>(keys)] {
        if (KeyRebinder* self = alive.Get()) self->ResetToDefaults();
    });
    KeyPrompt(scene, window, sortingOrder, keys);
}

void PrivacyPage(Scene& scene, GameObject* page) {
    Rows rows;
    Text* about = Label(scene, page, "OptionsPrivacyText", Localization::Get("OptionsPrivacyText"), 22);
    about->align = UiTextAlign::Left;
    Place(&about->gameObject(), Centre, {ContentWidth, RowHeight}, {ContentX, rows.Y()});
    Toggle* limit = OptionToggle(scene, page, OptionsNames::LimitTracking, "OptionsLimitTracking", rows);
    SelectFirst(page, limit);
    GDPRUrls::Attach(*page, *limit);
    GameObject* row = Row(scene, page, "OptionsPrivacyPolicyRow", rows);
    Button* policy = HudButton(scene, row, OptionsNames::PrivacyPolicy, Localization::Get("OptionsPrivacyPolicy"));
    Place(&policy->gameObject(), {0, 0.5f}, {ControlWidth, RowHeight - 4}, {ControlLeft, 0});
    PrivacyPolicy::Attach(*policy);
}

GameObject* FindAnywhere(Scene& scene, std::string_view name) {
    for (const auto& object : scene.Objects()) {
        if (object->Parent() || object->IsDestroyed()) continue;
        if (GameObject* found = FindBelow(object.get(), name)) return found;
    }
    return nullptr;
}

} // namespace

Canvas* OptionsWindow(Scene& scene, GameObject* parent, int sortingOrder) {
    Canvas* canvas = Window(scene, parent, OptionsWindowName, sortingOrder, {0.02f, 0.02f, 0.03f, 0.94f});
    GameObject* window = &canvas->gameObject();
    Text* title = Label(scene, window, "OptionsTitle", Localization::Get("OptionsTitle"), 40);
    Place(&title->gameObject(), Centre, {860, 50}, {0, TitleY});

    auto* pages = window->AddComponent<OptionsPages>();
    pages->tabColor = ButtonBackdrop;
    pages->chosenTabColor = ChosenTab;
    auto* view = window->AddComponent<OptionsView>();
    struct Section {
        std::string_view tab;
        std::string caption;
        std::string_view page;
    };
    const std::array<Section, 4> sections{{{OptionsNames::SoundTab, Localization::Get("OptionsSound"), OptionsNames::SoundPage},
                                           {OptionsNames::PictureTab, Localization::Get("OptionsPicture"), OptionsNames::PicturePage},
                                           {OptionsNames::ControlsTab, Localization::Get("OptionsControls"), OptionsNames::ControlsPage},
                                           {OptionsNames::PrivacyTab, Localization::Get("OptionsPrivacy"), OptionsNames::PrivacyPage}}};
    for (size_t i = 0; i < sections.size(); ++i) {
        Button* tab = HudButton(scene, window, sections[i].tab, sections[i].caption);
        Place(&tab->gameObject(), Centre, {TabWidth, TabHeight}, {SideX, FirstRowY + RowStep * static_cast<float>(i)});
        GameObject* page = Page(scene, window, sections[i].page);
        page->SetActive(i == 0); // the pages take turns from the first frame on
        pages->pages.push_back({Handle<Button>(tab), Handle<GameObject>(page)});
    }
    SoundPage(scene, window, pages->pages[0].page.Get());
    PicturePage(scene, window, pages->pages[1].page.Get(), view);
    ControlsPage(scene, window, pages->pages[2].page.Get(), view, sortingOrder);
    PrivacyPage(scene, pages->pages[3].page.Get());

    // Under the controls' column, so that down from the last row reaches it.
    Button* close = HudButton(scene, window, OptionsCloseButton, Localization::Get("MenuClose"));
    Place(&close->gameObject(), Centre, {ControlWidth, 52}, {ContentX - ContentWidth / 2 + ControlLeft + ControlWidth / 2, CloseY});
    close->AddListener([window = Handle<GameObject>(window)] {
        if (window) window->SetActive(false);
    });
    canvas->cancelButton = Handle<Button>(close);
    return canvas;
}

Canvas* ShowOptionsWindow(Scene& scene) {
    GameObject* window = FindAnywhere(scene, OptionsWindowName);
    // One inside a window that is closed (the pause menu) would stay out of sight.
    const bool inSight = window && (!window->Parent() || window->Parent()->activeInHierarchy());
    if (!inSight) window = &OptionsWindow(scene, nullptr, 30)->gameObject();
    window->SetActive(true);
    return window->GetComponent<Canvas>();
}

} // namespace ng::Prefabs
