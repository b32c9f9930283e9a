/*
 * Shows the dream board and plays each throw on it. The stored state behind DreamBoardRules leads:
 * refreshView copies it into view_ and redraws from there. A throw is decided and stored whole at
 * the tap; showThrow then replays its record through jump, land and showLanding, while the steps
 * send money to the meter. busy_ blocks the buttons and holds back the marker and the meter until
 * the last money flight arrives. endThrow then catches up with the store and opens a pending popup
 * or the dice shop.
 */
#include "game/events/dream_board/LayerDreamBoard.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardEffects.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/DreamBoardNotices.h"
#include "game/events/dream_board/LayerDreamBoardBonusDice.h"
#include "game/events/dream_board/LayerDreamBoardGuide.h"
#include "game/events/dream_board/LayerDreamBoardHelp.h"
#include "game/events/dream_board/LayerDreamDiceShop.h"
#include "game/events/dream_board/LayerDreamGiftPopup.h"  // gifts hook
#include "game/events/dream_board/LayerDreamRewardPopup.h"
#include "game/ui/BoardDie.h"

namespace game {

namespace {

using Rules = DreamBoardRules;

constexpr const char* kBoardSound = "kvx_poi_align";
constexpr const char* kThrowSound = "kvx_roc_yours";
constexpr const char* kJumpSound = "kvx_liv_taxi";
constexpr const char* kFlySound = "kvx_ass_crazy";
constexpr const char* kLandingSound = "kvx_sci_you";
// Where a landing's coins and items fly: the top left corner, where the wallet stands over the
// lobby (its world point, higher on a tall screen).
constexpr engine::Vec2 kWalletTarget{55, 1220};
constexpr engine::Vec2 kWalletTargetTall{55, 1380};
constexpr float kSecondDieDelay = 0.04f;
constexpr int kPopupZOrder = 10;
constexpr float kShopDelay = 0.4f;
constexpr float kPlaneDelay = 0.6f;
constexpr float kPlaneCrossSeconds = 1.2f;
constexpr float kPlaneStaySeconds = 2.0f;
constexpr float kPlaneTravel = 560.0f;
constexpr int kPlaneRow = 557;
// The tap hint shows until the throw button's third press, bobbing over it.
constexpr int kTapHintPresses = 3;
constexpr float kHintSeconds = 0.45f;
constexpr float kHintRise = 12.0f;
// Half of the extra height. The whole, 160, is also the difference between the two wallet points,
// 1220 and 1380, so the three values belong together.
constexpr float kTallShift = 80.0f;
constexpr float kDieScale = 0.7f;
constexpr float kBobRise = 10.0f;
constexpr float kBobSeconds = 0.66f;
// Lets bob() replace its own action without stopping others on the marker.
constexpr int kBobTag = 461;

void setText(engine::Text* label, const std::string& value) {
    if (label) label->setString(value);
}

// Null passes through, so lookups can be chained and a part the layout lacks simply yields null.
engine::Node* childOf(const engine::Node* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// Also null when the named node is no Text, which setText accepts.
engine::Text* textOf(const engine::Node* parent, const std::string& name) {
    return dynamic_cast<engine::Text*>(childOf(parent, name));
}

float percentOf(int64_t part, int64_t whole) {
    // A whole of 0 would divide by zero, so it shows an empty bar. Otherwise 1200 of 2400 gives
    // 50, and 3000 of 2400 stops at 100.
    if (whole <= 0) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(part) * 100.0 / static_cast<double>(whole), 0.0, 100.0));
}

// The stored board as the rules read it (every value clamped), the tools made first when the
// board has none yet.
LayerDreamBoard::View storedView() {
    LayerDreamBoard::View view;
    // Clamped to the looks, so that one background matches in refreshView.
    view.board = std::clamp(Rules::board(), 0, LayerDreamBoard::kLooks - 1);
    view.marker = std::clamp(Rules::marker(), 0, LayerDreamBoard::kSquares - 1);
    view.dice = std::max(0, Rules::diceCount());
    view.tickets = std::max(0, Rules::ticketCount());
    view.ticketsPerGroup = Rules::kTicketsPerExchange;
    view.goldStars = Rules::goldStars(view.board);
    view.boardTotal = Rules::completionCoins(view.board);
    view.money = std::max<int64_t>(0, Rules::meterMoney());
    view.meterStep = std::max(1, Rules::moneyStep(view.board));
    view.milestones = Rules::milestonesReached();
    for (const Rules::Tool& tool : Rules::tools(&RandomPool::next))
        view.tools.push_back({tool.item, tool.square, Rules::toolAmount(tool.item)});
    return view;
}

}  // namespace

