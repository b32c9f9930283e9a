#pragma once
// The room being built, behind the lobby's map until the villa opens: the area's background
// with each built item in its style, and in build mode the button panel (back, build), the
// star counter and, after a purchase, the style panel with the three looks of the new item.
//
// The lobby creates it, forwards build mode (enterEditing / leaveEditing) and binds the build
// slot's NodeBuildButton. What the area asks of the lobby goes through the hooks below, so the
// building unit never names the lobby; a hook left null falls back on what the area can do
// itself (leaving build mode on its own panels, the lobby left as it is).
//
// Layout (layout-name entries): the root of kLayoutEntry; the background holder 1156; the
// items holder kItemsEntry (a skeleton per item, "item_<n>", shown once built, and the
// sparkles "stars" of a look being chosen and the dust "smoke" of a look confirmed); the button panel 2114 (its own
// layout and timeline) with the back button 2117 (tag 0) and the build button 2119 (tag 1,
// "Text" label, badge 413 with its "Text"); the style panel 2121 with its hint, the confirm
// button 2125 (tag 3) and the style buttons "btn_style_0".."2" (tags 4..6, each with its mark
// 1669 and picture kStylePictureEntry); the star panel 2130 with its count kStarTextEntry.
// The panels' timelines show them at frames 0 and 40 and hide them at 20.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "game/building/BuildPictures.h"
#include "game/building/BuildProgress.h"
#include "game/building/NodeBuildButton.h"

namespace engine {
class Sprite;
class Text;
class Timeline;
}  // namespace engine

namespace game {

class LayerBuildArea : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 3500;
    static constexpr int kBackgroundEntry = 1156;
    static constexpr int kItemsEntry = 3505;
    static constexpr int kButtonPanelEntry = 2114;
    static constexpr int kBackButtonEntry = 2117;
    static constexpr int kBuildButtonEntry = 2119;
    static constexpr int kBadgeEntry = 413;
    static constexpr int kStylePanelEntry = 2121;
    static constexpr int kStyleHintEntry = 3524;
    static constexpr int kConfirmEntry = 2125;
    static constexpr int kStyleButtonEntry = 2126;
    static constexpr int kStyleMarkEntry = 1669;
    static constexpr int kStylePictureEntry = 3522;
    static constexpr int kStarPanelEntry = 2130;
    static constexpr int kStarTextEntry = 3521;

    static constexpr int kBackTag = 0;
    static constexpr int kBuildTag = 1;
    static constexpr int kConfirmTag = 3;
    static constexpr int kFirstStyleTag = 4;

    static constexpr int kShownFrame = 0;
    static constexpr int kHiddenFrame = 20;
    static constexpr int kShownAgainFrame = 40;

    static constexpr const char* kNodeName = "LayerBuildArea";
    // With the lobby's own layout (0), after it, so over it; under the lobby's guide (1) and
    // the popups opened over it.
    static constexpr int kEditingZOrder = 0;
    static constexpr const char* kItemNamePrefix = "item_";
    // Between a confirmed style and the area's reward popup, for the finished room to be seen.
    static constexpr float kRewardDelaySeconds = 4.3f;
    static constexpr float kIntroGuideDelaySeconds = 1.0f / 3.0f;
    static constexpr int kCelebrationZOrder = 20;
    static constexpr const char* kCelebrationName = "area_complete";
    // A tall screen is 160 higher: the star counter keeps to its top edge and the celebration
    // to its middle.
    static constexpr float kTallScreenRise = 160.0f;
    // Where the finished room's celebration plays.
    static engine::Vec2 celebrationPoint();

