#pragma once
// Shown when the player is about to lose a level while holding event items collected in it:
// it lists them (quest progress, the level's stars and the tickets of each feature that names
// a row), each stamped as lost, and lets the player give them up (the level-failed panel
// follows) or go back to the out-of-bubbles offer.
//
// Layout (layout-name entries): the root of entry 1089 (at y 160 on tall screens, else 0), its
// entry 1 dimmed; the panel is entry 4 of entry 3 with the message (11), the close button (5,
// tag 0), the go-back button (151, tag 1, label "Text") and the row container (1096). Each row
// is a layout of its own with a label "Text" (the quest 1097, the stars 1103, a ticket row the
// one its feature names); the quest row shows the quest's color in entry 112 of its entry 177.
// The stamp is entry 1112.
#include <string>

#include "engine/core/Math.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerQuitLevelWarning : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1089;
    // The node name it is added under.
    static constexpr const char* kNodeName = "LayerConfirmQuitLevel";
    static constexpr int kGoBackTag = 1;
    static constexpr int kCloseFirstFrame = 215;
    static constexpr int kCloseLastFrame = 235;
    static constexpr float kTallScreenY = 160.0f;
    static constexpr double kStampDelay = 23.0 / 30.0;
    static const engine::Vec2 kRowCenter;
    static constexpr int kRowSpacing = 100;
    static constexpr int kRowCount = 6;

    // What the warning lists and opens besides tickets, linked in by the floors above it: the
    // quest progress and its picture, the stars of the level, the failed panel that follows
    // giving up, and the out-of-bubbles offer going back reopens (when it may). A link left
    // null lists nothing and opens nothing.
    struct Links {
        int (*questProgress)() = nullptr;
        std::string (*questPicture)() = nullptr;
        int (*starsEarned)() = nullptr;
        void (*openLevelFailed)(engine::Node* parent) = nullptr;
        void (*reopenOffer)(engine::Node* parent) = nullptr;
    };
    static void link(const Links& links);

    // Whether any event item was collected in the level: quest progress or the tickets of a
    // feature the warning lists (the level's stars do not count here).
    static bool hasCollectedEventItems();
    // The counter of row r (0..5) in list order, and its row layout's entry.
    static int rowCounter(int row);
    static int rowLayoutEntry(int row);
    // After 23/30 s adds the lost-item stamp to `container` at `position`.
    static void showLostStamp(engine::Node* container, const engine::Vec2& position);

    ENGINE_CREATE_FUNC(LayerQuitLevelWarning)
    bool init() override;
    const char* typeName() const override { return "LayerQuitLevelWarning"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Node* rowContainer() const { return container_; }

private:
    void addRows();
    engine::Node* container_ = nullptr;
};

}  // namespace game
