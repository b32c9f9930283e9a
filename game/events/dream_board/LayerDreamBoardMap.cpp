/*
 * Builds the map panel, draws the state of the boards from one snapshot of the rules and routes
 * taps to the shop, the help or the current board. Opening binds the widgets first, then sets the
 * looks, plays a pending board change over them and claims the prize. Each board's look is kept in
 * boards_, which both the drawing and the tap check read, so a board that is still opening can't
 * be entered. A timer refreshes the countdown every second while the rest changes only through
 * actions started at opening.
 */
#include "game/events/dream_board/LayerDreamBoardMap.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/events/dream_board/LayerDreamBoardHelp.h"
#include "game/events/dream_board/LayerDreamDiceShop.h"
#include "game/events/dream_board/LayerDreamRewardPopup.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

using Rules = DreamBoardRules;

constexpr const char* kOpenBoardSound = "kvx_poi_align";
constexpr const char* kDoneSound = "kvx_boo_dial";
// The shop button shakes now and then so the player finds the dice.
constexpr double kWiggleWait = 3.0;

engine::Text* textAt(const engine::Node* parent, int entry) { return childByEntryAs<engine::Text>(parent, entry); }

// Boards count from 0 in code and from 1 in the layout, so board 0 gives "btn_level_1".
std::string holderName(int board) {
    char name[24];
    std::snprintf(name, sizeof name, LayerDreamBoardMap::kHolderFormat, board + 1);
    return name;
}

// Board 1 when locked asks for "dream_map/board_2_locked.png". The name is tried as a sprite frame
// first and loaded as a texture of its own only when no such frame is found. A node that is null
// or not a sprite is left alone.
void showPicture(engine::Node* node, int board, bool locked) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return;
    const std::string file = "dream_map/board_" + std::to_string(board + 1) + (locked ? "_locked" : "") + ".png";
    if (!sprite->setSpriteFrame(file)) sprite->setTexture(file);
}

engine::FiniteTimeAction* popIn() {
    return engine::Sequence::create(engine::ScaleTo::create(0.3, 1.3f), engine::ScaleTo::create(0.1, 1.0f));
}

}  // namespace

bool LayerDreamBoardMap::init() {
    if (!Layer::init()) return false;
    // The dream board's panels open with their own sound.
    playSoundEffect(kOpenBoardSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    // Without content there is nothing to bind, and leaving here also skips refreshBoards and
    // markMapSeen, so no mark is stored and no prize claimed for a map that showed nothing.
    if (!content_) return true;
    setLocalizedText(textAt(content_, kTitleEntry), localizedString(kTitleRow));
    setLocalizedText(textAt(content_, kTextEntry), localizedString(kTextRow));
    if (auto* prize = textAt(content_, kPrizeEntry)) prize->setString(FeatureStrings::formatThousands(Rules::kAllBoardsCoins));
    countdown_ = textAt(content_, kCountdownEntry);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    shop_ = bindButton(childByEntry(content_, kShopEntry), kShopTag);
    if (shop_) {
        setLocalizedText(textAt(shop_, kShopLabelEntry), localizedString(kShopRow));
        // The turns add up to zero (15 - 30 + 25 - 10), so the button is upright again after each
        // round and doesn't drift however long the map stays open.
        shop_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kWiggleWait), engine::RotateBy::create(0.1, 15.0f),
            engine::RotateBy::create(0.2, -30.0f), engine::RotateBy::create(0.16, 25.0f),
            engine::RotateBy::create(0.07, -10.0f))));
    }
    help_ = bindButton(childByEntry(content_, kHelpEntry), kHelpTag);
    bindBoards();
    // Called once by hand so the label is right from the start, as the timer below works in steps
    // of a second.
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "dream_map_countdown");
    refreshBoards();
    Rules::markMapSeen();
    return true;
}

// The button gets tag b + 1, which keeps the boards at 1 to 5, clear of the shop's 7 and the
// help's 8. A board without a button keeps null for its parts too, and the code that uses them
// checks for that.
void LayerDreamBoardMap::bindBoards() {
    for (int b = 0; b < Rules::kBoards; ++b) {
        engine::Node* holder = content_->getChildByName(holderName(b));
        Board& board = boards_[b];
        board.button = bindButton(childByEntry(holder, kBoardButtonEntry), b + 1);
        if (!board.button) continue;
        board.look = board.button->getChildByName("look");
        board.lock = board.button->getChildByName("lock");
        board.done = board.button->getChildByName("done");
    }
}

// The snapshot is taken before anything is marked as shown. The looks are set first because
// playBoardChange builds on them: it needs the completed board's tick visible and then puts the
// next board back to locked.
void LayerDreamBoardMap::refreshBoards() {
    const Rules::MapView view = Rules::mapView();
    for (int b = 0; b < Rules::kBoards; ++b) showLook(b, view.looks[static_cast<size_t>(b)]);
    if (view.boardChange) playBoardChange(view);
    // Paid with its flag cleared before anything shows it; the popup only counts it up.
    prizePaid_ = Rules::claimAllBoardsReward();
    if (prizePaid_ > 0) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kPrizeDelay), engine::CallFunc::create([this] {
            LayerDreamRewardPopup::open(*this, LayerDreamRewardPopup::Kind::allBoards);
        })));
    }
}

