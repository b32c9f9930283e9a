/*
 * Runs the treasure express panel as a view over the state that TreasureExpressRules stores.
 * init() binds the layout's nodes once, and refreshView() redraws them from the stored list
 * whenever a spin, a refresh or a trip has changed it. A spin is settled by Rules::spin() first
 * and then played out: stepCursor() chains itself step by step until land() flies the reward into
 * its wagon. spinningWagon_ and trainAway_ mark the two long animations, and refreshView() and the
 * button handlers read them to hold back what must not be shown or tapped yet.
 */
#include "game/sales/treasure_express/LayerTreasureExpress.h"

#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/treasure_express/LayerTreasureExpressHelp.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/sales/treasure_express/TreasureExpressTable.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

using Rules = TreasureExpressRules;

constexpr int kTitleLabelEntry = 22;
constexpr int kTicketGroupEntry = 67;
constexpr int kTicketCountEntry = 70;
constexpr int kTrainEntry = 36;
constexpr int kWagonRowEntry = 40;
constexpr int kWagonEntry = 41;
constexpr int kWagonHolderEntry = 42;
constexpr int kWagonAmountEntry = 43;
constexpr int kBoardEntry = 47;
constexpr int kCursorEntry = 48;
constexpr int kProgressEntry = 50;
constexpr int kSpinButtonEntry = 52;
constexpr int kHintEntry = 53;
constexpr int kMessageEntry = 54;
constexpr int kCellEntry = 56;
constexpr int kCellAmountEntry = 59;
constexpr int kBuyButtonEntry = 60;
constexpr int kRefreshButtonEntry = 62;
constexpr int kFreeLabelEntry = 63;
constexpr int kFreeCountEntry = 64;
constexpr int kCoinCostEntry = 65;
constexpr int kHelpButtonEntry = 61;

constexpr const char* kStepSound = "kvx_whi_writingbrush";
constexpr const char* kLastStepSound = "kvx_exa_named";
constexpr const char* kLandSound = "kvx_ope_arrow";
constexpr const char* kRefreshSound = "kvx_zoo_cent";
constexpr const char* kTrainLeaveSound = "kvx_age_serialize";
constexpr const char* kTrainBackSound = "kvx_mat_exciting";

// The cursor's pace: quick steps, slowing down over the last seven.
constexpr float kStepSeconds = 0.025f;
constexpr int kSlowSteps = 8;
constexpr float kIconScale = 0.6f;
constexpr float kFlightSeconds = 0.8f;
constexpr int kLandingIconTextOffset = 5;
// A popped-up bubble or hint: up with a back-out, shown, and (the message) down again.
constexpr float kPopSeconds = 0.33f;
constexpr float kShownSeconds = 1.5f;
// The bought train's trip: off to the left, a pause, in again from the right.
constexpr float kTripSeconds = 2.0f;
constexpr float kTripPause = 0.5f;
// Both ends of the trip are x positions in the train's parent; the height comes from trainHome_,
// so the train rides level.
constexpr float kLeftOffX = -300.0f;
constexpr float kRightOffX = 1300.0f;
// Amounts up to this read "X" and the number on the cells.
constexpr int kPlainAmountLimit = 100;
constexpr const char* kOddPrice = "US$6.99";
constexpr const char* kEvenPrice = "US$2.99";
constexpr float kGuideDelay = 1.0f / 3.0f;

std::string text(int row) { return FeatureStrings::localizedText(LayerTreasureExpress::kTexts, row); }

void setText(engine::Text* label, const std::string& value) {
    if (label) label->setString(value);
}

// A table text, in the face of the player's language.
void setTableText(engine::Text* label, const std::string& value) {
    if (label) setLocalizedText(label, value);
}

void setEnabled(engine::Widget* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// An amount of 100 reads "X100", while 101 goes through formatThousands() and loses the "X".
std::string cellAmountText(int amount) {
    return amount <= kPlainAmountLimit ? "X" + std::to_string(amount) : FeatureStrings::formatThousands(amount);
}

// Coin cells show the bare amount; other goods get a lowercase "x" in front, whatever their size.
std::string wagonAmountText(int cell, int amount) {
    const std::string thousands = FeatureStrings::formatThousands(amount);
    return TreasureExpressTable::isCoinCell(cell) ? thousands : "x" + thousands;
}

// Builds the small icon used in cells, in wagons and for the flight. Its own "Text" is hidden
// because cells and wagons have separate amount labels. The result can be null, so callers check
// it before adding it.
engine::Node* rewardIcon(int cell, int textOffset) {
    engine::Node* icon = ItemInventory::createItemIcon(TreasureExpressTable::cell(cell).item,
                                                       Rules::cellRewardCount(cell), textOffset, false);
    if (!icon) return nullptr;
    if (engine::Node* label = icon->getChildByName("Text")) label->setVisible(false);
    icon->setScale(kIconScale);
    return icon;
}

}  // namespace

