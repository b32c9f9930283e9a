/*
 * Passes the board's display requests on to the HUD and its level figures to static fields of the
 * level panels. addHud() must come first, since it sets the two pointers the other methods use;
 * until then, or when the HUD cannot be created, HUD calls fall back to a default or do nothing.
 * The static fields belong to the panels' classes, so they can be set before a panel exists.
 */
#include "game/play/PlayBoardScreen.h"

#include "engine/ui/Widget.h"
#include "game/board/LayerBoardPlay.h"
#include "game/hud/NodeTicketCounter.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LayerQuitLevelConfirm.h"

namespace game {

void PlayBoardScreen::addHud(LayerBoardPlay& board) {
    board_ = &board;
    hud_ = LayerPlayHud::create();
    if (hud_) board.addChild(hud_);
}

LayerPlayHud* PlayBoardScreen::hudOf(const LayerBoardPlay& board) {
    // A board can carry another kind of screen, so the cast may give null; that is an expected
    // answer, and callers have to test for it.
    const auto* screen = dynamic_cast<const PlayBoardScreen*>(&board.screen());
    return screen ? screen->hud_ : nullptr;
}

void PlayBoardScreen::setTargetCount(int n) {
    if (hud_) hud_->setTargetCount(n);
}

int PlayBoardScreen::targetCount() const { return hud_ ? hud_->targetCount() : 0; }

void PlayBoardScreen::setPathCount(int row) {
    if (hud_) hud_->setPathCount(row);
}

void PlayBoardScreen::refreshHud() {
    if (hud_) hud_->refreshView();
}

engine::Vec2 PlayBoardScreen::targetIconPosition() const {
    if (!hud_ || !board_) return BoardScreen::targetIconPosition();
    return board_->convertToNodeSpace(hud_->targetIconWorldPosition());
}

engine::Node* PlayBoardScreen::boosterStepsNode() const { return hud_; }

void PlayBoardScreen::flyTicketsIn(int channel, const engine::Vec2& from, int n) {
    // Null when either the HUD or the counter of this channel is absent; the tickets then simply
    // do not fly.
    if (NodeTicketCounter* counter = hud_ ? hud_->ticketCounter(channel) : nullptr) counter->flyTicketsIn(from, n);
}

void PlayBoardScreen::hideBoosterCancel() {
    if (!hud_) return;
    if (engine::Widget* cancel = hud_->cancelButton()) cancel->setVisible(false);
}

void PlayBoardScreen::setStartingBubbleCount(int n) { LayerLevelFailed::initialBubbleCount = n; }

// Hands out the flags themselves, not a copy: a write through this pointer changes
// LayerLevelStart::isSelect.
bool* PlayBoardScreen::preLevelBoosters() { return LayerLevelStart::isSelect; }

void PlayBoardScreen::markLevelPlayed() { LayerQuitLevelConfirm::hasPlayed = true; }

}  // namespace game
