#pragma once
// What the level chest and the star chest icons of the level map share: a chest that fills
// with a stored counter up to a threshold, its skeleton ("idle" while collecting, "standby"
// when full), a pointing hand until the first opening, a tip that a tap below the threshold
// opens and any touch on the screen closes, and the opening panel a tap on a full chest adds
// to the host. The two icons differ in their counter, threshold, art and texts.
//
// Layout (layout-name entries; both icons use layout 342, whose timeline opens the tip with
// frames 20..40 and closes it with 50..70): the chest button is child 20 of the layout node;
// on it the hidden label (344), the skeleton holder (345), the bonus tag (346), the full
// decoration (103), the tip panel (348, its text at 350 / "Text"), the open button (349, label
// "Text") and the progress group (351, with the bar 129 and its "Text").
#include <string>

#include "engine/input/EventListener.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/ui/HudWidget.h"


namespace game {

class ChestIcon : public HudWidget {
public:
    static constexpr int kLayoutEntry = 342;
    static constexpr int kButtonEntry = 20;
    static constexpr int kHiddenLabelEntry = 344;
    static constexpr int kSkeletonHolderEntry = 345;
    static constexpr int kBonusTagEntry = 346;
    static constexpr int kFullDecorationEntry = 103;
    static constexpr int kTipEntry = 348;
    static constexpr int kTipTextEntry = 350;
    static constexpr int kOpenButtonEntry = 349;
    static constexpr int kProgressEntry = 351;
    static constexpr int kBarEntry = 129;
    static constexpr int kOpenLabelRow = 35;
    static constexpr const char* kGuideName = "guide";
    static constexpr const char* kIdleAnimation = "idle";
    static constexpr const char* kFullAnimation = "standby";
    static constexpr float kTipSeconds = 2.5f;

    ~ChestIcon() override;

    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // Closes an open tip; nothing when it is closed.
    void hideTip();
    // Any touch anywhere closes the tip; the touch goes on to whatever is under it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onChestChanged() { refreshView(); }

    // The stored counter and the threshold it fills towards (at least 1).
    virtual int progress() const = 0;
    virtual int needed() const = 0;
    bool isFull() const { return progress() >= needed(); }
    bool isTipOpen() const { return tipOpen_; }
    bool isIdle() const { return idle_; }

    engine::Widget* chestButton() const { return chestButton_.get(); }
    engine::Widget* openButton() const { return openButton_.get(); }
    engine::Node* tipPanel() const { return tip_.get(); }
    engine::Node* bonusTag() const { return bonusTag_.get(); }
    engine::Node* fullDecoration() const { return fullDecoration_.get(); }
    engine::Node* progressGroup() const { return progressGroup_.get(); }
    engine::LoadingBar* bar() const { return bar_.get(); }
    engine::Text* progressText() const { return progressText_.get(); }
    engine::SkeletonNode* chest() const { return chest_.get(); }

protected:
    struct Art {
        const char* skeleton;
        const char* atlas;
        int tipRow;
        const char* guideKey;
        const char* notification;
        GameItem bonusItem;
    };
    virtual Art art() const = 0;
    std::string hostName() const override = 0;
    // Binds to the host's layout node and redraws the icon.
    void bindLayout(engine::Node* layoutNode) override;
    // Recomputes the threshold from the chest bonus (percent, above 0).
    virtual void applyBonus(int bonus) = 0;
    virtual float barPercent(int progress) const = 0;
    // The full look: the standby animation and the pointing hand, in the icon's order.
    virtual void showFullChest() = 0;
    // Takes the threshold off the counter and adds the opening panel to the host.
    virtual void openChest(engine::Node* host, int progress) = 0;
    // Before the tip opens (the star chest closes the level chest's tip).
    virtual void beforeTipOpens(engine::Node*) {}

    void playAnimation(const char* name);
    void setIdle(bool idle) { idle_ = idle; }
    void addPointingHand();
    bool hasPointingHand() const;
    int guideDone() const;

private:
    void findChildren(engine::Node* layoutNode);
    void onTap();
    void openTip();
    void closeTipPanel();

    engine::RefPtr<engine::Widget> chestButton_;
    engine::RefPtr<engine::Widget> openButton_;
    engine::RefPtr<engine::Node> tip_;
    engine::RefPtr<engine::Text> tipText_;
    engine::RefPtr<engine::Node> bonusTag_;
    engine::RefPtr<engine::Node> fullDecoration_;
    engine::RefPtr<engine::Node> progressGroup_;
    engine::RefPtr<engine::LoadingBar> bar_;
    engine::RefPtr<engine::Text> progressText_;
    engine::RefPtr<engine::Node> skeletonHolder_;
    engine::RefPtr<engine::SkeletonNode> chest_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    bool tipOpen_ = false;
    bool idle_ = false;
};

}  // namespace game
