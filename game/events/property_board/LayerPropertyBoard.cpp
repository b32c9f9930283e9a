/*
 * Shows the property board, whose results PropertyBoardRules has already stored before any
 * animation starts. A throw runs throwDice, then hop once per entry of hopCash, then land, which
 * shows the reward and opens an owed box pick. During the walk, refreshView leaves the shown cash
 * and cell alone; after it, both come from the store, less what heldCash_ and heldDice_ keep back
 * for the random reward's popup. A build runs buildNext, then showBuildReward, then the big reward
 * if it is due. The flags walking_ and constructing_ keep throws and builds from overlapping.
 */
#include "game/events/property_board/LayerPropertyBoard.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/property_board/LayerPropertyBoardBigReward.h"
#include "game/events/property_board/LayerPropertyBoardBoxPick.h"
#include "game/events/property_board/LayerPropertyBoardBuildReward.h"
#include "game/events/property_board/LayerPropertyBoardHelp.h"
#include "game/events/property_board/LayerPropertyBoardRandomReward.h"
#include "game/events/property_board/PropertyBoardEffects.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;
using Kind = Rules::CellKind;
namespace effects = property_board_effects;

constexpr const char* kBoardOpenSound = "kvx_cof_trousers";
constexpr const char* kThrowSound = "kvx_roc_yours";
constexpr const char* kHopSound = "kvx_liv_taxi";
constexpr const char* kFlySound = "kvx_ass_crazy";
constexpr int kHopCashFontSize = 30;
constexpr int kLandingCashFontSize = 40;
// Where a landing's coins and items fly: the top left corner, where the wallet stands over the
// lobby (its world point, higher on a tall screen).
constexpr engine::Vec2 kFlyTarget{55, 1220};
// Stands 160 above kFlyTarget, which is twice kTallShift, the same amount by which the panel grows
// and its top bar rises.
constexpr engine::Vec2 kFlyTargetTall{55, 1380};
constexpr float kHopHeight = 25.0f;
constexpr float kHopCashRise = 40.0f;
constexpr float kDieShownSeconds = 2.3f;
constexpr float kCellIconScale = 0.55f;
constexpr float kTallShift = 80.0f;
// The hop's cash in the board cash's green, outlined to read on the cream cells.
constexpr engine::Color4B kHopCashColor{120, 230, 90, 255};
constexpr engine::Color4B kHopCashOutline{30, 80, 20, 255};

void setText(engine::Text* label, const std::string& value) {
    if (label) label->setString(value);
}

// Gives null for a missing parent, a missing child or a child that is no Text. Since setText skips
// null, a label absent from the layout is just not filled.
engine::Text* textOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<engine::Text*>(parent->getChildByName(name)) : nullptr;
}

engine::Node* childOf(engine::Node* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// What a cell shows of its landing reward: an icon for items and coins, its amount below.
std::string cellAmountText(const Rules::Cell& cell) {
    // Ride and box pick cells take their number from constants of the rules, not from cell.amount.
    switch (cell.kind) {
        case Kind::cash: return "+" + FeatureStrings::formatThousands(cell.amount);
        case Kind::coins: return FeatureStrings::formatThousands(cell.amount);
        case Kind::item: return "x" + std::to_string(cell.amount);
        case Kind::randomReward: return "?";
        case Kind::ride: return "+" + std::to_string(Rules::kRideHops);
        case Kind::boxPick: return "x" + std::to_string(Rules::kBoxes);
        case Kind::nothing: return "";
    }
    return "";
}

}  // namespace

bool LayerPropertyBoard::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kBoardOpenSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    // Must come before the first refreshView, so that the counters already show what the exchange
    // stored.
    Rules::exchangeTickets();
    bindNodes();
    // Needs the cells that bindNodes has just looked up.
    showCells();
    refreshView();
    // Fills the label at once; the timer below repeats it every second.
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "property_board_countdown");
    // Both checks also run on opening, because a reward left uncollected when the board was closed
    // is still due.
    showBigRewardWhenDue();
    showBoxPickWhenOwed();
    return true;
}

void LayerPropertyBoard::showBoxPickWhenOwed() {
    // The lookup by name keeps a second popup from opening over the first, as this runs on opening
    // and after every landing.
    if (!Rules::isBoxPickOwed() || getChildByName(LayerPropertyBoardBoxPick::kNodeName)) return;
    if (auto* popup = LayerPropertyBoardBoxPick::create([this] { refreshView(); }))
        addChild(popup, 10, LayerPropertyBoardBoxPick::kNodeName);
}

