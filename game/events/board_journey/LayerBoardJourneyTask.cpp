/*
 * Shows the journey's stored task and turns a tap on its button into a claim, or into closing the
 * list. The rules own the task: the panel takes a snapshot with storedTask() and draws it with
 * showTask(), once at opening and again whenever the stored task has been replaced. A claim runs
 * from onButtonTouch() to claim(), which pays at once and starts the flights, and then by timer to
 * landClaim(), which redraws. Between those two flying_ is set and further claims are refused.
 */
#include "game/events/board_journey/LayerBoardJourneyTask.h"

#include <array>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/events/board_journey/LayerBoardJourneyHelp.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/NodeCountdownClock.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;

constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
constexpr const char* kTapSound = "kvx_inf_compatible";
constexpr const char* kDiceSound = "kvx_ass_crazy";
constexpr const char* kLandSound = "kvx_rul_patient";
constexpr const char* kFlightsKey = "journey_task_flights";
constexpr const char* kExpiredKey = "journey_task_expired";
constexpr const char* kGuideKey = "journey_task_guide";

// The header's label (the common panel's own title entry names its picture title).
constexpr int kTitleLabelEntry = 22;
constexpr int kBodyEntry = 1242;
constexpr int kDescriptionEntry = 80;
constexpr int kRewardIconEntry = 1195;
constexpr int kProgressEntry = 1224;
constexpr int kBarEntry = 129;
constexpr int kProgressTextEntry = 411;
constexpr int kBonusBoxEntry = 1243;
constexpr int kBonusBoxTextEntry = 1244;
constexpr int kOrdinalEntry = 1246;
constexpr int kBonusItemEntry = 1253;
constexpr int kBonusIconEntry = 31;
constexpr int kBonusItemTextEntry = 1181;
constexpr int kClaimButtonEntry = 1259;

// Where the dice land: the map's die, bottom right of the screen.
const engine::Vec2 kDiceLanding{610.0f, 140.0f};
// Added to the coin counter's end position before the conversion into host space, so it is an
// offset in world coordinates, like kDiceLanding.
const engine::Vec2 kPlusFiveOffset{15.0f, -45.0f};
constexpr float kFlightScale = 0.6f;

// The text rows of each kind: before the target and after it (-1: nothing after).
struct KindText {
    int before;
    int after;
    bool thousands;
};
// Indexed by the numeric value of BoardJourneyTaskType, so the order here must follow the enum.
// The entry at index 2 has no closing text, and the one at index 3 formats its target with
// thousands.
constexpr std::array<KindText, 5> kKindTexts{
    {{35, 36, false}, {37, 38, false}, {39, -1, false}, {40, 41, true}, {42, 43, false}}};

// The ordinals of the first claims, in English; other languages show the claim's number.
constexpr std::array<const char*, Rules::kBonusClaims> kEnglishOrdinals{"1st", "2nd", "3rd"};
constexpr int kEnglish = 0;

}  // namespace

LayerBoardJourneyTask::TaskView LayerBoardJourneyTask::storedTask() {
    return {Rules::taskType(), Rules::taskProgress(), Rules::taskTarget(), Rules::tasksClaimed()};
}

// Joins the row before the target, the number and the optional row after it with single spaces.
// For the kind at index 0 and target 12 that is row 35, "12", row 36; for index 2 it ends with the
// number.
std::string LayerBoardJourneyTask::describe(BoardJourneyTaskType kind, int target) {
    const int index = static_cast<int>(kind);
    // A kind outside the table reads as the first, as the rules read it.
    const KindText& text = kKindTexts[index >= 0 && index < static_cast<int>(kKindTexts.size()) ? index : 0];
    const std::string number = text.thousands ? FeatureStrings::formatThousands(target) : std::to_string(target);
    std::string line = journey::text(text.before) + " " + number;
    if (text.after >= 0) line += " " + journey::text(text.after);
    return line;
}

std::string LayerBoardJourneyTask::ordinal(int claimed) {
    // This also guards the array index below. With claimed 0 the result is "1st" in English and
    // "#1" elsewhere; with claimed equal to kBonusClaims it is empty.
    if (claimed < 0 || claimed >= Rules::kBonusClaims) return {};
    if (currentLanguage() == kEnglish) return kEnglishOrdinals[claimed];
    return "#" + std::to_string(claimed + 1);
}

bool LayerBoardJourneyTask::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame, kContentEntry)) return showsLoadFailure();
    engine::Node* frame = childByEntry(root_, kFrameEntry);
    body_ = childByEntry(content_, kBodyEntry);
    description_ = childByEntryAs<engine::Text>(body_, kDescriptionEntry);
    rewardIcon_ = childByEntry(body_, kRewardIconEntry);
    engine::Node* progress = childByEntry(body_, kProgressEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(progress, kBarEntry);
    progressText_ = childByEntryAs<engine::Text>(progress, kProgressTextEntry);
    bonusBox_ = childByEntry(content_, kBonusBoxEntry);
    ordinalBadge_ = childByEntry(content_, kOrdinalEntry);
    bonusItem_ = childByEntry(content_, kBonusItemEntry);
    bonusIcon_ = childByEntry(bonusItem_, kBonusIconEntry);

    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), journey::text(kTitleRow));
    setLocalizedText(childByEntryAs<engine::Text>(bonusBox_, kBonusBoxTextEntry), journey::text(kBonusBoxRow));
    setLocalizedText(childByEntryAs<engine::Text>(bonusItem_, kBonusItemTextEntry), journey::text(kBonusItemRow));

    bindButton(childByEntry(frame, kCloseButtonEntry), kCloseTag);
    claimButton_ = bindButton(childByEntry(frame, kClaimButtonEntry), kClaimTag);
    claimLabel_ = textChild(claimButton_);

    // The task as stored before the opening replaces a task that ran out: it shows until the
    // new one comes in with its notice.
    showTask(storedTask());
    clock_ = NodeCountdownClock::attachTicking(content_, this, kClockFile, [] { return Rules::taskTimeLeft(); });
    // The stored task changes right here, and only the redraw waits. A tap on the claim button in
    // that short gap is therefore judged against the new task, not the one still on screen.
    if (Rules::replaceExpiredTask(&RandomPool::next)) {
        scheduleOnce(
            [this](float) {
                showTask(storedTask());
                if (engine::Node* host = getParent()) journey::openTaskExpiredNotice(*host);
            },
            kExpiredRedrawSeconds, kExpiredKey);
    } else {
        // The guide is tried only when no task was replaced, so it does not compete with the
        // expired notice.
        scheduleOnce(
            [this](float) {
                if (LayerTutorialGuide::instance && body_) LayerTutorialGuide::instance->tryJourneyTaskGuide(body_);
            },
            kGuideDelaySeconds, kGuideKey);
    }
    return true;
}