int LayerDreamBoard::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }

void LayerDreamBoard::setDiceCount(int n) { setStoredInt(kDiceKey, n); }

void LayerDreamBoard::addDice(int n) {
    // Stored before the notice goes out, because the open board answers it by reading the count
    // back from the store.
    setStoredInt(kDiceKey, flooredSum(diceCount(), n));
    engine::NotificationCenter::instance().post(notify::kDreamDiceAdded);
}

void LayerDreamBoard::openFromLobby() {
    // Until the guide mark is stored, the lobby is asked for the map instead of the board.
    requestLobbyPanel(getStoredBool(kLevelGuideKey, false) ? ELayers::dreamBoard : ELayers::dreamBoardMap);
}

bool LayerDreamBoard::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kBoardSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    // Runs before the first view is read, so dice gained from tickets already count when the
    // buttons and the opening guide choose what to show.
    Rules::exchangeTickets();
    // Binding comes before fitTallScreen, which scales the backgrounds found here.
    bindNodes();
    if (isTallScreen()) fitTallScreen();
    refreshView();
    // Filled at once rather than at the first tick of the one-second timer.
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "dream_board_countdown");
    // Dice added while the board is open (a bought pack, a bonus) show at once; a pack's bonus
    // owed then opens its popup.
    engine::NotificationCenter::instance().addObserver(this, notify::kDreamDiceAdded, [this] {
        // During a throw the notice is dropped; endThrow reads the dice from the store anyway.
        if (busy_) return;
        refreshView();
        showBonusDiceWhenOwed();
    });
    // A closed pack-bought popup owes its bonus dice: the rules stored them, the board shows them.
    engine::NotificationCenter::instance().addObserver(this, kDreamFirstGiftNotice, [this] {
        if (!busy_) showBonusDiceWhenOwed();
    });
    if (Rules::noteBoardShown()) showBonusDiceWhenOwed();
    // A milestone or a completion decided before a close or a kill shows again.
    showPendingPopup();
    if (Rules::takePlaneFlight()) flyPlane();
    // --- first-visit guides: the welcome, the first-throw tips or the meter tip ---
    LayerDreamBoardGuide::showOn(*this, LayerDreamBoardGuide::dueAtOpening(view_.dice > 0), throwButton_, meter_);
    return true;
}

// The observers capture this, so they must be gone before the layer is.
LayerDreamBoard::~LayerDreamBoard() { engine::NotificationCenter::instance().removeAllObservers(this); }

engine::Node* LayerDreamBoard::bonusDice() const { return getChildByName(LayerDreamBoardBonusDice::kNodeName); }

void LayerDreamBoard::showBonusDiceWhenOwed() {
    const int owed = Rules::bonusDiceOwed();
    // The popup is found by its name, so a second notice while it stands adds no second one.
    if (owed <= 0 || bonusDice()) return;
    if (auto* popup = LayerDreamBoardBonusDice::create(owed, [this] { refreshView(); }))
        addChild(popup, kPopupZOrder, LayerDreamBoardBonusDice::kNodeName);
}

engine::Node* LayerDreamBoard::rewardPopup() const { return getChildByName(LayerDreamRewardPopup::kNodeName); }

void LayerDreamBoard::showPendingPopup() {
    using Kind = LayerDreamRewardPopup::Kind;
    // Reads the stored popup and not the last throw, so opening the board and ending a throw can
    // share this path.
    switch (Rules::pendingPopup().kind) {
        case Rules::PopupKind::none: return;
        case Rules::PopupKind::milestone:
            LayerDreamRewardPopup::open(*this, Kind::milestone, [this] {
                refreshView();
                // the meter tip follows each milestone claim
                LayerDreamBoardGuide::showOn(*this, LayerDreamBoardGuide::Step::meterTip, throwButton_, meter_);
            });
            return;
        case Rules::PopupKind::boardComplete:
            // Its claim asks the lobby for the map, where the next board opens; the board goes.
            LayerDreamRewardPopup::open(*this, Kind::boardComplete, [this] { close(kBoardSound); });
            return;
    }
}