bool LayerTreasureExpress::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    // The nodes must be bound first: refreshView() skips pointers that are still null, so the
    // other order would leave the panel unfilled.
    bindNodes();
    refreshView();
    // The guide's second step points at the spin button once the panel has opened.
    scheduleOnce(
        [this](float) {
            // Both pointers are tested when the timer fires, not when it is set, because the guide
            // may have gone in the meantime.
            if (LayerTutorialGuide::instance && spinButton_)
                LayerTutorialGuide::instance->tryTreasureExpressGuideStep2(spinButton_);
        },
        kGuideDelay, "treasure_express_guide");
    return true;
}

void LayerTreasureExpress::bindNodes() {
    closeButton_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setTableText(textChild(childByEntry(content_, kTitleLabelEntry)), text(kTitleRow));
    ticketCount_ = dynamic_cast<engine::Text*>(childByEntries(content_, {kTicketGroupEntry, kTicketCountEntry}));
    train_ = childByEntry(content_, kTrainEntry);
    // The resting place is read once, before any trip moves the train; runTrain() uses it as the
    // point to return to.
    if (train_) trainHome_ = train_->getPosition();
    engine::Node* wagonRow = childByEntry(train_, kWagonRowEntry);
    for (int w = 0; w < Rules::kWagons; ++w) {
        // Wagons are found by the layout name with their index appended, 0 to 3; the cells below
        // work the same way with 0 to 11.
        engine::Node* wagon =
            wagonRow ? wagonRow->getChildByName(layoutName(kWagonEntry) + std::to_string(w)) : nullptr;
        wagonHolders_[static_cast<size_t>(w)] = childByEntry(wagon, kWagonHolderEntry);
        wagonLabels_[static_cast<size_t>(w)] = childByEntryAs<engine::Text>(wagon, kWagonAmountEntry);
    }
    hint_ = childByEntry(content_, kHintEntry);
    if (hint_) {
        setTableText(textChild(hint_), text(kTrainFullHintRow));
        // Scale 0 is the hint's "not shown" state, which refreshView() tests to decide whether it
        // has to pop up.
        hint_->setScale(0);
    }
    board_ = childByEntry(content_, kBoardEntry);
    cursor_ = childByEntry(board_, kCursorEntry);
    progress_ = childByEntryAs<engine::Text>(board_, kProgressEntry);
    message_ = childByEntry(board_, kMessageEntry);
    if (message_) message_->setVisible(false);
    for (int c = 0; c < TreasureExpressTable::kCells; ++c) {
        engine::Node* node = board_ ? board_->getChildByName(layoutName(kCellEntry) + std::to_string(c)) : nullptr;
        cells_[static_cast<size_t>(c)] = node;
        cellLabels_[static_cast<size_t>(c)] = childByEntryAs<engine::Text>(node, kCellAmountEntry);
    }
    spinButton_ = bindButton(childByEntry(board_, kSpinButtonEntry), kSpinTag);
    if (spinButton_) {
        setTableText(textChild(spinButton_), text(kSpinRow));
        // The button sways between wide and flat, half a second each way, for as long as the panel
        // lives.
        spinButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5, 0.98f, 1.02f), engine::ScaleTo::create(0.5, 1.02f, 0.98f))));
    }
    buyButton_ = bindButton(childByEntry(content_, kBuyButtonEntry), kBuyTag);
    price_ = textChild(buyButton_);
    refreshButton_ = bindButton(childByEntry(content_, kRefreshButtonEntry), kRefreshTag);
    bindButton(childByEntry(content_, kHelpButtonEntry), kHelpTag);
    freeLabel_ = childByEntryAs<engine::Text>(refreshButton_, kFreeLabelEntry);
    setTableText(freeLabel_, text(kFreeRefreshRow));
    freeCount_ = childByEntryAs<engine::Text>(refreshButton_, kFreeCountEntry);
    coinCost_ = childByEntry(refreshButton_, kCoinCostEntry);
    if (engine::Text* cost = textChild(coinCost_))
        cost->setString(FeatureStrings::formatThousands(TreasureExpressRules::kRefreshPrice));
    cursorCell_ = Rules::cursorCell();
}

