/*
 * Carries out scripted acts at their frames: some reach straight into the scene's objects, others
 * become SDL events, window calls or presses on a virtual gamepad. Run is called before each
 * engine step; it first lets go of what the previous call pressed, then notes a change of scene,
 * then performs the acts that Due picks out. A click, a key and a pad button each leave their
 * opposite in `releases`, so a press lasts one frame. An act that finds its objects missing logs a
 * warning, and the rest of the script goes on.
 */
#include "desktop/DesktopActs.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Application.h"
#include "game/core/MessageIds.h"
#include "game/monsters/CharlieManager.h"
#include "game/monsters/Vision.h"
#include "game/pickups/EyesManager.h"
#include "game/player/PlayerManager.h"
#include "game/run/ExitDoor.h"
#include "game/run/MoneyBagsManager.h"
#include "game/prefabs/OptionsPrefabs.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ng::desktop {

namespace {

void LookThroughTheMonster(Scene& scene) {
    EyesManager* eyes = scene.FindObjectOfType<EyesManager>();
    Vision* vision = scene.FindObjectOfType<Vision>(true);
    if (!eyes || !vision) return Log::Warning("act eye: this scene has no eyes to look through");
    // Credited before the look is asked for, so that a player with none left has a pair to spend.
    eyes->AddRewardedEyes();
    vision->EnemyVision();
}

// Wakes the monster one step in front of the player, looking at him.
void BringTheMonster(Scene& scene) {
    GameObject* player = PlayerManager::Instance() ? PlayerManager::Instance()->Player() : nullptr;
    std::vector<GameObject*> monsters;
    scene.FindGameObjectsWithTag("Enemy", monsters);
    NavMeshAgent* agent = nullptr;
    for (GameObject* monster : monsters) {
        // An active monster without an agent leaves this null and the search goes on to the next
        // one.
        if (monster->activeInHierarchy()) agent = monster->GetComponent<NavMeshAgent>();
        if (agent) break;
    }
    if (!player || !agent) return Log::Warning("act catch: this scene has no player or no monster awake");
    const Transform& at = player->transform();
    // Woken first: waking sends it to one of its starting places.
    Messenger::Post(MessageIds::ActivateEnemy);
    // One and a half units along the player's forward: with him at (2, 0, 3) facing (0, 0, 1), the
    // monster goes to (2, 0, 4.5). A refused warp is only logged; the monster has been woken all
    // the same.
    if (!agent->Warp(at.Position() + at.Forward() * 1.5f)) return Log::Warning("act catch: the monster cannot stand in front of the player");
    Log::Trace("act", "catch: " + agent->gameObject().name() + " brought face to face with the player");
}

// Wakes the travelling ghost at the mouth of the portal it walks into next, and stands the
// player, cloaked so that it leaves him be, a few steps away looking at it sinking in.
void WatchThePortal(Scene& scene) {
    CharlieManager* ghost = nullptr;
    std::vector<CharlieManager*> ghosts;
    scene.FindObjectsOfType(ghosts);
    for (CharlieManager* candidate : ghosts) {
        // There is no break, so among several active ghosts the last one in the list is used.
        if (candidate->gameObject().activeInHierarchy()) ghost = candidate;
    }
    FirstPersonController* player = PlayerManager::Instance() ? PlayerManager::Instance()->playerHandler() : nullptr;
    if (!ghost || !ghost->agent || !player) return Log::Warning("act portal: this scene has no travelling monster or no player");
    Messenger::Post(MessageIds::CloakChanged, true);
    Messenger::Post(MessageIds::ActivateEnemy);
    const GameObject* portal = ghost->targetWalkingPortal.Get();
    // The cloak and the wake-up have been posted by now, and giving up here does not take them
    // back.
    if (!portal || !ghost->entryPoint) return Log::Warning("act portal: the monster has no portal to walk into");
    const Vector3 mouth = portal->transform().Position(), entry = ghost->entryPoint->Position();
    // Height is left out, so the direction from the portal to the entry point is level. With the
    // mouth at (0, 1, 0) and the entry at (0, 0, 2), `out` is (0, 0, 1): the ghost stands at the
    // entry and the player at (0, 0, 5), looking past it at (0, 2, 0).
    const Vector3 out = Vector3{entry.x - mouth.x, 0, entry.z - mouth.z}.Normalized();
    ghost->agent->Warp(entry);
    player->transform().SetPosition(entry + out * 3.0f);
    player->LookAt(mouth + Vector3{0, 1.0f, 0});
}

// Every bag counted as collected, then through the exit: the run ends as an escape does.
void EscapeNow(Scene& scene) {
    MoneyBagsManager* bags = scene.FindObjectOfType<MoneyBagsManager>();
    ExitDoor* exit = scene.FindObjectOfType<ExitDoor>();
    if (!bags || !exit) return Log::Warning("act escape: this scene has no bags to collect or no exit");
    while (bags->bagsCollected < bags->bagsToCollect) bags->CollectBag();
    exit->Clicked();
}

// Whatever is not matched falls through to the right of the D-pad. The option parser lets ten
// names pass, and "right" is the one not tested here; a name added to its list alone would press
// right.
SDL_GameControllerButton PadButton(const std::string& name) {
    if (name == "a") return SDL_CONTROLLER_BUTTON_A;
    if (name == "b") return SDL_CONTROLLER_BUTTON_B;
    if (name == "x") return SDL_CONTROLLER_BUTTON_X;
    if (name == "y") return SDL_CONTROLLER_BUTTON_Y;
    if (name == "start") return SDL_CONTROLLER_BUTTON_START;
    if (name == "back") return SDL_CONTROLLER_BUTTON_BACK;
    if (name == "up") return SDL_CONTROLLER_BUTTON_DPAD_UP;
    if (name == "down") return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    if (name == "left") return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

} // namespace

DesktopActs::DesktopActs(std::vector<DesktopAct> acts_, SDL_Window* window_) : acts(std::move(acts_)), window(window_) {
    releases.reserve(4);
    // Without a pad act no gamepad is attached, so the game does not see a controller that the
    // script has no use for.
    if (std::none_of(acts.begin(), acts.end(), [](const DesktopAct& act) { return act.name == "pad"; })) return;
    // Plugged in before the first frame, so the input backend has opened it by the first press.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // Covers SDL's whole range of controller buttons, because PushPad uses the controller button's
    // number directly as the index of the joystick button.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "scripted gamepad";
    // Stops at the first step that fails. `pad` then stays null and PushPad warns instead of
    // pressing; a device that was attached but could not be opened keeps its index in `padDevice`
    // for the destructor to detach.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0 || (padDevice = SDL_JoystickAttachVirtualEx(&desc)) < 0 ||
        !(pad = SDL_JoystickOpen(padDevice))) {
        Log::Warning(std::string("act pad: no virtual gamepad: ") + SDL_GetError());
    }
}

