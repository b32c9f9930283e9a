/*
 * Asks whether to leave the level and routes the answer. Staying closes the dialog and may bring
 * back the offer of extra shots that led here. Leaving depends on hasPlayed: it posts the loss
 * once a shot was played, and otherwise returns to the lobby. The same flag picks the message, so
 * the text and the outcome agree.
 */
#include "game/play/LayerQuitLevelConfirm.h"

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/play/ScenePlay.h"

namespace game {

namespace {
constexpr int kTitleRow = 85;
constexpr int kMessageRow = 86;
// After the first shot leaving loses the level, which costs a life: the message says so.
constexpr int kLifeLostMessageRow = 573;
// The title asks "leave?", so staying is "No" and leaving is "Yes" (the rows of the quit-game
// dialog).
constexpr int kKeepRow = 87;
constexpr int kQuitRow = 88;
constexpr int kOpenLastFrame = 20;
}  // namespace

bool LayerQuitLevelConfirm::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (auto* message = engine::findChild<engine::Text>(content_, "next_life_caption"))
        setLocalizedText(message, hasPlayed ? kLifeLostMessageRow : kMessageRow, 2);
    // Shares tag 0 with the "No" button, so closing the dialog counts as staying.
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    if (engine::Widget* keep = bindButton(engine::findChild(content_, "btn_no"), 0)) {
        if (engine::Text* label = textChild(keep)) setLocalizedText(label, kKeepRow);
    }
    if (engine::Widget* quitButton = bindButton(engine::findChild(content_, "btn_yes"), kQuitTag)) {
        if (engine::Text* label = textChild(quitButton)) setLocalizedText(label, kQuitRow);
    }
    return true;
}

void LayerQuitLevelConfirm::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // Any tag other than 0 leaves the level, so a new button that should not leave needs tag 0 or
    // a branch of its own.
    if (tagOf(sender) == 0) {
        keepPlaying();
    } else {
        quit();
    }
}

void LayerQuitLevelConfirm::quit() {
    close(nullptr);
    if (hasPlayed) {
        playSoundEffect(kClickSound);
        engine::NotificationCenter::instance().post(notify::kShowLose);
        return;
    }
    // Nothing was played yet: back to the lobby with no life lost.
    SceneSwitch::lobbyReason = EnterLevelFromType::levelLeft;
    engine::NotificationCenter::instance().post(notify::kGoToLevel);
}

void LayerQuitLevelConfirm::keepPlaying() {
    // Taken and held before the close, because a removed popup no longer has a parent to add the
    // offer to.
    engine::RefPtr<engine::Node> parent(getParent());
    close(kCloseSound);
    if (!LayerOutOfBubbles::showReopen || !parent) return;
    const std::string name = layoutName(LayerOutOfBubbles::kNodeNameEntry);
    // An offer already present under this name is kept, so two never stack.
    if (parent->getChildByName(name)) return;
    if (LayerOutOfBubbles* offer = LayerOutOfBubbles::create()) parent->addChild(offer, 0, name);
}

}  // namespace game
