/*
 * Runs the deposit popup in one of two ways, chosen at opening by the stored guide mark. With the
 * mark set, the count-down and the closing are timed straight from initWith. Without it, initWith
 * only times the introduction, and the tap taken in onButtonTouch starts the same two steps with
 * shorter delays. Both ways close the introduction's gap once and end in finish(), which hands the
 * stored callback to the panel's close. The bank's coins are only read here; the one value written
 * is the guide mark.
 */
#include "game/rewards/LayerPiggyBankGuide.h"

#include <string>

#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/rewards/PiggyBankTexts.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kIntroductionEntry = 1568;
constexpr int kIntroductionLines = 4;
constexpr int kTotalBoxEntry = 1569;
constexpr int kTotalEntry = 1198;
constexpr int kAmountBoxEntry = 940;
constexpr int kAmountEntry = 1572;
// The introduction's part of the body, at its foot: the plate and the margins around it.
constexpr float kIntroductionPartHeight = 240.0f;

constexpr const char* kCountSound = "kvx_rim_parameterize";
constexpr const char* kCountedSound = "kvx_fun_exit";
constexpr float kAutomaticLead = 0.6f;
constexpr float kAfterTapLead = 0.06f;
constexpr float kCountStep = 0.1f;
constexpr float kCountedSoundDelay = 0.78f;
constexpr int kFifths = 5;

}  // namespace

LayerPiggyBankGuide* LayerPiggyBankGuide::create(int amount, std::function<void()> done) {
    return engine::createRefWith(&LayerPiggyBankGuide::initWith, amount, std::move(done));
}

// The cast drops the fraction: 3456 at four fifths is 2764.8 and shows as 2764; zero fifths gives
// 0.
int LayerPiggyBankGuide::shownPart(int amount, int fifths) {
    return static_cast<int>(static_cast<float>(amount) * static_cast<float>(fifths) / 5.0f);
}

bool LayerPiggyBankGuide::initWith(int amount, std::function<void()> done) {
    if (!Layer::init()) return false;
    amount_ = amount < 0 ? 0 : amount;
    done_ = std::move(done);
    const bool introductionSeen = getStoredInt(PiggyBankRules::kGuideKey, 0) != 0;
    if (!openLayout(kLayoutEntry, introductionSeen ? kDepositLastFrame : kIntroductionLastFrame))
        return showsLoadFailure();

    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, piggytext::kTitle);
    introduction_ = childByEntry(content_, kIntroductionEntry);
    if (engine::Text* text = textChild(introduction_))
        setLocalizedText(text, piggytext::kIntroduction, kIntroductionLines);
    if (introduction_) introduction_->setVisible(false);
    totalText_ = textChild(childByEntry(childByEntry(content_, kTotalBoxEntry), kTotalEntry));
    // count() is capped, so the total may rise by less than the amount shown: 64000 plus a deposit
    // of 3500 reads 65000.
    if (totalText_) totalText_->setString(std::to_string(PiggyBankRules::count()));
    amountText_ = childByEntryAs<engine::Text>(childByEntry(content_, kAmountBoxEntry), kAmountEntry);
    if (amountText_) amountText_->setString(std::to_string(amount_));

    if (introductionSeen) {
        closeIntroductionGap();
        countDown(kAutomaticLead);
        finishAfter(kAutomaticSeconds);
        return true;
    }
    runAfterDelay(
        this,
        [this] {
            // Written only as the introduction appears, so a game stopped before that still shows
            // it at the next deposit. The dim layer is bound here too, as the tap must not count
            // earlier.
            setStoredInt(PiggyBankRules::kGuideKey, 1);
            background_ = bindButton(childByEntry(root_, kDimEntry), kCloseTag);
            if (introduction_) introduction_->setVisible(true);
            waitingForTap_ = true;
        },
        kIntroductionSeconds);
    return true;
}

void LayerPiggyBankGuide::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || tagOf(sender) != kCloseTag) return;
    // Without a layout there is no count-down, but the tap must still run the callback, or the
    // level-complete layer would not open.
    if (loadFailure()) {
        finish();
        return;
    }
    if (!waitingForTap_) return;
    // Cleared first, so a second tap can neither shorten the body again nor start a second
    // count-down.
    waitingForTap_ = false;
    if (introduction_) introduction_->setVisible(false);
    closeIntroductionGap();
    if (background_) background_->setTouchEnabled(false);
    playSoundEffect(kCloseSound);
    if (timeline_) timeline_->gotoFrameAndPlay(kIntroductionLastFrame, kDepositLastFrame, false);
    countDown(kAfterTapLead);
    finishAfter(kAfterTapSeconds);
}

// Without the introduction the body's lower part would stand empty under the coins.
void LayerPiggyBankGuide::closeIntroductionGap() {
    engine::Node* body = content_;
    if (!body || body->getContentSize().height <= kIntroductionPartHeight) return;
    const engine::Size size = body->getContentSize();
    // Children move down by as much as the top edge does. In a body 700 high, a child at 600 is
    // 100 below the top; it ends at 360 of 460, still 100 below.
    body->setContentSize(engine::Size(size.width, size.height - kIntroductionPartHeight));
    for (engine::Node* child : body->getChildren())
        child->setPosition(child->getPosition() - engine::Vec2(0, kIntroductionPartHeight));
}

void LayerPiggyBankGuide::countDown(float lead) {
    for (int fifths = kFifths - 1; fifths >= 0; --fifths) {
        const float at = lead + kCountStep * static_cast<float>(kFifths - 1 - fifths);
        runAfterDelay(
            this,
            [this, fifths] {
                if (fifths == kFifths - 1) playSoundEffect(kCountSound);
                if (amountText_) amountText_->setString(std::to_string(shownPart(amount_, fifths)));
                if (fifths == 0)
                    runAfterDelay(
                        this, [] { playSoundEffect(kCountedSound); }, kCountedSoundDelay);
            },
            at);
    }
}

void LayerPiggyBankGuide::finishAfter(float seconds) {
    runAfterDelay(
        this, [this] { finish(); }, seconds);
}

void LayerPiggyBankGuide::finish() {
    if (isClosing()) return;
    // Moved out and cleared before closing, so the callback is handed over once.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    close(nullptr, kDepositLastFrame, kDepositLastFrame, std::move(done));
}

double LayerPiggyBankGuide::closeSeconds() const { return 0.0; }

}  // namespace game