// Closes the handle before detaching its device. Either may be missing, when no act wanted a
// gamepad or the constructor stopped half-way.
DesktopActs::~DesktopActs() {
    if (pad) SDL_JoystickClose(pad);
    if (padDevice >= 0) SDL_JoystickDetachVirtual(padDevice);
}

// An act without a scene counts from the start of the run. One for a scene's frame 30 is due at
// frame 230 if that scene was first seen at frame 200, and comes due again when the scene is
// entered anew from another.
bool DesktopActs::Due(const DesktopAct& act, int frame) const {
    if (act.scene.empty()) return act.frame == frame;
    return act.scene == sceneName && frame - sceneStart == act.frame;
}

void DesktopActs::PushMouse(const std::string& point, bool click) {
    const size_t comma = point.find(',');
    // The option parser has already accepted the text as a pair of numbers, so it is not checked
    // again: "640,360" gives 640 and 360.
    const int x = std::atoi(point.substr(0, comma).c_str()), y = std::atoi(point.substr(comma + 1).c_str());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window);
    motion.motion.x = x;
    motion.motion.y = y;
    // The motion is queued ahead of the press, so the pointer is already at the point when the
    // button goes down.
    SDL_PushEvent(&motion);
    if (!click) return;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = motion.motion.windowID;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.clicks = 1;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
    // Made from a copy of the press, so the window, button and position of the two agree.
    Release release{press};
    release.event.type = SDL_MOUSEBUTTONUP;
    release.event.button.state = SDL_RELEASED;
    releases.push_back(release);
}