void LayerDreamBoard::flyPlane() {
    // In from the right, a pause over the board, out to the left; it takes no taps.
    if (!plane_) return;
    // The plane starts 560 to the right of its layout place. It waits 0.6 seconds, crosses in 1.2,
    // stays 2.0 and leaves in 1.2, 5 seconds in all. The last step puts it back hidden, so that a
    // further flight would read the same home.
    const engine::Vec2 home = plane_->getPosition();
    plane_->setPosition(home + engine::Vec2(kPlaneTravel, 0));
    plane_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPlaneDelay), engine::Show::create(),
        engine::MoveTo::create(kPlaneCrossSeconds, home), engine::DelayTime::create(kPlaneStaySeconds),
        engine::MoveTo::create(kPlaneCrossSeconds, home - engine::Vec2(kPlaneTravel, 0)), engine::Hide::create(),
        engine::Place::create(home)));
}

void LayerDreamBoard::showTapHint() {
    // Shown for the first presses of the throw button, pointing at it.
    if (!tapHint_) return;
    // Each refresh comes through here; without the stop, bobs would stack and their moves add up.
    tapHint_->stopAllActions();
    // Press counts 0, 1 and 2 pass the test; once three are counted the hint stays away.
    const bool shown = !busy_ && view_.dice > 0 && Rules::throwPresses() < kTapHintPresses;
    tapHint_->setVisible(shown);
    if (!shown) return;
    tapHint_->setScale(1.0f);
    tapHint_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kHintSeconds, engine::Vec2(0, kHintRise)),
                                 engine::MoveBy::create(kHintSeconds, engine::Vec2(0, -kHintRise)))));
}

void LayerDreamBoard::bindNodes() {
    engine::Node* backgrounds = childOf(content_, "backgrounds");
    // Layout names count from 1 and the arrays from 0: bg_1 is look 0, and square_30 below is
    // squares_[29].
    for (int k = 0; k < kLooks; ++k)
        backgrounds_[static_cast<size_t>(k)] = childOf(backgrounds, "bg_" + std::to_string(k + 1));
    engine::Node* track = childOf(content_, "track");
    for (int s = 0; s < kSquares; ++s)
        squares_[static_cast<size_t>(s)] = childOf(track, "square_" + std::to_string(s + 1));
    marker_ = childOf(track, "marker");
    dice_ = {createBoardDie(childOf(track, "die_1"), kDieScale), createBoardDie(childOf(track, "die_2"), kDieScale)};
    meter_ = childOf(content_, "meter");
    engine::Node* meter = childOf(meter_, "bar_holder");
    meterBar_ = dynamic_cast<engine::LoadingBar*>(childOf(meter, "meter_bar"));
    moneyLabel_ = textOf(meter, "money");
    for (int k = 0; k < kMilestones; ++k) marks_[static_cast<size_t>(k)] = childOf(meter, "gold_item_" + std::to_string(k + 1));
    bindTopAndCounters();
    bindBottom(childOf(content_, "bottom_bar"));
    plane_ = childOf(content_, "plane");
    gifts_.bind(childOf(track, "gift_holder"), track);  // gifts hook
    setLocalizedText(textOf(plane_, "Text"), localizedString(kPlaneRow));
}

void LayerDreamBoard::bindTopAndCounters() {
    engine::Node* top = childOf(content_, "top_bar");
    setLocalizedText(textOf(top, "title"), localizedString(kTitleRow));
    countdown_ = textOf(childOf(top, "clock"), "countdown");
    bindButton(childByEntry(top, kCloseButtonEntry), kCloseTag);
    engine::Widget* help = bindButton(childOf(top, "btn_help"), kHelpTag);
    setText(textChild(help), "?");
    engine::Node* counters = childOf(content_, "counters");
    dicePlate_ = childOf(counters, "dice_plate");
    diceLabel_ = textOf(dicePlate_, "dice");
    goldStarPlate_ = childOf(counters, "star_plate");
    goldStarsLabel_ = textOf(goldStarPlate_, "gold_stars");
    boardTotalLabel_ = textOf(childOf(counters, "total_plate"), "board_total");
}

