// "PostGameAd", the stop between the menu or a level and what follows: a picture of the
// coming level with its mode, the bags to find, the opening bar, the house's own advert
// while an advert would show, and a continue button.

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/frontend/PostGameAd.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/FlowWidgets.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/Screens.h"

#include <string>
#include <string_view>
#include <utility>

namespace ng {

namespace {

using namespace FlowWidgets;

// The picture reaches from -380 to 380 across and from -285 to -15 down. ModeBadge() works out its
// corner from these two values, so the badges follow when the picture is moved or resized.
constexpr UiPoint PictureSize{760, 270};
constexpr UiPoint PictureAt{0, -150};

// A level's picture: a panel of the level's colour with its name, hidden until the stop
// shows the coming run's.
Handle<GameObject> LevelPicture(Scene& scene, GameObject* root, Level level, std::string title, Color color) {
    Image* picture = Panel(scene, root, std::string(ToString(level)) + "Picture", color, PictureSize, PictureAt);
    Line(scene, &picture->gameObject(), "LevelName", std::move(title), 60, {740, 80}, {0, 0}, {0.93f, 0.9f, 0.86f, 1});
    // The name is a child of the panel, so hiding the panel hides both, and the one handle
    // returned is enough to show them again.
    picture->gameObject().SetActive(false);
    return Handle<GameObject>(&picture->gameObject());
}

// The mode's badge in the picture's corner.
Handle<GameObject> ModeBadge(Scene& scene, GameObject* root, std::string_view name, std::string_view term, Color color, bool shown) {
    // With the present picture the centre is at x = 0 - 380 + 150 = -230 and y = -150 - 135 + 34 =
    // -251, which leaves 20 units at the left and 12 at the top. The badge hangs on the root, not
    // on a picture, so it serves whichever level is shown.
    Image* badge = Panel(scene, root, name, color, {260, 44}, {PictureAt.x - PictureSize.x / 2 + 150, PictureAt.y - PictureSize.y / 2 + 34});
    Line(scene, &badge->gameObject(), "ModeName", Localization::Get(term), 24, {250, 40}, {0, 0});
    badge->gameObject().SetActive(shown);
    return Handle<GameObject>(&badge->gameObject());
}

} // namespace

// Lays the stop out from top to bottom and fills PostGameAd's handles as it goes. Nothing is
// chosen here: a picture is made for each level the stop knows, and the component has to show the
// one for the coming run.
void BuildPostGameAdScene(Scene& scene) {
    GameObject* root = Screen(scene, "PostGameAdScreen");
    auto* stop = root->AddComponent<PostGameAd>();

    stop->mansion = LevelPicture(scene, root, Level::Mansion, Localization::Get("PostGameLevel_Mansion"), {0.26f, 0.07f, 0.06f, 1});
    stop->hospital = LevelPicture(scene, root, Level::Hospital, Localization::Get("PostGameLevel_Hospital"), {0.05f, 0.2f, 0.19f, 1});
    stop->hospital2 = LevelPicture(scene, root, Level::HOSPITALv2, Localization::Get("PostGameLevel_HOSPITALv2"), {0.07f, 0.15f, 0.23f, 1});
    stop->forest = LevelPicture(scene, root, Level::FOREST, Localization::Get("PostGameLevel_FOREST"), {0.06f, 0.17f, 0.07f, 1});
    // The field is called snow, but the picture it holds is the one for Level::Factory.
    stop->snow = LevelPicture(scene, root, Level::Factory, Localization::Get("PostGameLevel_Factory"), {0.2f, 0.24f, 0.3f, 1});
    stop->school = LevelPicture(scene, root, Level::Schoolv2, Localization::Get("PostGameLevel_Schoolv2"), {0.24f, 0.19f, 0.05f, 1});
    stop->garg = LevelPicture(scene, root, Level::garge, Localization::Get("PostGameLevel_garge"), {0.16f, 0.16f, 0.17f, 1});
    // The later levels, MonsterHospital to oldcity, in shades of one dusk.
    const std::string later[PostGameAd::NewLevelCount] = {
        Localization::Get("PostGameLevel_MonsterHospital"),  Localization::Get("PostGameLevel_MonsterCastle"),
        Localization::Get("PostGameLevel_DesertedForest"),   Localization::Get("PostGameLevel_OldVillage"),
        Localization::Get("PostGameLevel_SkullsVillage"),    Localization::Get("PostGameLevel_TheNewHospital"),
        Localization::Get("PostGameLevel_MilitaryDistrict"), Localization::Get("PostGameLevel_oldcity")};
    for (size_t i = 0; i < PostGameAd::NewLevelCount; ++i) {
        // The shade climbs from 0.1 for the first to 0.205 for the eighth, so red goes from 0.18
        // to 0.285 and blue from 0.2 to 0.305 while green stays at 0.06.
        const float shade = 0.1f + 0.015f * static_cast<float>(i);
        // Index 0 is MonsterHospital and index 7 is oldcity. This holds only while these levels
        // are consecutive in the enumeration and in the same order as the names in later;
        // otherwise a picture gets another level's name.
        const auto level = static_cast<Level>(static_cast<int32_t>(Level::MonsterHospital) + static_cast<int32_t>(i));
        stop->newlevels[i] = LevelPicture(scene, root, level, later[i], {shade + 0.08f, 0.06f, shade + 0.1f, 1});
    }
    // The four badges lie on the same spot and only the standard one starts visible, so showing
    // another means hiding this one.
    stop->sa = ModeBadge(scene, root, "StandardBadge", "Standard", {0.3f, 0.3f, 0.34f, 0.95f}, true);
    stop->an = ModeBadge(scene, root, "HalloweenBadge", "trickOrTreat", {0.7f, 0.33f, 0.05f, 0.95f}, false);
    stop->endless = ModeBadge(scene, root, "EndlessBadge", "Endless", {0.3f, 0.08f, 0.35f, 0.95f}, false);
    stop->sandbox = ModeBadge(scene, root, "SandboxBadge", "PostGameSandbox", {0.1f, 0.3f, 0.18f, 0.95f}, false);

    stop->TEC = Handle<Text>(Line(scene, root, FlowNames::StopObjective, {}, 40, {1000, 56}, {0, 30}, Gold));

    // One track: the opening bar's fill, and over it the real load's once the routing begins.
    GameObject* loadingPanel = Group(scene, root, FlowNames::LoadingPanel, {760, 40}, {0, 150});
    Image* opening = Bar(scene, loadingPanel, "OpeningBar", {600, 18}, {0, 0}, {0.45f, 0.45f, 0.5f, 1});
    // Bar() returns the fill, so its parent is the track; adding the second fill there puts both
    // on the same track.
    Image* load = Prefabs::Widget(scene, opening->gameObject().Parent(), "LoadBarFill")->AddComponent<Image>();
    load->color = BarFill;
    load->raycastTarget = false;
    // Starts empty, or it would cover the opening bar before the load has begun.
    load->fillAmount = 0;
    load->gameObject().AddComponent<RectLayout>()->Stretch(3);
    // The numbers run against the order of use: image2 is the opening bar, which comes first, and
    // image is the real load.
    stop->image2 = Handle<Image>(opening);
    stop->image = Handle<Image>(load);
    stop->loadingPanel = Handle<GameObject>(loadingPanel);

    // Spans 80 to 170 and so takes in the loading panel's 130 to 170; it starts hidden to leave
    // the bar in view. The waiting text below begins at 185.
    Image* houseAds = Panel(scene, root, FlowNames::HouseAdsPanel, {0.1f, 0.1f, 0.13f, 1}, {760, 90}, {0, 125});
    Line(scene, &houseAds->gameObject(), "HouseAdTitle", Localization::Get("HouseAdTitle"), 30, {740, 40}, {0, -22}, Gold);
    Line(scene, &houseAds->gameObject(), "HouseAdText", Localization::Get("HouseAdText"), 24, {740, 34}, {0, 20});
    houseAds->gameObject().SetActive(false);
    stop->houseAds = Handle<GameObject>(&houseAds->gameObject());

    stop->pleaseWait = Handle<Text>(Line(scene, root, FlowNames::PleaseWait, {}, 28, {600, 40}, {0, 205}, Pale));
    Button* next = ActionButton(scene, root, FlowNames::PostGameContinueButton, "PostGameContinue", {320, 60}, {0, 275});
    MenuWidgets::OnClick(next, stop, [](PostGameAd& self) { self.Continue(); });
    // The button is left active here; the handle lets the stop decide when it can be seen.
    stop->continueButton = Handle<GameObject>(&next->gameObject());
}

} // namespace ng