void LayerPropertyBoard::showBigRewardWhenDue() {
    // Due only when every site is built. The name check stops a second copy while the popup is up.
    if (Rules::buildingCount() < Rules::kBuildings || getChildByName(LayerPropertyBoardBigReward::kNodeName)) return;
    if (auto* popup = LayerPropertyBoardBigReward::create([this] { refreshView(); }))
        addChild(popup, 10, LayerPropertyBoardBigReward::kNodeName);
}

engine::Node* LayerPropertyBoard::bigReward() const { return getChildByName(LayerPropertyBoardBigReward::kNodeName); }

engine::Node* LayerPropertyBoard::randomReward() const {
    return getChildByName(LayerPropertyBoardRandomReward::kNodeName);
}

void LayerPropertyBoard::bindNodes() {
    engine::Node* top = childOf(content_, "top_bar");
    setLocalizedText(textOf(top, "title"), localizedString(kTitleRow));
    countdown_ = textOf(childOf(top, "clock"), "countdown");
    bindButton(childByEntry(top, kCloseButtonEntry), kCloseTag);
    bindButton(childByEntry(top, kHelpButtonEntry), kHelpTag);
    engine::Node* counters = childOf(content_, "counters");
    cashLabel_ = textOf(childOf(counters, "cash_plate"), "cash");
    diceLabel_ = textOf(childOf(counters, "dice_plate"), "dice");
    bindRing(childOf(content_, "ring"));
    engine::Node* bottom = childOf(content_, "bottom_bar");
    buildButton_ = bindButton(childOf(bottom, "btn_build"), kBuildTag);
    setLocalizedText(textChild(buildButton_), localizedString(kBuildRow));
    price_ = textOf(buildButton_, "price");
    throwButton_ = bindButton(childOf(bottom, "btn_throw"), kThrowTag);
    setLocalizedText(textChild(throwButton_), localizedString(kThrowRow));
    noDiceTip_ = childOf(bottom, "no_dice_tip");
    setLocalizedText(textOf(noDiceTip_, "message"), localizedString(kNoDiceRow));
    engine::Widget* play = bindButton(childOf(noDiceTip_, "btn_play"), kPlayTag);
    setLocalizedText(textChild(play), localizedString(kPlayRow));
    // Comes last because it moves nodes bound above. The token is a child of the ring, so it moves
    // along and its cell positions stay valid.
    if (isTallScreen()) fitTallScreen({top, counters, childOf(content_, "ring")});
}

void LayerPropertyBoard::fitTallScreen(const std::array<engine::Node*, 3>& topCountersRing) {
    // The panel grows to the screen's whole height (the root stands kTallShift up); the bars
    // move apart, the counters half as far, and the ring keeps the screen's middle.
    if (!content_) return;
    const engine::Size size = content_->getContentSize();
    content_->setContentSize(engine::Size(size.width, size.height + 2 * kTallShift));
    content_->setPositionY(content_->getPositionY() - kTallShift);
    // The lifts go by index, so callers must pass top bar, counters and ring in that order: 160,
    // 120 and 80 in the panel's own coordinates. The bottom bar gets no lift.
    const float lifts[] = {2 * kTallShift, 1.5f * kTallShift, kTallShift};
    for (size_t i = 0; i < topCountersRing.size(); ++i)
        if (engine::Node* node = topCountersRing[i]) node->setPositionY(node->getPositionY() + lifts[i]);
}

void LayerPropertyBoard::bindRing(engine::Node* ring) {
    // Layout names count from 1 and the arrays from 0, so cell 0 is "Node_1".
    for (int c = 0; c < Rules::kCells; ++c)
        cells_[static_cast<size_t>(c)] = childOf(ring, "Node_" + std::to_string(c + 1));
    engine::Node* sites = childOf(ring, "sites");
    for (int b = 0; b < Rules::kBuildings; ++b) {
        sites_[static_cast<size_t>(b)] = childOf(sites, "site_" + std::to_string(b + 1));
        buildings_[static_cast<size_t>(b)] = childOf(sites, "building_" + std::to_string(b + 1));
    }
    engine::Node* diceArea = childOf(ring, "dice_area");
    dice_ = {effects::createDie(childOf(diceArea, "die_1")), effects::createDie(childOf(diceArea, "die_2"))};
    token_ = childOf(ring, "token");
    // Starts the token on its stored cell. This must follow the loop over the cells, because
    // cellPosition reads cells_.
    shownCell_ = Rules::cell();
    if (token_) token_->setPosition(cellPosition(shownCell_));
}

