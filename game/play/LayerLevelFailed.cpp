/*
 * Takes a life and reports the loss while the panel is being built, then leads either to the lobby
 * or to a new level-start popup. The work runs once, inside init, so creating the panel is what
 * charges the player. The tags given to bindButton are what onButtonTouch later tells the buttons
 * apart by. The board must have set initialBubbleCount before that, because init computes the
 * reported share at once.
 */
#include "game/play/LayerLevelFailed.h"

#include <cmath>
#include <cstdio>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/LayerLives.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/ScenePlay.h"

namespace game {

int LayerLevelFailed::initialBubbleCount = 0;

namespace {

// Pairs a label's name in the layout with the text row it shows; init walks the table and skips
// labels the layout lacks.
struct LabelRow {
    const char* name;
    int row;
};
// A loss pays nothing: the captions say the level's coins were collected and lost with it,
// so that no player reads the panel as coins received.
constexpr LabelRow kCaptions[] = {{"caption_level_coins", 570}, {"caption_reward", 80}, {"caption_total", 571}};
constexpr int kTitleRow = 77;
constexpr int kRetryTextRow = 78;
constexpr int kHomeTextRow = 83;

}  // namespace

// Gives the bubbles left in tenths of the starting number, cut toward zero: 7 left of 40 is 70 /
// 40 = 1.75, reported as 1. Multiplying as float keeps a large count from overflowing an int.
int LayerLevelFailed::leftBubbleValue(int targetCount, int initialCount) {
    // A level that started without counted bubbles has no share to report (the division would
    // give infinity or NaN, which no int holds).
    if (initialCount <= 0) return 0;
    const float value = static_cast<float>(targetCount) * 10.0f / static_cast<float>(initialCount);
    // Converting a float outside the range of int is undefined, so the bound sits a little below
    // the largest int.
    if (!std::isfinite(value) || value > 2e9f || value < -2e9f) return 0;
    return static_cast<int>(value);
}

// Integer division groups levels by fifty: 49 gives suffix 0, 50 gives 1, and the last reported
// level, 499, gives 9.
std::string LayerLevelFailed::lossEventName(int level) { return "a_lose_left_bubbles_percent" + std::to_string(level / 50); }

bool LayerLevelFailed::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    if (engine::Widget* home = bindButton(engine::findChild(content_, "btn_home"), kHomeTag)) {
        if (engine::Text* label = textChild(home)) setLocalizedText(label, kHomeTextRow);
    }
    if (engine::Widget* retry = bindButton(engine::findChild(content_, "btn_retry"), kRetryTag)) {
        if (engine::Text* label = textChild(retry)) setLocalizedText(label, kRetryTextRow);
    }
    for (const LabelRow& caption : kCaptions) {
        if (auto* text = engine::findChild<engine::Text>(content_, caption.name)) setLocalizedText(text, caption.row);
    }
    // Comes after the layout check, so a panel that failed to load costs no life.
    LayerLives::setLives(LayerLives::lives() - 1);
    refreshView();
    const int level = LevelDataStore::currentLevel();
    if (level <= kLastReportedLevel) {
        // Without a board the count is 0, and the report then carries 0.
        const int target = LayerBoardPlay::instance ? LayerBoardPlay::instance->targetCount : 0;
        char params[32];
        // Level 7 with a value of 3 becomes "007@3"; two ints of full length still fit the buffer.
        std::snprintf(params, sizeof params, "%03d@%d", level, leftBubbleValue(target, initialBubbleCount));
        sendAnalyticsEvent(lossEventName(level), params);
    }
    return true;
}

void LayerLevelFailed::refreshView() {
    const std::string coins = std::to_string(LayerPlayHud::coinsCount);
    if (auto* t = engine::findChild<engine::Text>(content_, "level_coins")) t->setString(coins);
    if (auto* t = engine::findChild<engine::Text>(content_, "reward_coins")) t->setString("0");
    if (auto* t = engine::findChild<engine::Text>(content_, "total_coins")) t->setString(coins);
    playSoundEffect("kvx_lou_delegate");
}

void LayerLevelFailed::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    playSoundEffect(kButtonSound);
    // Every tag other than retry goes home, which includes the close button's 0.
    if (tagOf(sender) == kRetryTag) {
        // Read before closing, so that placing the popup does not depend on this panel still being
        // attached.
        engine::Node* parent = getParent();
        close(nullptr);
        sendHostMessage(kMessageInterstitial);
        if (!parent) return;
        if (LayerLevelStart* popup = LayerLevelStart::create()) {
            // Makes closing the popup lead to the lobby instead of back to the lost board.
            popup->fromLevel = true;
            parent->addChild(popup, 0, layoutName(LayerLevelStart::kNodeNameEntry));
        }
        return;
    }
    // Home: the panel stays on screen until the lobby replaces the scene.
    close(nullptr, kCloseFirstFrame, kCloseLastFrame, [] {
        // The callback captures nothing, so it does not need the panel to be alive; the reason is
        // set before the notification for whoever handles it.
        sendHostMessage(kMessageInterstitial);
        SceneSwitch::lobbyReason = EnterLevelFromType::levelLeft;
        engine::NotificationCenter::instance().post(notify::kGoToLevel);
    });
}

}  // namespace game
