#pragma once
// The journey's task list: the open task's text, its progress and time left, its reward (three
// dice, and a plus-five for the first three claims of a run, with the claim's ordinal) and the
// claim button. A claim is stored by the rules at the tap (the dice, the plus-five, the count
// and the next task together); the panel then only flies the paid rewards in, holds its claim
// button for the flights, and shows the next task when they have landed. A claim on a task not
// done closes the list. A task that ran out is replaced as the list opens; the old one shows a
// moment, then the new one with the task-expired notice over the list.
//
// Layout (layout-name entries): kLayoutEntry; on entry 3 the close button (5), the claim button
// (1259, with its "Text") and the content (1240) holding the title ("Text" of 22), the task body
// (1242: the text 80, the reward icon 1195, the bar 129 and count 411 of 1224), the bonus box
// (1243, text 1244), the ordinal (1246, "Text"), the bonus item (1253: icon 31, text 1181) and
// the countdown (187).
#include <string>

#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class NodeCountdownClock;

class LayerBoardJourneyTask : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1236;
    static constexpr int kContentEntry = 1240;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kClaimTag = 1;
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr float kExpiredRedrawSeconds = 1.0f / 6.0f;
    static constexpr float kGuideDelaySeconds = 1.0f / 3.0f;
    static constexpr int kTitleRow = 8;
    static constexpr int kBonusBoxRow = 9;
    static constexpr int kGoRow = 10;
    static constexpr int kBonusItemRow = 11;
    static constexpr int kClaimRow = 19;

    // What the list shows of a task.
    struct TaskView {
        BoardJourneyTaskType kind = BoardJourneyTaskType::moveSteps;
        int progress = 0;
        int target = 2;
        int claimed = 0;
        bool done() const { return progress >= target; }
    };
    static TaskView storedTask();
    // The task's text in the current language.
    static std::string describe(BoardJourneyTaskType kind, int target);
    // The ordinal of the claim after `claimed` earlier ones ("1st" ...), empty from the fourth.
    static std::string ordinal(int claimed);

    ENGINE_CREATE_FUNC(LayerBoardJourneyTask)
    bool init() override;
    ~LayerBoardJourneyTask() override;
    const char* typeName() const override { return "LayerBoardJourneyTask"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    void showTask(const TaskView& task);
    bool flying() const { return flying_; }
    engine::Text* description() const { return description_; }
    engine::Text* progressText() const { return progressText_; }
    engine::LoadingBar* bar() const { return bar_; }
    engine::Widget* claimButton() const { return claimButton_; }
    engine::Node* bonusBox() const { return bonusBox_; }
    engine::Node* ordinalBadge() const { return ordinalBadge_; }
    engine::Node* bonusItem() const { return bonusItem_; }
    engine::Node* taskBody() const { return body_; }

private:
    void claim();
    void landClaim();
    engine::Vec2 inHost(engine::Node* node) const;

    engine::Node* body_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::Node* rewardIcon_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Text* progressText_ = nullptr;
    engine::Node* bonusBox_ = nullptr;
    engine::Node* ordinalBadge_ = nullptr;
    engine::Node* bonusItem_ = nullptr;
    engine::Node* bonusIcon_ = nullptr;
    engine::Widget* claimButton_ = nullptr;
    engine::Text* claimLabel_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
    bool flying_ = false;
};

}  // namespace game
