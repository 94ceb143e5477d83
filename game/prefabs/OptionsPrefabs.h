#pragma once
// The options window, the same in the menu and in a level's pause menu: hidden until its
// owner shows it; its close button (pressed by Back too) hides it again.
//
// Its sections are pages behind tabs: Sound (master, music and sound volumes, captions),
// Picture (brightness, field of view, fullscreen, vsync), Controls (look sensitivity,
// inverted look, the dynamic joystick, a key for every action with a reset) and Privacy
// (limiting ad tracking, the privacy policy). Every control has its caption at its left
// and, for a slider, its value at its right, clear of the handle; a switch always shows
// its box, empty when off and checked when on. The mouse, the keys and the gamepad reach
// everything (the gamepad's shoulder buttons turn the pages).

#include "engine/core/Scene.h"

#include <string>
#include <string_view>

namespace ng {
class Canvas;
}

namespace ng::Prefabs {

inline constexpr std::string_view OptionsWindowName = "OptionsWindow";
inline constexpr std::string_view OptionsCloseButton = "OptionsCloseButton";

// The widgets' names, found with FindBelow(window, name) even while hidden. A slider's
// value is the Text of "<slider>Value".
namespace OptionsNames {
inline constexpr std::string_view SoundTab = "OptionsSoundTab", PictureTab = "OptionsPictureTab",
                                  ControlsTab = "OptionsControlsTab", PrivacyTab = "OptionsPrivacyTab";
inline constexpr std::string_view SoundPage = "OptionsSoundPage", PicturePage = "OptionsPicturePage",
                                  ControlsPage = "OptionsControlsPage", PrivacyPage = "OptionsPrivacyPage";
inline constexpr std::string_view MasterVolume = "OptionsMasterVolumeSlider", Music = "OptionsMusicSlider",
                                  Sound = "OptionsSoundSlider", Captions = "OptionsCaptionsToggle";
inline constexpr std::string_view Brightness = "OptionsBrightnessSlider", FieldOfView = "OptionsFieldOfViewSlider",
                                  Fullscreen = "OptionsFullscreenToggle", Vsync = "OptionsVsyncToggle",
                                  RenderScale = "OptionsRenderScaleSlider", Quality = "OptionsQualitySlider";
inline constexpr std::string_view Sensitivity = "OptionsSensitivitySlider", InvertLook = "OptionsInvertLookToggle",
                                  DynamicJoystick = "OptionsDynamicJoystickToggle";
inline constexpr std::string_view ResetKeys = "OptionsResetKeysButton", KeyMessage = "OptionsKeyMessage";
inline constexpr std::string_view KeyPrompt = "OptionsKeyPrompt", KeyPromptText = "OptionsKeyPromptText",
                                  KeyPromptReason = "OptionsKeyPromptReason", KeyPromptCancel = "OptionsKeyPromptCancel";
inline constexpr std::string_view LimitTracking = "OptionsLimitTrackingToggle", PrivacyPolicy = "OptionsPrivacyPolicyButton";
// The button of an action's row: "OptionsKey_" followed by the action's name.
std::string KeyButton(std::string_view action);
std::string ValueOf(std::string_view slider);
} // namespace OptionsNames

Canvas* OptionsWindow(Scene& scene, GameObject* parent, int sortingOrder);

// Shows the scene's options window, building one over everything when it has none
// (the desktop's --act options).
Canvas* ShowOptionsWindow(Scene& scene);

} // namespace ng::Prefabs