void LayerDreamBoard::bindBottom(engine::Node* bottom) {
    shopButton_ = bindButton(childOf(bottom, "btn_shop"), kShopTag);
    setLocalizedText(textChild(shopButton_), localizedString(kShopRow));
    throwButton_ = bindButton(childOf(bottom, "btn_throw"), kThrowTag);
    setLocalizedText(textChild(throwButton_), localizedString(kThrowRow));
    badgeLabel_ = textOf(childOf(throwButton_, "dice_badge"), "count");
    tapHint_ = childOf(throwButton_, "tap_hint");
    // The rest position is kept because stopping a bob leaves the hint wherever it was;
    // refreshView puts it back here.
    if (tapHint_) hintHome_ = tapHint_->getPosition();
    noDice_ = childOf(bottom, "no_dice");
    setLocalizedText(textOf(noDice_, "message"), localizedString(kNoDiceRow));
    setLocalizedText(textOf(noDice_, "hint"), localizedString(kTicketsHintRow));
    ticketBar_ = dynamic_cast<engine::LoadingBar*>(childOf(noDice_, "ticket_bar"));
    ticketsLabel_ = textOf(noDice_, "tickets");
    engine::Widget* play = bindButton(childOf(noDice_, "btn_play"), kPlayTag);
    setLocalizedText(textChild(play), localizedString(kPlayRow));
}

void LayerDreamBoard::fitTallScreen() {
    // The panel grows to the screen's whole height; the top bar and the counters move up with
    // the screen's top while the track and the bottom bar keep their places.
    if (!content_) return;
    // With a shift of 80 the panel gains 160 in height and its position drops by 80. Inside it the
    // top bar and the counters rise by 160, the track, meter and backgrounds by 80, and the bottom
    // bar not at all.
    const engine::Size size = content_->getContentSize();
    content_->setContentSize(engine::Size(size.width, size.height + 2 * kTallShift));
    content_->setPositionY(content_->getPositionY() - kTallShift);
    for (const char* name : {"top_bar", "counters"})
        if (engine::Node* node = childOf(content_, name)) node->setPositionY(node->getPositionY() + 2 * kTallShift);
    for (const char* name : {"track", "meter", "backgrounds"})
        if (engine::Node* node = childOf(content_, name)) node->setPositionY(node->getPositionY() + kTallShift);
    // The factor adds exactly 160 to the height: a sky 1280 high is scaled by 1 + 160 / 1280 =
    // 1.125. The width grows by the same factor.
    for (engine::Node* sky : backgrounds_)
        if (sky) sky->setScale(1.0f + 2 * kTallShift / sky->getContentSize().height);
}

// Takes a square number 1..30, not a marker index, and gives null outside that range or when the
// layout has no such node.
engine::Node* LayerDreamBoard::square(int s) const {
    if (s < 1 || s > kSquares) return nullptr;
    return squares_[static_cast<size_t>(s - 1)];
}

// An index outside 0..29 is wrapped, so -1 reads as 29 and 30 as the start. A missing square gives
// (0, 0).
engine::Vec2 LayerDreamBoard::markerPosition(int index) const {
    // Marker index 0 is the start, square 30.
    const int s = ((index % kSquares) + kSquares) % kSquares;
    const engine::Node* node = square(s == 0 ? kSquares : s);
    return node ? node->getPosition() + engine::Vec2(0, kMarkerLift) : engine::Vec2();
}