// Cells and cursor are both children of board_, so a cell's position fits the cursor without
// conversion. c must be within 0 to 11; a cell missing from the layout gives the origin.
engine::Vec2 LayerTreasureExpress::cellPosition(int c) const {
    const engine::Node* node = cells_[static_cast<size_t>(c)];
    return node ? node->getPosition() : engine::Vec2();
}

void LayerTreasureExpress::refreshView() {
    // One snapshot of the stored state serves the whole redraw, so tickets, wagons and cursor
    // agree with each other.
    const std::vector<int> list = Rules::config();
    const int tickets = list[Rules::kTicketsSlot];
    const int free = list[Rules::kFreeRefreshSlot];
    // A running spin's wagon is stored already; it shows empty until the reward arrives.
    const int wagons = spinningWagon_ >= 0 ? spinningWagon_ : list[Rules::kWagonsSlot];
    // The ticket count is not capped at the price of a spin: 23 tickets at ten a spin read
    // "23/10".
    setTableText(progress_,
                 text(kProgressRow) + " " + std::to_string(tickets) + "/" + std::to_string(Rules::kSpinTickets));
    setText(ticketCount_, "x" + std::to_string(tickets));
    // During a spin cursorCell_ belongs to stepCursor(); taking the stored cell here would make
    // the cursor jump in the middle of its run.
    if (spinningWagon_ < 0) cursorCell_ = list[Rules::kCursorSlot];
    if (cursor_) cursor_->setPosition(cellPosition(cursorCell_));
    const bool full = wagons >= Rules::kWagons;
    // Buying and refreshing need a full train that is standing still. As `wagons` leaves out the
    // wagon being filled, both stay off until the last reward has landed.
    setEnabled(buyButton_, full && !trainAway_);
    setEnabled(refreshButton_, full && !trainAway_);
    setEnabled(spinButton_, !full && spinningWagon_ < 0);
    // Closing waits for the trip to end because a callback halfway through it empties the train.
    setEnabled(closeButton_, spinningWagon_ < 0 && !trainAway_);
    // The refresh button shows either its free label and count or its coin cost, never both: with
    // one free refresh left it reads "1/1" and the cost is hidden.
    if (coinCost_) coinCost_->setVisible(free < 1);
    if (freeLabel_) freeLabel_->setVisible(free > 0);
    if (freeCount_) freeCount_->setVisible(free > 0);
    setText(freeCount_, std::to_string(free) + "/1");
    for (int w = 0; w < Rules::kWagons; ++w) {
        engine::Node* holder = wagonHolders_[static_cast<size_t>(w)];
        engine::Text* label = wagonLabels_[static_cast<size_t>(w)];
        // Holders are cleared before the filled check, so wagons that have just been emptied lose
        // their icons too.
        if (holder) holder->removeAllChildren();
        const bool filled = w < wagons;
        if (label) label->setVisible(filled);
        if (!filled) continue;
        // Each wagon stores the cell its reward came from, not the item, so icon and amount are
        // both looked up through that cell.
        const int c = list[static_cast<size_t>(Rules::kFirstWagonCellSlot + w)];
        if (holder)
            if (engine::Node* icon = rewardIcon(c, 0)) holder->addChild(icon);
        setText(label, wagonAmountText(c, Rules::cellRewardCount(c)));
    }
    for (int c = 0; c < TreasureExpressTable::kCells; ++c) {
        engine::Node* node = cells_[static_cast<size_t>(c)];
        if (!node) continue;
        if (engine::Node* old = node->getChildByName("reward")) old->removeFromParent();
        // The icon goes in at depth -1, behind the cell's amount label, and under a fixed name so
        // the next redraw can find and replace it.
        if (engine::Node* icon = rewardIcon(c, 0)) node->addChild(icon, -1, "reward");
        setText(cellLabels_[static_cast<size_t>(c)], cellAmountText(Rules::cellRewardCount(c)));
    }
    setText(price_, Rules::isOddRun() ? kOddPrice : kEvenPrice);
    // The hint stays up while the train is full, popping up when it first shows so.
    if (hint_ && !full) {
        // A pop-up still running would scale the hint up again, so it is stopped before the scale
        // is reset.
        hint_->stopAllActions();
        hint_->setScale(0);
    } else if (hint_ && !trainAway_ && hint_->getScaleX() == 0.0f) {
        // The scale test keeps later redraws from replaying the pop-up while the hint is already
        // up.
        popUp(hint_, true);
    }
}