    // The rules, under the names the lobby, the villa and the arrival popups ask.
    static void loadConfig() { BuildProgress::loadConfig(); }
    static void saveConfig() { BuildProgress::saveConfig(); }
    static int countBuiltItems(int area) { return BuildProgress::countBuiltItems(area); }
    static int countAffordableItems() { return BuildProgress::countAffordableItems(); }
    static bool isAreaGuideShown() { return BuildProgress::isAreaGuideShown(); }
    static void setAreaGuideShown() { BuildProgress::setAreaGuideShown(); }
    static bool isButtonGuideShown() { return BuildProgress::isButtonGuideShown(); }
    static void setButtonGuideShown() { BuildProgress::setButtonGuideShown(); }
    // The build-button guide was not shown and more than one item can be built.
    static bool isButtonGuideDue() { return BuildProgress::isButtonGuideDue(); }
    static int currentArea() { return BuildProgress::currentArea(); }
    static void setCurrentArea(int area) { BuildProgress::setCurrentArea(area); }
    static bool isItemBuilt(int area, int item) { return BuildProgress::isItemBuilt(area, item); }
    static std::string itemPictureName(int area, int item, int style) {
        return BuildPictures::itemPictureName(area, item, style);
    }
    // Room building has no end time and nothing to reset.
    static int remainingSeconds() { return -1; }
    static void reset() {}

    // What the area asks of the lobby: leave build mode (its map back), and put up a new lobby
    // (the second area after the first one's reward). Set by the lobby.
    static void (*leaveBuildModeHook)();
    static void (*replaceLobbyHook)();
    static void (*enterBuildModeHook)();

    // The area layer alive, while one is.
    static LayerBuildArea* instance;

    ~LayerBuildArea() override;
    ENGINE_CREATE_FUNC(LayerBuildArea)
    bool init() override;
    void onEnter() override;
    const char* typeName() const override { return "LayerBuildArea"; }

    // Build mode: the room comes in front of the lobby and the button panel and the star
    // counter come in; leaving, they go and the room goes back behind the lobby.
    void enterEditMode();
    void leaveEditMode();
    // The lobby's names for the same.
    void enterEditing() { enterEditMode(); }
    void leaveEditing() { leaveEditMode(); }
    bool isEditing() const { return editing_; }
    void refreshView();
    // A purchased item becomes the selected one, with its first style, and the style panel
    // comes in instead of the button panel.
    void selectPurchasedItem(int item);
    // Asks the lobby to leave build mode (or leaves it here without a lobby hook).
    void requestLeaveBuildMode();

    int area() const { return area_; }
    int selectedItem() const { return selectedItem_; }
    int selectedStyle() const { return selectedStyle_; }
    engine::Node* root() const { return root_; }
    engine::Node* itemNode(int item) const;
    engine::Node* badge() const { return badge_; }
    engine::Text* badgeText() const { return badgeText_; }
    engine::Text* starText() const { return starText_; }
    engine::Node* stylePanel() const { return stylePanel_; }
    engine::Node* starPanel() const { return starPanel_; }

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);

private:
    engine::Widget* bindButton(engine::Node* node, int tag);
    engine::Timeline* bindPanel(engine::Node* panel, int entry);
    void confirmStyle();
    void celebrateArea();
    void addItemSkeletons();
    // Plays a look on the item's skeleton, unless that looping look plays already.
    void showLook(int item, const std::string& animation, bool loop);
    // The sparkles of the look being chosen over the selected item.
    void playSparkles();
    // Plays the look's animation of the effect skeleton `file` once, under the items holder's
    // child `name`, replacing the one there.
    void playEffect(const char* name, const std::string& file, int style);
    void refreshTexts();
    void openRewardIfDue();
    void openBuildSelect();

    int area_ = 0;
    int selectedItem_ = -1;
    int selectedStyle_ = 0;
    bool editing_ = false;
    int restingZOrder_ = 0;
    // The look each item's skeleton plays.
    std::vector<std::string> shownLooks_;
    bool confirming_ = false;
    engine::Node* root_ = nullptr;
    engine::Node* items_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Widget* buildButton_ = nullptr;
    engine::Text* badgeText_ = nullptr;
    engine::Text* starText_ = nullptr;
    engine::Text* buildLabel_ = nullptr;
    engine::Text* styleHint_ = nullptr;
    engine::Text* confirmLabel_ = nullptr;
    engine::Node* buttonPanel_ = nullptr;
    engine::Node* stylePanel_ = nullptr;
    engine::Node* starPanel_ = nullptr;
    engine::Timeline* buttonTimeline_ = nullptr;
    engine::Timeline* styleTimeline_ = nullptr;
    engine::Timeline* starTimeline_ = nullptr;
    engine::Node* styleMarks_[BuildProgress::kStyleCount] = {};
    engine::Node* stylePictures_[BuildProgress::kStyleCount] = {};
};

}  // namespace game