void LayerDreamBoard::refreshView() {
    // A throw's walk and flights show behind what is stored: the marker and the meter keep their
    // shown values until the last flight has arrived.
    const View walking = view_;
    view_ = storedView();
    // The store already holds the end of the throw, so these two are put back from the copy. The
    // other fields, the dice among them, take their stored values at once.
    if (busy_) {
        view_.marker = walking.marker;
        view_.money = walking.money;
    }
    for (int k = 0; k < kLooks; ++k)
        if (engine::Node* sky = backgrounds_[static_cast<size_t>(k)]) sky->setVisible(k == view_.board);
    showTools();
    showCounters();
    showDiceButtons();
    // Reset before the hint bobs again, since its moves are relative to where it stands.
    if (tapHint_) tapHint_->setPosition(hintHome_);
    showTapHint();
    showGifts();  // gifts hook
    if (marker_) {
        marker_->setPosition(markerPosition(view_.marker));
        bob();
    }
}

// The moves are relative, so callers set the marker on its square first, and the old bob is
// stopped or the two would add up. The marker must not be null here; both callers check it.
void LayerDreamBoard::bob() {
    marker_->stopActionByTag(kBobTag);
    engine::Action* bobbing = engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, kBobRise)),
                                 engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -kBobRise))));
    bobbing->setTag(kBobTag);
    marker_->runAction(bobbing);
}

void LayerDreamBoard::showTools() {
    // Icons are rebuilt on each refresh. Emptying the holders of all squares first also clears
    // those of a finished board, whose tools may have stood elsewhere.
    for (engine::Node* node : squares_)
        if (engine::Node* holder = childOf(node, "tool")) holder->removeAllChildren();
    for (const Tool& tool : view_.tools) {
        engine::Node* holder = childOf(square(tool.square), "tool");
        if (!holder) continue;
        engine::Node* icon = ItemInventory::createItemIcon(tool.item, tool.amount, 0, false);
        if (!icon) continue;
        // The random gift keeps its surprise: no amount under it.
        if (tool.item == GameItem::dreamRandomGift)
            if (engine::Node* label = icon->getChildByName("Text")) label->setVisible(false);
        icon->setScale(kToolScale);
        holder->addChild(icon);
    }
}

void LayerDreamBoard::showCounters() {
    setText(diceLabel_, std::to_string(view_.dice));
    setText(badgeLabel_, std::to_string(view_.dice));
    // The formatter is given an int, so a larger 64-bit count is capped at INT32_MAX instead of
    // being cut to a wrong number.
    setText(goldStarsLabel_, FeatureStrings::formatThousands(static_cast<int>(std::min<int64_t>(view_.goldStars, INT32_MAX))));
    setText(boardTotalLabel_, FeatureStrings::formatThousands(static_cast<int>(std::min<int64_t>(view_.boardTotal, INT32_MAX))));
    // The meter spans all milestones: a step of 800 makes 2400, with marks at 800, 1600 and 2400.
    // The text stops at the full value, so 2450 shows as 2400/2400.
    const int64_t full = view_.meterStep * kMilestones;
    if (meterBar_) meterBar_->setPercent(percentOf(view_.money, full));
    setText(moneyLabel_, std::to_string(std::min(view_.money, full)) + "/" + std::to_string(full));
    for (int k = 0; k < kMilestones; ++k)
        setText(textOf(marks_[static_cast<size_t>(k)], "amount"), std::to_string(view_.meterStep * (k + 1)));
    if (ticketBar_) ticketBar_->setPercent(percentOf(view_.tickets, view_.ticketsPerGroup));
    setText(ticketsLabel_, std::to_string(view_.tickets) + "/" + std::to_string(view_.ticketsPerGroup));
}

void LayerDreamBoard::showDiceButtons() {
    const bool hasDice = view_.dice > 0;
    if (throwButton_) {
        // Stays visible, though disabled, while the last die's walk is shown. Otherwise the
        // no-dice panel would take its place before the throw has ended.
        throwButton_->setVisible(hasDice || busy_);
        throwButton_->setEnabled(hasDice && !busy_);
    }
    if (noDice_) noDice_->setVisible(!hasDice && !busy_);
    if (shopButton_) shopButton_->setEnabled(!busy_);
}

// The run's clock is the rules' (the one the scheduler starts), never a copy of it.
void LayerDreamBoard::refreshCountdown() {
    setText(countdown_, formatTimeLeft(std::max(0, Rules::remainingSeconds())));
    showGifts();  // gifts hook
}