void LayerTreasureExpress::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kCloseTag: close(kCloseSound, kCloseFirstFrame, kCloseLastFrame); return;
        case kSpinTag:
            playSoundEffect(kClickSound);
            spin();
            return;
        case kBuyTag:
            playSoundEffect(kClickSound);
            // Nothing is redrawn here: the train leaves only when runTrain() is called from
            // outside, after the purchase has been delivered.
            if (!trainAway_) Rules::buyTrain();
            return;
        case kRefreshTag:
            // Refreshing during a spin or a trip would change the stored wagons under the running
            // animation.
            if (trainAway_ || spinningWagon_ >= 0) return;
            if (const Rules::RefreshOutcome done = Rules::refresh();
                done == Rules::RefreshOutcome::free || done == Rules::RefreshOutcome::paid) {
                // Other outcomes leave both sound and view alone; only a refresh that took place,
                // free or paid, is shown.
                playSoundEffect(kRefreshSound);
                refreshView();
            }
            return;
        case kHelpTag:
            playSoundEffect(kClickSound);
            openHelp();
            return;
        default: return;
    }
}

void LayerTreasureExpress::openHelp() {
    engine::Node* parent = getParent();
    // Help is added beside this panel, not inside it, and the name check keeps a second tap from
    // stacking another copy.
    if (!parent || parent->getChildByName(LayerTreasureExpressHelp::kNodeName)) return;
    if (auto* help = LayerTreasureExpressHelp::create()) parent->addChild(help, 0, LayerTreasureExpressHelp::kNodeName);
}

double LayerTreasureExpress::closeSeconds() const { return 0.45; }

void LayerTreasureExpress::spin() {
    // The trip has to be checked here as well as in refreshView(), which enables the spin button
    // as soon as the train is emptied, while it is still riding in.
    if (spinningWagon_ >= 0 || trainAway_) return;
    // Tickets, wagon and landing cell are settled by this call; everything after it is display.
    // The two refusals return before spinningWagon_ is set, so the panel stays idle.
    const Rules::Spin result = Rules::spin(&RandomPool::next);
    if (result.outcome == Rules::SpinOutcome::fewTickets) return showMessage(kFewTicketsRow);
    if (result.outcome == Rules::SpinOutcome::trainFull) return showMessage(kTrainFullRow);
    // These must be set before refreshView(), which then shows the tickets spent but keeps this
    // wagon empty and leaves the cursor on the cell the run starts from.
    spinningWagon_ = result.wagon;
    landingCell_ = result.cell;
    cursorCell_ = result.fromCell;
    refreshView();
    // The cursor makes its first step at once and `steps` - 1 more after it.
    stepCursor(result.steps - 1);
}

// Moves the cursor one cell on and queues the next step from its own callback. From cell 10 with
// five steps it is called with 4, 3, 2, 1 and 0, visits 11, 0, 1, 2 and 3, and then lands.
void LayerTreasureExpress::stepCursor(int stepsLeft) {
    // Without a cursor there is nothing to animate, but land() must still run, or spinningWagon_
    // would never be cleared.
    if (!cursor_) return land();
    // A step lasts 3 * d in all. With 8 or more left d is 0.025, so 0.075 seconds; with 6 left d
    // is 0.05, and with 0 left it is 0.2, so 0.6 seconds.
    const float d =
        stepsLeft > kSlowSteps - 1 ? kStepSeconds : static_cast<float>(kSlowSteps - stepsLeft) * kStepSeconds;
    // The cell is advanced before the delay, so cursorCell_ runs slightly ahead of the cursor on
    // screen.
    cursorCell_ = (cursorCell_ + 1) % TreasureExpressTable::kCells;
    const engine::Vec2 next = cellPosition(cursorCell_);
    cursor_->runAction(engine::Sequence::create(
        engine::DelayTime::create(d),
        engine::CallFunc::create([stepsLeft] { playSoundEffect(stepsLeft < 1 ? kLastStepSound : kStepSound); }),
        engine::Place::create(next), engine::DelayTime::create(2 * d), engine::CallFunc::create([this, stepsLeft] {
            if (stepsLeft >= 1) {
                stepCursor(stepsLeft - 1);
            } else {
                land();
            }
        })));
}

