/*
 * Builds one of three dialogs from its kind and carries out a single answer to it. The setup
 * stores the kind and the callback, opens the matching layout, then binds texts, buttons and the
 * list of finds. A release goes through onButtonTouch, which either closes without the callback or
 * hands over to act. There the rules store the outcome first, and the callback travels with the
 * closing call, for the collect dialog after its icons have flown.
 */
#include "game/events/shell_tower/LayerShellTowerDialog.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/events/shell_tower/ShellTowerRewardList.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = ShellTowerRules;

constexpr int kHeadingEntry = 523;
constexpr int kMessageEntry = 1758;
constexpr int kGoButtonEntry = 1759;
constexpr int kBackButtonEntry = 1760;
constexpr int kCollectButtonEntry = 1776;
constexpr const char* kRewardListName = "reward_list";
constexpr int kMessageLines = 2;
constexpr const char* kArrivalSound = "kvx_pro_enclosing";
// The finds fly up to the coin counter at the top left of the screen.
constexpr float kFlyToX = 90.0f;
constexpr float kFlyToY = 1215.0f;
constexpr float kTallFlyToY = 1375.0f;
constexpr float kFlyScale = 0.7f;

// Give-up and collect lists: bigger icons further apart than the tower's bar.
ShellTowerRewardList rewardStyle(LayerShellTowerDialog::Kind kind) {
    // Collect gets the larger set, for instance spacing 100 at scale 0.9 against 90 at 0.8 for
    // give up.
    ShellTowerRewardList style;
    const bool collect = kind == LayerShellTowerDialog::Kind::collect;
    style.spacing = collect ? 100 : 90;
    style.fullSpacing = collect ? 90 : 80;
    style.scale = collect ? 0.9f : 0.8f;
    style.rowY = 50.0f;
    style.secondRowY = -60.0f;
    return style;
}

int layoutEntryOf(LayerShellTowerDialog::Kind kind) {
    switch (kind) {
        case LayerShellTowerDialog::Kind::giveUp: return LayerShellTowerDialog::kGiveUpLayoutEntry;
        case LayerShellTowerDialog::Kind::collect: return LayerShellTowerDialog::kCollectLayoutEntry;
        case LayerShellTowerDialog::Kind::quit: break;
    }
    return LayerShellTowerDialog::kQuitLayoutEntry;
}

void setRow(engine::Text* label, int row, int lines = 1) {
    // A layout without the label simply goes without that text.
    if (label) setLocalizedText(label, row, lines);
}

}  // namespace

LayerShellTowerDialog* LayerShellTowerDialog::create(Kind kind, std::function<void()> answered) {
    return engine::createRefWith(&LayerShellTowerDialog::initWith, kind, std::move(answered));
}

bool LayerShellTowerDialog::initWith(Kind kind, std::function<void()> answered) {
    if (!Layer::init()) return false;
    // Both are stored before the layout opens, because a dialog whose layout failed still answers
    // its close tag by kind.
    kind_ = kind;
    answered_ = std::move(answered);
    if (!openLayout(layoutEntryOf(kind), kOpenLastFrame, kPanelEntry)) return showsLoadFailure();
    // Without the panel node the buttons and the list stay null, which is why later steps test
    // them.
    if (!content_) return true;
    auto* title = childByEntryAs<engine::Text>(content_, kHeadingEntry);
    // The collect dialog has no message.
    auto* message = kind == Kind::collect ? nullptr : childByEntryAs<engine::Text>(content_, kMessageEntry);
    rewards_ = content_->getChildByName(kRewardListName);
    switch (kind) {
        case Kind::quit: {
            // From floor 1 on leaving leads to the collect; on floor 0 it only leaves.
            const bool found = Rules::currentFloor() > 0;
            setRow(title, kQuitTitleRow);
            setRow(message, found ? kQuitMessageRow : kFirstFloorMessageRow, kMessageLines);
            go_ = bindButton(childByEntry(content_, kGoButtonEntry), kLeaveTag);
            setRow(textChild(go_), found ? kCollectRow : kLeaveRow);
            back_ = bindButton(childByEntry(content_, kBackButtonEntry), kBackTag);
            setRow(textChild(back_), kKeepClimbingRow);
            break;
        }
        case Kind::giveUp:
            setRow(title, kGiveUpTitleRow);
            setRow(message, kGiveUpMessageRow, kMessageLines);
            go_ = bindButton(childByEntry(content_, kGoButtonEntry), kGiveUpTag);
            setRow(textChild(go_), kGiveUpRow);
            back_ = bindButton(childByEntry(content_, kBackButtonEntry), kBackTag);
            setRow(textChild(back_), kBackRow);
            break;
        case Kind::collect:
            setRow(title, kCollectTitleRow);
            go_ = bindButton(childByEntry(content_, kCollectButtonEntry), kCollectTag);
            setRow(textChild(go_), kCollectRow);
            break;
    }
    // Filled at opening, while the climb still holds its finds; giving up or collecting ends it at
    // the tap.
    if (kind != Kind::quit) rewardStyle(kind).fill(rewards_);
    return true;
}