void LayerDreamBoard::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // While a throw is under way no button acts, the close button included.
    if (busy_ || !takeRelease(sender, type)) return;
    playSoundEffect(kClickSound);
    switch (tagOf(sender)) {
        case kCloseTag:
            close(kBoardSound, kCloseFirstFrame, kCloseLastFrame, [] { requestLobbyPanel(ELayers::dreamBoardMap); });
            return;
        case kPlayTag: requestLobbyPanel(ELayers::levelStart); return;
        case kThrowTag: throwDice(); return;
        case kShopTag: LayerDreamDiceShop::open(*this); return;
        case kHelpTag:
            // The open help layer is found by its name, so another tap does not stack a second
            // one.
            if (!getChildByName(LayerDreamBoardHelp::kNodeName))
                if (auto* help = LayerDreamBoardHelp::create())
                    addChild(help, LayerDreamBoardHelp::kZOrder, LayerDreamBoardHelp::kNodeName);
            return;
        default: return;
    }
}

}  // namespace game

namespace game {

// Squares stand in the track's space and flights in the layer's, so the position goes through
// world space. A missing square or parent gives (0, 0).
engine::Vec2 LayerDreamBoard::squareInLayer(int s) const {
    const engine::Node* node = square(s);
    if (!node || !node->getParent()) return engine::Vec2();
    return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

engine::Vec2 LayerDreamBoard::meterInLayer() const {
    if (!meter_ || !meter_->getParent()) return engine::Vec2();
    return convertToNodeSpace(meter_->getParent()->convertToWorldSpace(meter_->getPosition()));
}

void LayerDreamBoard::throwDice() {
    if (busy_) return;
    // Counted even when the throw is then refused for want of dice.
    Rules::notePress();
    LayerDreamBoardGuide::removeFrom(*this);  // the first press ends the welcome guide
    // Stored whole at the tap: the die spent, the walk, its money and the landing's reward.
    Rules::Throw move = Rules::throwDice(&RandomPool::next);
    if (move.thrown) showThrow(std::move(move));
}

void LayerDreamBoard::showThrow(Rules::Throw move) {
    if (busy_) return;
    playSoundEffect(kThrowSound);
    move_ = std::move(move);
    busy_ = true;
    // One flight per step. endThrow runs when this count falls to 0, so whatever is added to it
    // must report back through onMoneyArrived.
    pendingFlights_ = move_.stepCount();
    // Set before refreshView, which keeps these start values because busy_ is already true.
    // Without them the marker and the meter would begin from what was last shown, not from the
    // throw's own record.
    view_.marker = move_.fromIndex;
    view_.money = move_.moneyBefore;
    refreshView();
    const float seconds = move_.diceSeconds();
    dream_board_effects::showDie(dice_[0], move_.die1, seconds, 0.0f);
    dream_board_effects::showDie(dice_[1], move_.die2, seconds, kSecondDieDelay);
    // The walk starts after its own delay, not at a signal from the dice.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstJumpDelay),
                                       engine::CallFunc::create([this] { jump(0); })));
}

// Plays one step, and its arrival calls jump for the next until the list is used up.
void LayerDreamBoard::jump(size_t index) {
    if (index >= move_.squares.size()) return land();
    playSoundEffect(kJumpSound);
    // Turns the square back into a marker index: square 30 becomes 0.
    const int next = move_.squares[index] % kSquares;
    // The step's values are captured by copy because this normally runs after jump has returned.
    auto arrive = [this, index, next] {
        view_.marker = next;
        if (marker_) marker_->setPosition(markerPosition(next));
        const int money = index < move_.stepMoney.size() ? move_.stepMoney[index] : 0;
        sendMoney(money, GameItem::dreamMoneySmall, squareInLayer(next == 0 ? kSquares : next), 0.0f);
        jump(index + 1);
    };
    // Without a marker the steps still run, at once, because their money flights are what ends the
    // throw.
    if (!marker_) return arrive();
    // The bob has to stop, or its relative moves would mix with the jump.
    marker_->stopAllActions();
    marker_->runAction(engine::Sequence::create(
        engine::JumpTo::create(kJumpSeconds, markerPosition(next), kJumpHeight, 1), engine::CallFunc::create(arrive)));
}