void LayerTreasureExpress::land() {
    playSoundEffect(kLandSound);
    // The cell drawn by the rules has the last word, however the cursor got here.
    cursorCell_ = landingCell_;
    if (cursor_) cursor_->setPosition(cellPosition(cursorCell_));
    const int wagon = spinningWagon_;
    engine::Node* from = cells_[static_cast<size_t>(landingCell_)];
    engine::Node* to = wagonHolders_[static_cast<size_t>(wagon)];
    // Ends the spin. spinningWagon_ is cleared first so that refreshView() counts the wagon as
    // filled and enables the buttons again.
    auto arrive = [this] {
        spinningWagon_ = -1;
        refreshView();
        // The guide's last step shows the train the first reward went into.
        if (LayerTutorialGuide::instance && train_) LayerTutorialGuide::instance->tryTreasureExpressGuideStep3(train_);
    };
    engine::Node* icon = from && to && root_ ? rewardIcon(landingCell_, kLandingIconTextOffset) : nullptr;
    // With no icon to fly, the spin is finished at once instead of leaving the panel locked.
    if (!icon) return arrive();
    // Cell and wagon have different parents, so both ends of the flight are converted through
    // world space into root_, where the icon flies above the panel.
    icon->setPosition(root_->convertToNodeSpace(from->convertToWorldSpace(engine::Vec2())));
    root_->addChild(icon, 10);
    const engine::Vec2 end = root_->convertToNodeSpace(to->convertToWorldSpace(engine::Vec2()));
    icon->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, end), engine::Hide::create(),
                                             engine::CallFunc::create(arrive), engine::RemoveSelf::create()));
}

void LayerTreasureExpress::showMessage(int row) {
    if (!message_) return;
    setTableText(textChild(message_), text(row));
    popUp(message_, false);
}

// Restarts the pop-up from nothing, even if one is running. A message takes 0.33 + 1.5 + 0.33 =
// 2.16 seconds and ends hidden; with staysUp the node keeps its full scale.
void LayerTreasureExpress::popUp(engine::Node* node, bool staysUp) {
    if (!node) return;
    node->stopAllActions();
    // An earlier message run ended with Hide, so the node has to be made visible again.
    node->setVisible(true);
    node->setScale(0);
    auto* up = engine::ActionEase::create(engine::EaseKind::BackOut, engine::ScaleTo::create(kPopSeconds, 1.0f));
    if (staysUp) {
        node->runAction(engine::Sequence::create(up, engine::DelayTime::create(kShownSeconds)));
        return;
    }
    node->runAction(engine::Sequence::create(
        up, engine::DelayTime::create(kShownSeconds),
        engine::ActionEase::create(engine::EaseKind::BackOut, engine::ScaleTo::create(kPopSeconds, 0.0f)),
        engine::Hide::create()));
}

void LayerTreasureExpress::runTrain() {
    if (!train_ || trainAway_) return;
    // Set before refreshView() so that the buttons go off and the hint, cleared just below, does
    // not pop up again while the wagons are still full.
    trainAway_ = true;
    if (hint_) {
        hint_->stopAllActions();
        hint_->setScale(0);
    }
    refreshView();
    playSoundEffect(kTrainLeaveSound);
    const float y = trainHome_.y;
    train_->runAction(
        engine::Sequence::create(engine::MoveTo::create(kTripSeconds, engine::Vec2(kLeftOffX, y)),
                                 engine::DelayTime::create(kTripPause), engine::CallFunc::create([this, y] {
                                     // The wagons are emptied after 2.5 seconds, between the ride
                                     // out and the ride in, so the goods vanish while the train is
                                     // away.
                                     Rules::emptyTrain();
                                     refreshView();
                                     playSoundEffect(kTrainBackSound);
                                     train_->setPosition(engine::Vec2(kRightOffX, y));
                                 }),
                                 engine::MoveTo::create(kTripSeconds, trainHome_), engine::CallFunc::create([this] {
                                     // Only now, 4.5 seconds after the start, may the panel be
                                     // closed or a new spin begin.
                                     trainAway_ = false;
                                     refreshView();
                                 })));
}

}  // namespace game