void LayerShellTowerDialog::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || acted_) return;
    const int tag = tagOf(sender);
    // The back tag counts as collecting here, so a collect dialog that shows just a close button
    // still pays.
    const bool collects = kind_ == Kind::collect && (tag == kCollectTag || tag == kBackTag);
    const bool goes =
        collects || (kind_ == Kind::quit && tag == kLeaveTag) || (kind_ == Kind::giveUp && tag == kGiveUpTag);
    // A tag this kind does not know leaves acted_ unset, so the dialog can still be answered.
    if (!goes && tag != kBackTag) return;
    acted_ = true;
    playSoundEffect(kClickSound);
    if (go_) go_->setEnabled(false);
    if (back_) back_->setEnabled(false);
    // The way back drops the callback: the tower is not told, and nothing was stored.
    if (!goes) {
        close();
        return;
    }
    act();
}

void LayerShellTowerDialog::act() {
    // Stored before the dialog closes, so the callback finds the climb already ended. Quit stores
    // nothing here.
    if (kind_ == Kind::giveUp) Rules::giveUp();
    if (kind_ != Kind::collect) {
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, std::move(answered_));
        return;
    }
    // Paid before anything flies: a dialog gone early has still paid, once.
    Rules::collect();
    flyRewardsOff();
}

void LayerShellTowerDialog::flyRewardsOff() {
    int flying = 0;
    if (rewards_) {
        // MoveTo works in the parent's coordinates, so the screen point is converted into the
        // list's space, the icons being its children.
        const engine::Vec2 target = rewards_->convertToNodeSpace({kFlyToX, isTallScreen() ? kTallFlyToY : kFlyToY});
        for (engine::Node* icon : rewards_->getChildren()) {
            // Icon i waits i * 0.1 s, flies and shrinks together for 0.5 s, then sounds and hides.
            // The scale is an absolute 0.7, not a factor on the icon's own.
            icon->runAction(engine::Sequence::create(
                engine::DelayTime::create(kFlyStaggerSeconds * static_cast<float>(flying)),
                engine::Spawn::create(engine::MoveTo::create(kFlySeconds, target),
                                      engine::ScaleTo::create(kFlySeconds, kFlyScale)),
                engine::CallFunc::create([] { playSoundEffect(kArrivalSound); }), engine::Hide::create()));
            ++flying;
        }
    }
    // Three icons give 0.3 + 0.5 + 0.2 = 1.0 s, while the last one starts at 0.2 s and lands at
    // 0.7 s. An empty list still waits 0.7 s.
    const float wait = kFlyStaggerSeconds * static_cast<float>(flying) + kFlySeconds + kAfterFlySeconds;
    // Run on the dialog itself, so the captured pointer cannot outlive it. acted_ lets this start
    // once, so the callback is moved out once.
    runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([this] {
                                           close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, std::move(answered_));
                                       })));
}

}  // namespace game