void LayerPropertyBoard::showCells() {
    for (int c = 0; c < Rules::kCells; ++c) {
        engine::Node* node = cells_[static_cast<size_t>(c)];
        const Rules::Cell& action = Rules::cellAction(c);
        setText(textOf(node, "amount"), cellAmountText(action));
        engine::Node* holder = childOf(node, "icon");
        if (!holder) continue;
        // Emptied before the kind is checked, so a repeated call stacks no icons and a cell
        // without an icon ends up blank.
        holder->removeAllChildren();
        GameItem item = action.item;
        // A coins cell is marked by its kind, so the item to draw is set here.
        if (action.kind == Kind::coins) item = GameItem::coins;
        if (action.kind != Kind::item && action.kind != Kind::coins) continue;
        if (engine::Node* icon = ItemInventory::createItemIcon(item, action.amount, 0, false)) {
            // The cell's own "amount" label already shows the number, so the icon's is hidden.
            if (engine::Node* label = icon->getChildByName("Text")) label->setVisible(false);
            icon->setScale(kCellIconScale);
            holder->addChild(icon);
        }
    }
}

engine::Vec2 LayerPropertyBoard::cellPosition(int c) const {
    // An index outside the ring is clamped to its ends: -1 reads cell 0. A missing node gives a
    // default position.
    const engine::Node* node = cells_[static_cast<size_t>(std::clamp(c, 0, Rules::kCells - 1))];
    return node ? node->getPosition() : engine::Vec2();
}

// Can be called at any time: it works out every counter and button anew from the store and the
// flags.
void LayerPropertyBoard::refreshView() {
    // During a walk the store already holds the final cell and cash, and copying them here would
    // give the result away before the token arrives.
    if (!walking_) {
        // With 500 stored and 200 held back, the counter shows 300 until the popup closes.
        shownCash_ = std::max(0, Rules::cash() - heldCash_);
        shownCell_ = Rules::cell();
        if (token_) token_->setPosition(cellPosition(shownCell_));
    }
    const int dice = std::max(0, Rules::diceCount() - heldDice_);
    setText(cashLabel_, FeatureStrings::formatThousands(shownCash_));
    setText(diceLabel_, std::to_string(dice));
    const int buildings = Rules::buildingCount();
    for (int b = 0; b < Rules::kBuildings; ++b) {
        // Sites are filled in index order. With 3 buildings, indexes 0 to 2 show a building and
        // the rest an empty site.
        if (engine::Node* site = sites_[static_cast<size_t>(b)]) site->setVisible(b >= buildings);
        if (engine::Node* building = buildings_[static_cast<size_t>(b)]) building->setVisible(b < buildings);
    }
    const int price = Rules::nextBuildCost();
    // Judged by the cash shown, so money still held back for a popup does not enable the button
    // yet.
    const bool canBuild = !walking_ && !constructing_ && price != Rules::kNoPrice && shownCash_ >= price;
    if (buildButton_) {
        buildButton_->setVisible(price != Rules::kNoPrice);
        buildButton_->setEnabled(canBuild);
    }
    setText(price_, price == Rules::kNoPrice ? "" : FeatureStrings::formatThousands(price));
    // While a building can be bought the player builds before throwing again.
    if (throwButton_) {
        // After the last die is spent the button stays visible but disabled until the token lands;
        // then the tip takes its place.
        throwButton_->setVisible(dice > 0 || walking_);
        throwButton_->setEnabled(!walking_ && !constructing_ && dice > 0 && !canBuild);
    }
    if (noDiceTip_) noDiceTip_->setVisible(dice < 1 && !walking_);
}

void LayerPropertyBoard::refreshCountdown() {
    // Clamped so that a negative time left reads as zero.
    setText(countdown_, formatTimeLeft(std::max(0, Rules::remainingSeconds())));
}