void DesktopActs::Resize(const std::string& size) {
    const size_t cross = size.find('x');
    SDL_SetWindowSize(window, std::atoi(size.substr(0, cross).c_str()), std::atoi(size.substr(cross + 1).c_str()));
}

void DesktopActs::PushKey(const std::string& name) {
    // The option parser only asks for some text here, so a misspelt key first shows when its act
    // is due.
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return Log::Warning("act key: SDL knows no key named \"" + name + "\"");
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.windowID = SDL_GetWindowID(window);
    press.key.state = SDL_PRESSED;
    press.key.keysym.scancode = code;
    // The scancode names the physical key, the key code what the current layout puts on it; a
    // reader of the event may go by either.
    press.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&press);
    Release release{press};
    release.event.type = SDL_KEYUP;
    release.event.key.state = SDL_RELEASED;
    releases.push_back(release);
}

void DesktopActs::PushPad(const std::string& button) {
    if (!pad) return Log::Warning("act pad: no gamepad to press " + button + " on");
    const SDL_GameControllerButton which = PadButton(button);
    // This sets a state rather than queuing an event, and the button stays down until told
    // otherwise. That is why its release holds a button number and not an SDL event.
    SDL_JoystickSetVirtualButton(pad, which, SDL_PRESSED);
    Release release{};
    release.pad = true;
    release.button = which;
    releases.push_back(release);
}

void DesktopActs::Run(int frame, Engine& engine) {
    // Releases go out ahead of this frame's acts, so the same key pressed on two frames running
    // still counts as two presses.
    for (Release& release : releases) {
        if (release.pad) SDL_JoystickSetVirtualButton(pad, release.button, SDL_RELEASED);
        else SDL_PushEvent(&release.event);
    }
    // Emptied before the acts run, because they add releases meant for the next call.
    releases.clear();
    // Only names are compared: loading the same scene again without another in between does not
    // restart its count.
    if (const std::string& active = engine.ActiveScene().name(); active != sceneName) {
        sceneName = active;
        sceneStart = frame;
    }
    // Acts due on the same frame run in the order given. A quit among them only raises the flag,
    // so those after it still run.
    for (const DesktopAct& act : acts) {
        if (!Due(act, frame)) continue;
        Log::Trace("act", act.name + (act.argument.empty() ? "" : ":" + act.argument) + " at frame " + std::to_string(frame));
        if (act.name == "eye") LookThroughTheMonster(engine.ActiveScene());
        else if (act.name == "catch") BringTheMonster(engine.ActiveScene());
        else if (act.name == "portal") WatchThePortal(engine.ActiveScene());
        else if (act.name == "unfocus") engine.SendApplicationFocus(false);
        else if (act.name == "escape") EscapeNow(engine.ActiveScene());
        else if (act.name == "move" || act.name == "click") PushMouse(act.argument, act.name == "click");
        else if (act.name == "key") PushKey(act.argument);
        else if (act.name == "pad") PushPad(act.argument);
        else if (act.name == "options") Prefabs::ShowOptionsWindow(engine.ActiveScene());
        else if (act.name == "size") Resize(act.argument);
        else if (act.name == "fullscreen" || act.name == "windowed") {
            // As the options' switch asks for it, through the application's display handler.
            const auto mode = Application::LastDisplayModeRequest();
            // Keeps the vsync of the last request, or turns it on when there has been none.
            Application::RequestDisplayMode(act.name == "fullscreen", mode ? mode->vsync : true);
        } else if (act.name == "quit") quit = true;
    }
}

} // namespace ng::desktop
