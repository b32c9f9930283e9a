#pragma once
// The scene of one level: a dimmed background picture chosen by the level number, the
// gameplay layer (which builds the board, the HUD and the shooter widgets itself) and the
// observers through which the level's dialogs leave the level ("go_to_level" to the lobby,
// "show_lose" to the level-failed panel) and a finished rewarded video grants its shots.
// When no board can be started (the level's file or the board's layout could not be read)
// the scene shows a message whose one button goes back to the map; no life is taken.
//
// The scene never changes level itself: the level is the stored current one when it is
// made, and a new level means a new scene.
//
// Coin packs bought while playing arrive through the base scene's one-second delivery, one
// pack a tick in ascending product order; the scene adds no second delivery of its own, which
// would hand out two packs in the same second.
#include <string>

#include "game/scene/SceneBase.h"

namespace game {

class LayerBoardPlay;

class ScenePlay : public SceneBase {
public:
    static constexpr const char* kSceneName = "ScenePlay";
    static constexpr const char* kBackgroundName = "Background";
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr int kBackgroundCount = 12;
    static constexpr int kLevelsPerBackground = 7;
    static constexpr int kLoadFailureZ = 10;

    // The play scene of the current level, autoreleased; null when it cannot be made.
    static engine::Scene* createScene();
    // Replaces the running scene by a new play scene under the 0.6 s fade; when none can be
    // made the running scene stays.
    static void replaceRunningScene();
    // "primitive/arm<k>.jpg" with k = (level / 7) mod 12.
    static std::string backgroundFile(int level);
    // Puts back the per-level flags of the level's dialogs (done by every new play scene).
    static void resetLevelDialogs();

    ENGINE_CREATE_FUNC(ScenePlay)
    bool init() override;
    ~ScenePlay() override;
    const char* typeName() const override { return kSceneName; }

    LayerBoardPlay* board() const { return board_; }

    void onOpenCoinStore();
    void onReturnToMap();
    void onShowLevelFailed();
    void onVideoRewarded();

private:
    void addBackground();
    void addBoard();
    // The panel of a level that could not be started; its button goes back to the map.
    void showLoadFailure();

    LayerBoardPlay* board_ = nullptr;
    bool leaving_ = false;
};

}  // namespace game
