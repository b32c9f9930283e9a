#pragma once
// The shell tower's three dialogs, over the tower (its child at z-order 1):
// - quit (node kQuitNodeName): stop climbing? Leave goes on (`answered`): from floor 1 on to the
//   collect dialog, on floor 0 out of the tower with the climb kept; keep climbing goes back.
// - give up (node kQuitNodeName as well, opened while the ghost holds the player): lists the finds
//   it loses; give up ends the climb (ShellTowerRules::giveUp) at the tap; back returns to the
//   ghost panel and its revive.
// - collect (node kRewardNodeName): lists the finds; its one button pays them all at the tap
//   (ShellTowerRules::collect, one batch that also ends the climb), then the icons fly off and
//   the dialog goes.
// Every dialog acts once however often it is tapped; `answered` runs once it has gone, after
// leave, give up or collect (never after the way back), so the tower shows what is stored.
//
// Layouts (layout-name entries kQuitLayoutEntry, kGiveUpLayoutEntry, kCollectLayoutEntry), under
// the panel (entry 463 of 3): the title 523, the message 1758, the buttons 1759 (leave / give up)
// and 1760 (back) or 1776 (collect), each with its "Text", and the "reward_list" node.
#include <functional>

#include "game/ui/LayerPanel.h"

namespace game {

class LayerShellTowerDialog : public LayerPanel {
public:
    enum class Kind { quit, giveUp, collect };

    static constexpr const char* kQuitNodeName = "ui_shell_quit";
    static constexpr const char* kRewardNodeName = "ui_shell_reward";
    static constexpr int kQuitLayoutEntry = 1753;
    static constexpr int kGiveUpLayoutEntry = 1761;
    static constexpr int kCollectLayoutEntry = 1771;
    static constexpr int kPanelEntry = 463;
    static constexpr int kOpenLastFrame = 20;

    // The way back answers to the close tag, so a dialog whose layout failed only goes back; the
    // collect dialog has no way back and collects.
    static constexpr int kBackTag = kCloseTag;
    static constexpr int kLeaveTag = 1;
    static constexpr int kCollectTag = 2;
    static constexpr int kGiveUpTag = 3;

    static constexpr int kQuitTitleRow = 417;
    static constexpr int kQuitMessageRow = 418;
    static constexpr int kFirstFloorMessageRow = 419;
    static constexpr int kLeaveRow = 420;
    static constexpr int kKeepClimbingRow = 421;
    static constexpr int kGiveUpTitleRow = 422;
    static constexpr int kGiveUpMessageRow = 423;
    static constexpr int kBackRow = 424;
    static constexpr int kCollectTitleRow = 425;
    static constexpr int kGiveUpRow = 412;
    static constexpr int kCollectRow = 415;

    // Icons leave one after the other, this far apart, each flying this long.
    static constexpr float kFlyStaggerSeconds = 0.1f;
    static constexpr float kFlySeconds = 0.5f;
    // From the last icon's start to the dialog's closing frames.
    static constexpr float kAfterFlySeconds = 0.2f;

    static LayerShellTowerDialog* create(Kind kind, std::function<void()> answered);
    bool initWith(Kind kind, std::function<void()> answered);
    const char* typeName() const override { return "LayerShellTowerDialog"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    static const char* nodeName(Kind kind) { return kind == Kind::collect ? kRewardNodeName : kQuitNodeName; }
    Kind kind() const { return kind_; }
    // Leave, give up or collect, whichever the dialog has.
    engine::Widget* goButton() const { return go_; }
    engine::Widget* backButton() const { return back_; }
    engine::Node* rewardList() const { return rewards_; }

private:
    void act();
    void flyRewardsOff();

    Kind kind_ = Kind::quit;
    std::function<void()> answered_;
    engine::Widget* go_ = nullptr;
    engine::Widget* back_ = nullptr;
    engine::Node* rewards_ = nullptr;
    bool acted_ = false;
};

}  // namespace game