void LayerDreamBoard::land() {
    if (marker_) {
        marker_->stopAllActions();
        marker_->setPosition(markerPosition(view_.marker));
        bob();
    }
    gifts_.refresh(nullptr);  // gifts hook: the landing took or placed the timed gift
    showLanding();
}

// Grants nothing, since the throw stored it all. The gift popup and the reward flights are not
// counted in pendingFlights_, so the throw can end while the popup is still open.
void LayerDreamBoard::showLanding() {
    using Landing = Rules::Landing;
    const engine::Vec2 from = squareInLayer(move_.landingSquare);
    switch (move_.landing) {
        case Landing::nothing: return;
        case Landing::money:
            // One more flight: the throw ends when it has reached the meter.
            playSoundEffect(kLandingSound);
            // Raised before the flight is sent, so step flights that arrive meanwhile cannot end
            // the throw early.
            ++pendingFlights_;
            sendMoney(move_.reward.amount, move_.reward.item, from, kSquareMoneyDelay);
            return;
        case Landing::item:
        case Landing::coins:
        case Landing::goldStars:
        case Landing::randomGift:
            // gifts hook: the gift's popup shows what the throw paid; its claim flies it.
            playSoundEffect(kLandingSound);
            LayerDreamGiftPopup::open(*this, move_.reward, [this](const engine::Vec2& at) { flyReward(at); });
            return;
        case Landing::dice:
        case Landing::timedGift:
            playSoundEffect(kLandingSound);
            flyReward(from);
            return;
    }
}

void LayerDreamBoard::flyReward(const engine::Vec2& from) {
    // Stored with the throw: the flight only shows what came.
    const Rules::Reward& reward = move_.reward;
    if (reward.amount <= 0) return;
    // A world point turned into the layer's space. It stays the target for items without a plate
    // of their own, and for dice or stars when the layout lacks the plate.
    engine::Vec2 to = convertToNodeSpace(isTallScreen() ? kWalletTargetTall : kWalletTarget);
    if (reward.item == GameItem::coins || reward.item == GameItem::coinBag)
        return CoinCounter::flyCoins(this, from, to, reward.amount);
    const engine::Node* plate = reward.item == GameItem::dreamBoardDice   ? dicePlate_
                                : reward.item == GameItem::dreamGoldStars ? goldStarPlate_
                                                                          : nullptr;
    if (plate && plate->getParent())
        to = convertToNodeSpace(plate->getParent()->convertToWorldSpace(plate->getPosition()));
    playSoundEffect(kFlySound);
    ItemInventory::flyItem(reward.item, this, from, to, reward.amount, kFlyScale);
}

void LayerDreamBoard::sendMoney(int amount, GameItem icon, const engine::Vec2& from, float delay) {
    // The amount travels in the callback, so an arrival adds exactly what its own flight carried.
    dream_board_effects::flyMoney(this, icon, amount, from, meterInLayer(), delay,
                                  [this, amount] { onMoneyArrived(amount); });
}

void LayerDreamBoard::onMoneyArrived(int amount) {
    // The flights add up to the throw's result: 700 with steps of 15, 12 and 18 ends on 745. The
    // cap keeps the shown value from passing it.
    view_.money = std::min(view_.money + amount, move_.moneyAfter);
    dream_board_effects::pulse(meter_);
    showCounters();
    // Arrivals are counted and not matched to steps, so their order does not matter.
    if (--pendingFlights_ > 0) return;
    endThrow();
}

void LayerDreamBoard::endThrow() {
    // Cleared before refreshView, which would otherwise keep the walking values and leave the
    // buttons off. After a completed board this refresh already shows the next one, its meter at
    // 0.
    busy_ = false;
    pendingFlights_ = 0;
    refreshView();
    LayerDreamBoardGuide::showOn(*this, LayerDreamBoardGuide::dueAfterThrow(), throwButton_, meter_);  // first-throw tips
    showPendingPopup();
    // The last die spent and no milestone reached: the dice shop comes a moment later.
    if (move_.shopDue)
        runAction(engine::Sequence::create(engine::DelayTime::create(kShopDelay),
                                           engine::CallFunc::create([this] { LayerDreamDiceShop::open(*this); })));
}

}  // namespace game
