/*
 * Plays a rolling count on opening, then settles on the full reward; a tap on the claim button
 * pays it, flies the coins and closes the panel into the restart notice. Two timed chains drive
 * the show, one on the roller node and one on the panel. The claimed_ flag ties them to the claim:
 * once it is set, the roll stops changing the amount and further taps are ignored. The opener
 * creates the panel only while a reward is owed.
 */
#include "game/events/board_journey/LayerBoardJourneyReward.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;

constexpr int kTitleLabelEntry = 22;
constexpr int kClaimEntry = 77;
constexpr int kClaimLabelEntry = 1453;
constexpr int kMessageEntry = 80;
constexpr int kAmountEntry = 1456;
constexpr int kRollerEntry = 241;
constexpr int kTitleRow = 17;
constexpr int kMessageRow = 18;
constexpr int kClaimRow = 19;
constexpr const char* kTreasureSound = "kvx_tas_airport";
constexpr const char* kSettleSound = "kvx_mis_definition";
// Added to the counter's end position in world space, before the conversion into the host's space.
const engine::Vec2 kWalletOffset{15, -45};

// A text named by the entry, or the "Text" inside it.
engine::Text* textOf(engine::Node* node) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) return text;
    return textChild(node);
}

}  // namespace

LayerBoardJourneyReward* LayerBoardJourneyReward::create() { return engine::createRef<LayerBoardJourneyReward>(); }

bool LayerBoardJourneyReward::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kTreasureSound);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    setLocalizedText(textOf(childByEntry(content_, kTitleLabelEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kTitleRow));
    claim_ = bindButton(childByEntry(content_, kClaimEntry), kCloseTag);
    setLocalizedText(textOf(childByEntry(claim_, kClaimLabelEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kClaimRow));
    setLocalizedText(textOf(childByEntry(content_, kMessageEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kMessageRow));
    amount_ = dynamic_cast<engine::Text*>(childByEntry(content_, kAmountEntry));
    // The pot's bonus stands here with a plus sign until the first roll step replaces it.
    showAmount(Rules::bonusCoins(), true);
    engine::Node* roller = childByEntry(content_, kRollerEntry);
    // Without the roller node the panel runs the count itself, so the amount still rolls.
    engine::Node* runner = roller ? roller : static_cast<engine::Node*>(this);
    runner->runAction(engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(1.0 / 60.0),
                                                                      engine::CallFunc::create([this] { rollStep(); })),
                                             kRollSteps));
    // The sound comes after 29/12, about 2.42 seconds, and the full reward 0.75 later, at about
    // 3.17. The roll's 100 steps of 1/60 second take about 1.67, so they normally end first and
    // don't overwrite it.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kSettleSeconds), engine::CallFunc::create([] { playSoundEffect(kSettleSound); }),
        engine::DelayTime::create(kSettleSoundToAmountSeconds),
        engine::CallFunc::create([this] { showAmount(Rules::landmarkReward(), false); })));
    return true;
}

void LayerBoardJourneyReward::showAmount(int coins, bool plus) {
    if (amount_) amount_->setString((plus ? "+" : "") + FeatureStrings::formatThousands(coins));
}

// Step 42 with ones 7, tens 3 and hundreds 5 shows 42000 + 7 + 30 + 500 = 42537. Step 100 drops
// the random digits and shows the fixed landmark prize; the panel's own chain later replaces it
// with the whole reward.
void LayerBoardJourneyReward::rollStep() {
    if (claimed_) return;
    ++rolled_;
    if (rolled_ >= kRollSteps) return showAmount(Rules::kLandmarkCoins, false);
    // Only a show: the last three digits flicker while the thousands climb.
    const int ones = RandomPool::next() % 10;
    const int tens = RandomPool::next() % 10;
    const int hundreds = RandomPool::next() % 10;
    showAmount(rolled_ * 1000 + ones + tens * 10 + hundreds * 100, false);
}

void LayerBoardJourneyReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || claimed_) return;
    // Set before the payment, so a second release can't claim again. It also silences the roll,
    // which stopAllActions below doesn't reach when it runs on the roller node.
    claimed_ = true;
    if (claim_) claim_->setEnabled(false);
    paid_ = Rules::claimLandmarkReward(&RandomPool::next);
    // Cancels the pending settle sound and amount, which could otherwise replace the paid sum. It
    // must come before the closing sequence is started, or it would cancel that too.
    stopAllActions();
    showAmount(paid_ > 0 ? paid_ : Rules::landmarkReward(), false);
    engine::Node* host = getParent();
    // A claim that paid nothing flies no coins, yet the panel still closes and the notice still
    // follows.
    if (host && paid_ > 0) {
        const engine::Vec2 from =
            claim_ ? claim_->convertToWorldSpace(claim_->getAnchorPointInPoints()) : engine::Vec2();
        CoinCounter::flyCoins(host, host->convertToNodeSpace(from),
                              host->convertToNodeSpace(CoinCounter::endPos + kWalletOffset), paid_);
    }
    playSoundEffect(kCloseSound);
    // The closing frames start after 1.5 seconds. The notice opens 7/12 second later, the length
    // of frames 255 to 290 at 60 a second. It must come before RemoveSelf, because a removed panel
    // has no parent to open it on.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kClosingAfterClaimSeconds), engine::CallFunc::create([this] {
            if (timeline_) timeline_->gotoFrameAndPlay(kClosingFirstFrame, kClosingLastFrame, false);
        }),
        engine::DelayTime::create(kNoticeAfterClosingSeconds), engine::CallFunc::create([this] {
            if (engine::Node* parent = getParent()) journey::openRestartNotice(*parent);
        }),
        engine::RemoveSelf::create()));
}

engine::Node* journey::openLandmarkReward(engine::Node& host) {
    const std::string name = layoutName(kRewardPanelEntry);
    // A second completion reported before the claim finds the first panel and adds none.
    if (engine::Node* open = host.getChildByName(name)) return open;
    // With nothing owed no panel is made, and the caller gets null.
    if (!BoardJourneyRules::landmarkRewardOwed()) return nullptr;
    LayerBoardJourneyReward* panel = LayerBoardJourneyReward::create();
    if (panel) host.addChild(panel, 0, name);
    return panel;
}

}  // namespace game
