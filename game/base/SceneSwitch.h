#pragma once
// How a screen leaves its scene without naming another one: the application registers the
// switches at launch, and the level's dialogs, the features and the shared floors ask for
// "the lobby, for this reason" or "the level". Only the application and the scenes
// themselves name scenes. A switch that was never registered does nothing.
namespace game {

// Why the lobby is entered.
enum class EnterLevelFromType {
    appLaunch = 0,   // the first lobby after launch: only a few arrival popups
    levelWon = 1,    // the queue ends with the next level-start popup
    levelLeft = 2,
    eventScene = 3,  // back from an event scene: one popup at most
};

class SceneSwitch {
public:
    using ToLobby = void (*)(EnterLevelFromType reason);
    using ToLevel = void (*)();

    SceneSwitch() = delete;

    // Registering again replaces the switches, so a relaunch or a test may register as often
    // as it likes.
    static void setSwitches(ToLobby toLobby, ToLevel toLevel);
    // A new lobby entered for the reason, in place of the running scene.
    static void toLobby(EnterLevelFromType reason);
    // Replaces the running scene with the scene of the current level.
    static void toLevel();

    // Why the next lobby is entered: set by whoever leaves for it, read when the lobby is built.
    static inline EnterLevelFromType lobbyReason = EnterLevelFromType::appLaunch;
};

}  // namespace game