LayerBoardJourneyTask::~LayerBoardJourneyTask() = default;

// Draws from the given view alone and reads nothing from the rules, so a caller can show a task
// that is no longer stored.
void LayerBoardJourneyTask::showTask(const TaskView& task) {
    // A target below 1 becomes 2, which keeps the division for the bar away from zero. Progress is
    // then held within 0..target: 7 of 5 shows as "5/5" with a full bar, and 1 of 4 gives 25
    // percent.
    const int target = task.target < 1 ? 2 : task.target;
    const int progress = task.progress < 0 ? 0 : (task.progress > target ? target : task.progress);
    setLocalizedText(description_, describe(task.kind, target));
    // claimed counts the claims before this one, so the bonus parts show for 0 up to kBonusClaims
    // - 1 and hide after that.
    const bool bonus = task.claimed >= 0 && task.claimed < Rules::kBonusClaims;
    for (engine::Node* node : {bonusBox_, ordinalBadge_, bonusItem_})
        if (node) node->setVisible(bonus);
    if (bonus) setLocalizedText(textChild(ordinalBadge_), ordinal(task.claimed));
    if (bar_) bar_->setPercent(static_cast<float>(progress) * 100.0f / static_cast<float>(target));
    if (progressText_) progressText_->setString(std::to_string(progress) + "/" + std::to_string(target));
    setLocalizedText(claimLabel_, journey::text(progress >= target ? kClaimRow : kGoRow));
}

// A node's position is in its parent's space, so the parent, not the node itself, converts it to
// world space before the host takes it into its own. A missing host, node or parent gives a
// default Vec2.
engine::Vec2 LayerBoardJourneyTask::inHost(engine::Node* node) const {
    engine::Node* host = getParent();
    if (!host || !node || !node->getParent()) return {};
    return host->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void LayerBoardJourneyTask::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kClaimTag) {
        playSoundEffect(kTapSound);
        // Only the claim button is held back during the flights. The close button still works, and
        // closing loses no reward because claimTask() has already paid it.
        if (flying_) return;
        // With the task not done the code falls through to close(), which is what the button does
        // while it carries the kGoRow text.
        if (Rules::taskDone()) {
            claim();
            return;
        }
    } else if (tagOf(sender) != kCloseTag) {
        return;
    }
    close();
}

void LayerBoardJourneyTask::claim() {
    // The payment happens in this call. Everything below only pictures it, using the amounts that
    // were returned.
    const Rules::TaskClaim paid = Rules::claimTask(&RandomPool::next);
    if (!paid.paid) return;
    flying_ = true;
    if (claimButton_) claimButton_->setEnabled(false);
    engine::Node* host = getParent();
    // Without a host there is nothing to fly in, but the timer below must still start, since
    // landClaim() is what clears flying_ and enables the button again.
    if (host) {
        const engine::Vec2 diceTo = host->convertToNodeSpace(kDiceLanding);
        ItemInventory::flyItem(GameItem::journeyDice, host, inHost(rewardIcon_), diceTo, paid.dice, kFlightScale);
    }
    playSoundEffect(kDiceSound);
    // plusFive is zero when the claim paid no such bonus, and then the dice fly alone.
    if (host && paid.plusFive > 0) {
        const engine::Vec2 to = host->convertToNodeSpace(CoinCounter::endPos + kPlusFiveOffset);
        ItemInventory::flyItem(GameItem::plusFiveBubbles, host, inHost(bonusIcon_), to, paid.plusFive, kFlightScale);
    }
    // One timer stands for both flights. It does not ask whether they have landed, so
    // kFlightSeconds has to cover their length.
    scheduleOnce([this](float) { landClaim(); }, kFlightSeconds, kFlightsKey);
}

void LayerBoardJourneyTask::landClaim() {
    flying_ = false;
    playSoundEffect(kLandSound);
    if (claimButton_) claimButton_->setEnabled(true);
    // claimTask() has already moved the rules on, so this snapshot is the next task.
    showTask(storedTask());
}

engine::Node* journey::openTaskList(engine::Node& host) {
    // Whatever child carries this name counts as the open list, with no check of its class. The
    // result is null when the list could not be created.
    if (engine::Node* open = host.getChildByName(kTaskListName)) return open;
    LayerBoardJourneyTask* list = LayerBoardJourneyTask::create();
    if (list) host.addChild(list, 0, kTaskListName);
    return list;
}

}  // namespace game