void LayerPropertyBoard::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // A touch that takeRelease turns down ends here, before the click sound.
    if (!takeRelease(sender, type)) return;
    playSoundEffect(kClickSound);
    switch (tagOf(sender)) {
        case kCloseTag:
            close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
                  [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            return;
        case kThrowTag: throwDice(); return;
        case kHelpTag:
            // A second tap does nothing while the help is open.
            if (!getChildByName(LayerPropertyBoardHelp::kNodeName))
                if (auto* help = LayerPropertyBoardHelp::create())
                    addChild(help, 10, LayerPropertyBoardHelp::kNodeName);
            return;
        case kPlayTag: requestLobbyPanel(ELayers::levelStart); return;
        case kBuildTag:
            if (walking_) return;
            buildNext();
            return;
        default: return;
    }
}

void LayerPropertyBoard::buildNext() {
    // The name check also blocks a new build while the last one's reward popup is still open.
    if (walking_ || constructing_ || getChildByName(LayerPropertyBoardBuildReward::kNodeName)) return;
    // Spends and stores before anything moves; if nothing was built, the view is left as it is.
    const Rules::Build build = Rules::build(&RandomPool::next);
    if (!build.built) return;
    // Stored whole already: the building rises, then its reward shows.
    constructing_ = true;
    // Runs with constructing_ set, so both buttons go off, and makes the new building visible
    // before it is animated.
    refreshView();
    effects::popBuilding(buildings_[static_cast<size_t>(build.building)]);
    // The callback holds its own copy of build, because the local one is gone when the delay ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(kConstructionSeconds),
                                       engine::CallFunc::create([this, build] { showBuildReward(build); })));
}

void LayerPropertyBoard::showBuildReward(const Rules::Build& build) {
    // Cleared before refreshView, which would otherwise leave both buttons disabled.
    constructing_ = false;
    refreshView();
    // The twelfth building's reward comes first, then the big reward.
    auto* popup = LayerPropertyBoardBuildReward::create(build, [this] { showBigRewardWhenDue(); });
    // Without a popup there is no closing callback, so the big reward is checked for directly.
    if (!popup) return showBigRewardWhenDue();
    addChild(popup, 10, LayerPropertyBoardBuildReward::kNodeName);
}

void LayerPropertyBoard::throwDice() {
    if (walking_ || constructing_) return;
    // Read before the throw, which stores the whole walk's cash at once. From 100, hops of 20 and
    // 30 then show 120 and 150.
    const int cashBefore = Rules::cash();
    Rules::Throw move = Rules::throwDice(&RandomPool::next);
    if (!move.thrown) return;
    playSoundEffect(kThrowSound);
    // Kept in the layer because the hops and the landing read it long after this call has
    // returned.
    move_ = std::move(move);
    // The flag and the walk's starting cell and cash must be set before refreshView, or the token
    // would jump straight to its final cell.
    walking_ = true;
    shownCell_ = move_.fromCell;
    shownCash_ = cashBefore;
    refreshView();
    const int faces[] = {move_.die1, move_.die2};
    for (size_t d = 0; d < dice_.size(); ++d) {
        engine::SkeletonNode* die = dice_[d];
        if (!die) continue;
        // Drops a hide still waiting from the last throw. A two-hop walk ends after about 1.34 + 2
        // * 0.23 = 1.8 seconds, before the 2.3 second hide, so a quick next throw would otherwise
        // lose its dice early.
        die->stopAllActions();
        die->setVisible(true);
        die->runAction(engine::Sequence::create(engine::DelayTime::create(kDieShownSeconds), engine::Hide::create()));
        effects::rollDie(die, faces[d]);
    }
    effects::sparkleThrow(throwButton_);
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstHopDelay),
                                       engine::CallFunc::create([this] { hop(0); })));
}

void LayerPropertyBoard::hop(size_t index) {
    // Past the last hop the walk ends; an empty hopCash lands at once.
    if (index >= move_.hopCash.size()) return land();
    playSoundEffect(kHopSound);
    // Wraps around the ring of 24: after cell 23 comes (23 + 1) % 24 = 0.
    const int next = (shownCell_ + 1) % Rules::kCells;
    // Captures index and next by value, since it normally runs after this call has returned.
    auto arrive = [this, index, next] {
        shownCell_ = next;
        if (token_) token_->setPosition(cellPosition(next));
        // The hop's cash shows once the token stands on the cell it paid for.
        showHopCash(next, move_.hopCash[index]);
        hop(index + 1);
    };
    // Without a token the hops follow each other at once, so the cash is still counted and land
    // still clears walking_.
    if (!token_) return arrive();
    token_->runAction(engine::Sequence::create(engine::JumpTo::create(kHopSeconds, cellPosition(next), kHopHeight, 1),
                                               engine::CallFunc::create(arrive)));
}

