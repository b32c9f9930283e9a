#pragma once
// The shell tower's layer: the tower of thirty floors with the player's marker, and one of three
// views chosen by the stored floor. Before a climb (floor -1) the start view: the three lines of
// the start panel and the main button that starts with ten tickets or buys the missing ones
// (its coin price beside the tickets). While climbing (0..28) the four shells to pick, the
// reward bar of the counts found so far and, from floor 1 on, the main button that collects
// them; a catch shows the ghost panel with its revive (and its price) and give-up buttons. At
// the top (29) the top panel and the main button that collects.
//
// A climb is left only through the dialogs (LayerShellTowerDialog): the close button and, from
// floor 1 on, the main button ask whether to stop (leaving leads to the collect dialog, or on
// floor 0 out of the tower with the climb kept); at the top the main button opens the collect
// dialog; caught, the close and give-up buttons open the give-up dialog. The tower's buttons wait
// while a dialog is up.
//
// ShellTowerRules decides and stores every act when the button is released; the layer only
// shows it (ShellTowerMotion): the picked shell opens on what it held, the others after it in
// grey, the ghost shakes in its shell, the marker climbs to the new floor; caught, the ghost
// floats over its panel; at the top the rays turn round the crown. A pick turns the shells over for a moment with every
// shell off, so a second tap during it picks nothing.
//
// Layout (layout-name entries): kLayoutEntry; the main panel (463 of 3) holds the title
// ("title_label"), the start panel (1716: texts 1717, 1718, 993), the play group (1720: the
// shell row 1721 with its shells 1722 followed by 1..4, each with its button 20 and holder
// 1725 holding the glow 243 and the content holder 1729 of 1728; the ghost panel 1733 with
// its text 1718, revive button 1735 (label 1736, coin 1782, price 1783) and give-up button 954
// (label 958); the top panel 1739; the reward bar 1742), the close button (5), the main button
// (20: start label 152, collect label 1453, waiting label 1747, price group 1556 and ticket
// group 1749 each with its "Text") and the tower (1750, a scroll view: marker 1751, floors
// "Item" followed by 1..30 with their highlight 1752). Added under layout-name entry
// kNodeNameEntry.
#include <array>

#include "game/events/shell_tower/LayerShellTowerDialog.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class LayerShellTower : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1710;
    static constexpr int kNodeNameEntry = 1713;
    static constexpr int kMainPanelEntry = 463;
    static constexpr int kOpenLastFrame = 20;

    static constexpr int kTitleRow = 407;
    static constexpr int kStartLineRows[3] = {408, 409, 410};
    static constexpr int kCaughtRow = 411;
    static constexpr int kGiveUpRow = 412;
    static constexpr int kReviveRow = 413;
    static constexpr int kStartRow = 414;
    static constexpr int kCollectRow = 415;
    static constexpr int kFreeRow = 416;

    static constexpr int kMainTag = 10;
    static constexpr int kReviveTag = 11;
    static constexpr int kGiveUpTag = 12;
    // Shell i answers to kFirstShellTag + i.
    static constexpr int kFirstShellTag = 20;
    // How long the turned shells show what they held before the next floor's shells.
    static constexpr float kRevealSeconds = 1.5f;
    // The dialogs stand over the tower.
    static constexpr int kDialogZ = 1;

    enum class View { start, climb, caught, top };

    ENGINE_CREATE_FUNC(LayerShellTower)
    bool init() override;
    const char* typeName() const override { return "LayerShellTower"; }

    // Shows the stored state.
    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    View view() const { return view_; }
    bool isPicking() const { return picking_; }
    engine::Widget* mainButton() const { return mainButton_; }
    engine::Widget* shellButton(int i) const { return shells_[static_cast<size_t>(i)].button; }
    engine::Widget* reviveButton() const { return reviveButton_; }
    engine::Widget* giveUpButton() const { return giveUpButton_; }
    engine::Widget* closeButton() const { return closeButton_; }
    engine::Node* startPanel() const { return startPanel_; }
    engine::Node* playGroup() const { return playGroup_; }
    engine::Node* ghostPanel() const { return ghostPanel_; }
    engine::Node* topPanel() const { return topPanel_; }
    engine::Node* rewardBar() const { return rewardBar_; }
    engine::Text* priceLabel() const { return price_; }
    engine::Text* revivePriceLabel() const { return revivePrice_; }
    // The floor the marker stands on.
    int markedFloor() const { return markedFloor_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* floorItem(int floor) const { return floors_[static_cast<size_t>(floor)]; }
    // What shell i shows it held after a pick (its content holder).
    engine::Node* shellContent(int i) const { return shells_[static_cast<size_t>(i)].content; }
    engine::Node* floatingGhost() const { return ghost_; }
    engine::Node* topRays() const { return rays_; }

private:
    struct Shell {
        engine::Widget* button = nullptr;
        engine::Node* glow = nullptr;
        engine::Node* cover = nullptr;
        engine::Node* content = nullptr;
    };

    void bindNodes();
    void applyTexts();
    void showStart();
    void showFloor(int floor);
    void showShells(bool enabled);
    void layoutRewardBar();
    void pickShell(int shell);
    void mainAction();
    using Dialog = LayerShellTowerDialog;
    bool dialogShown() const;
    void openDialog(Dialog::Kind kind);
    void onQuitLeft();
    void closeTower();
    // Stops the marker's climb and puts it on the floor.
    void markFloor(int floor);
    // The marker, the floor's highlight and the window on the floor, the marker's climb left running.
    void showFloorMark(int floor);
    void moveThePanels();
    void showPick(const ShellTowerRules::Pick& pick);

    std::array<Shell, ShellTowerRules::kShells> shells_{};
    std::array<engine::Node*, ShellTowerRules::kTopFloor + 1> floors_{};
    engine::ScrollView* tower_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* startPanel_ = nullptr;
    engine::Node* playGroup_ = nullptr;
    engine::Node* shellRow_ = nullptr;
    engine::Node* ghostPanel_ = nullptr;
    engine::Node* topPanel_ = nullptr;
    engine::Node* rewardBar_ = nullptr;
    engine::Node* ghost_ = nullptr;
    engine::Node* rays_ = nullptr;
    engine::Node* crown_ = nullptr;
    engine::Vec2 ghostHome_{};
    engine::Node* priceGroup_ = nullptr;
    engine::Node* ticketGroup_ = nullptr;
    engine::Node* startLabel_ = nullptr;
    engine::Node* collectLabel_ = nullptr;
    engine::Node* waitLabel_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::Text* tickets_ = nullptr;
    engine::Text* revivePrice_ = nullptr;
    engine::Widget* mainButton_ = nullptr;
    engine::Widget* reviveButton_ = nullptr;
    engine::Widget* giveUpButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    View view_ = View::start;
    bool picking_ = false;
    int markedFloor_ = 0;
};

}  // namespace game