// Sets everything a look consists of, so it can be called again for the same board with another
// look. The look is recorded even when the button is missing, which keeps shownLook in step with
// the rules.
void LayerDreamBoardMap::showLook(int b, Look look) {
    Board& board = boards_[b];
    board.shown = look;
    if (!board.button) return;
    // A locked board keeps its place and its picture, greyed under a padlock, and takes no taps.
    board.button->setEnabled(look != Look::locked);
    showPicture(board.look, b, look == Look::locked);
    if (board.lock) board.lock->setVisible(look == Look::locked);
    if (board.done) board.done->setVisible(look == Look::completed);
    // Ends a breathing left from an earlier call, which could have stopped at any size, hence the
    // scale reset. Without this a second call with Look::current would run two breathings on one
    // button.
    board.button->stopActionByTag(1);
    board.button->setScale(1.0f);
    if (look == Look::current) {
        auto* breathe = engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.6, 1.05f), engine::ScaleTo::create(0.6, 1.0f)));
        breathe->setTag(1);
        board.button->runAction(breathe);
    }
}

// The change is marked as shown before it plays, so a map closed halfway doesn't play it again at
// the next opening. Both board numbers are clamped because they index boards_.
void LayerDreamBoardMap::playBoardChange(const Rules::MapView& view) {
    Rules::markBoardChangeShown();
    const int completed = std::clamp(view.oldBoard, 0, Rules::kBoards - 1);
    const int next = std::clamp(view.board, 0, Rules::kBoards - 1);
    if (engine::Node* done = boards_[completed].done) {
        // The tick is already visible from showLook, so it is shrunk here to grow from 0.1 past
        // full size to 1.3 and settle at 1.
        done->setScale(0.1f);
        done->runAction(popIn());
    }
    // The next board shows locked until it opens, and only then takes taps.
    showLook(next, Look::locked);
    // The padlock starts to go after 5/6 of a second, and the board turns current 1.25 seconds
    // later, about 2.1 seconds after the opening. The last step goes through showLook, which
    // enables the button and starts its breathing.
    runAction(engine::Sequence::create(engine::DelayTime::create(kUnlockDelay), engine::CallFunc::create([this, next] {
        playSoundEffect(kDoneSound);
        Board& board = boards_[next];
        if (board.lock) {
            board.lock->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3, 1.4f), engine::Hide::create()));
        }
        showPicture(board.look, next, false);
        // Only the picture changes here. The button stays disabled and the recorded look stays
        // locked until the closing showLook.
        if (board.button) board.button->setEnabled(false);
    }), engine::DelayTime::create(kUnlockSeconds), engine::CallFunc::create([this, next] { showLook(next, Look::current); })));
}

// Numbers out of range answer for the nearest board, so 7 gives the look of board 4.
LayerDreamBoardMap::Look LayerDreamBoardMap::shownLook(int board) const {
    return boards_[std::clamp(board, 0, Rules::kBoards - 1)].shown;
}

engine::Widget* LayerDreamBoardMap::boardButton(int board) const {
    return boards_[std::clamp(board, 0, Rules::kBoards - 1)].button;
}

void LayerDreamBoardMap::refreshCountdown() {
    // The map stays open when the run ends; it then counts zero.
    if (countdown_) countdown_->setString(formatTimeLeft(std::max(0, Rules::remainingSeconds())));
}

// The request for the board layer is handed to close as its callback, so it belongs to the map's
// closing and is not made on the tap itself.
void LayerDreamBoardMap::openCurrentBoard() {
    close(kOpenBoardSound, kCloseFirstFrame, kCloseLastFrame, [] { requestLobbyPanel(ELayers::dreamBoard); });
}

void LayerDreamBoardMap::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    // Shop, help and close have fixed tags and return from their cases; what is left falls through
    // to the board check below, where tag 3 stands for board 2.
    switch (tag) {
        case kCloseTag:
            close(kOpenBoardSound);
            return;
        case kShopTag:
            LayerDreamDiceShop::open(*this);
            return;
        case kHelpTag:
            // Looked up by name so that another tap doesn't stack a second help panel over the
            // first.
            if (!getChildByName(LayerDreamBoardHelp::kNodeName)) {
                addNewPanel<LayerDreamBoardHelp>(*this, LayerDreamBoardHelp::kZOrder, LayerDreamBoardHelp::kNodeName);
            }
            return;
        default:
            break;
    }
    // Only the current board opens; a completed one answers with the click alone.
    if (tag >= 1 && tag <= Rules::kBoards && tag - 1 == Rules::board() && shownLook(tag - 1) == Look::current) {
        openCurrentBoard();
    }
}

}  // namespace game