void LayerPropertyBoard::showHopCash(int cell, int cash) {
    // Changes only the number shown; the store has held this cash since the tap.
    shownCash_ += cash;
    setText(cashLabel_, FeatureStrings::formatThousands(shownCash_));
    addRisingLabel(cell, "+" + std::to_string(cash), kHopCashName, kHopCashFontSize, kHopCashSeconds);
}

void LayerPropertyBoard::addRisingLabel(int cell, const std::string& text, const char* name, int fontSize,
                                        float seconds) {
    // The label joins the token's parent, the ring, because cell positions are in the ring's
    // coordinates. With no token there is no label.
    engine::Node* ring = token_ ? token_->getParent() : nullptr;
    if (!ring) return;
    auto* label = engine::Text::create(text, "throughout/primitiveall_west.ttf", static_cast<float>(fontSize));
    if (!label) return;
    label->setName(name);
    label->setTextColor(kHopCashColor);
    label->enableOutline(kHopCashOutline, 2);
    label->setPosition(cellPosition(cell) + engine::Vec2(0, kHopHeight));
    ring->addChild(label, 30);
    // Starts 25 above the cell, rises 40 more and then removes itself, so nobody needs to keep a
    // pointer to it.
    label->runAction(engine::Sequence::create(engine::MoveBy::create(seconds, engine::Vec2(0, kHopCashRise)),
                                              engine::RemoveSelf::create()));
}

void LayerPropertyBoard::land() {
    // Cleared first, so that the refreshView below takes cell and cash from the store again.
    walking_ = false;
    if (move_.landing.kind == Kind::randomReward) {
        // Set before refreshView, or the counters would show the reward before its popup does. The
        // field that does not apply becomes 0.
        heldCash_ = move_.randomReward == Rules::RandomReward::cash ? Rules::kRandomRewardCash : 0;
        heldDice_ = move_.randomReward == Rules::RandomReward::die ? Rules::kRandomRewardDice : 0;
    }
    refreshView();
    if (move_.landing.kind != Kind::nothing && token_)
        effects::sparkleLanding(token_->getParent(), cellPosition(move_.cell));
    showLanding();
    // Asks the rules whether a pick is owed, so showLanding has nothing to do for a box pick cell.
    showBoxPickWhenOwed();
}

void LayerPropertyBoard::showLanding() {
    const Rules::Cell& landing = move_.landing;
    switch (landing.kind) {
        case Kind::cash:
            addRisingLabel(move_.cell, "+" + FeatureStrings::formatThousands(landing.amount), kLandingCashName,
                           kLandingCashFontSize, kLandingCashSeconds);
            return;
        case Kind::coins: return flyFromCell(move_.cell, GameItem::coins, landing.amount);
        case Kind::item: return flyFromCell(move_.cell, landing.item, landing.amount);
        case Kind::randomReward: return showRandomReward();
        case Kind::boxPick:
        case Kind::ride:
        case Kind::nothing: return;
    }
}

void LayerPropertyBoard::flyFromCell(int cell, GameItem item, int amount) {
    const engine::Node* node = cells_[static_cast<size_t>(std::clamp(cell, 0, Rules::kCells - 1))];
    if (!node || !node->getParent()) return;
    // The cell's position is relative to its parent, so it goes through world space into this
    // layer's, where the flight is drawn.
    const engine::Vec2 from = convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
    // The targets are world points already and need only the second conversion.
    const engine::Vec2 to = convertToNodeSpace(isTallScreen() ? kFlyTargetTall : kFlyTarget);
    // Stored with the throw: the flights only show what came.
    if (item == GameItem::coins) return CoinCounter::flyCoins(this, from, to, amount);
    playSoundEffect(kFlySound);
    ItemInventory::flyItem(item, this, from, to, amount, kFlyScale);
}

void LayerPropertyBoard::showRandomReward() {
    // Serves both as the popup's closing callback and as the fallback when no popup can be made,
    // so the held amounts return to the counters either way.
    auto release = [this] {
        heldCash_ = 0;
        heldDice_ = 0;
        refreshView();
    };
    // An open popup keeps its own callback, which will release what is held.
    if (randomReward()) return;
    auto* popup = LayerPropertyBoardRandomReward::create(move_.randomReward, release);
    if (!popup) return release();
    addChild(popup, 10, LayerPropertyBoardRandomReward::kNodeName);
}

}  // namespace game
