#pragma once
// The purchase popup of room building: the area's name and progress, and up to three offered
// items, each with its picture and a buy button with its star price.
//
// A purchase is stored (stars taken, item paid) before anything moves; the stars then only fly
// from the star counter into the button, and the area takes the item as selected when the
// popup goes. Short of stars, the popup gives way to LayerBuildNotEnough.
//
// Layout (layout-name entries): root kLayoutEntry with entry 1 dimmed; in the panel (4 of 3):
// the title ("Text" of 17), the close button 5 (tag 0), the progress holder 2146 with its bar
// 129 and text 411, and the rows kRowEntry followed by 0..2, each with its "Text" label, buy
// button kBuyEntry (tag row + 1, "Text" price) and picture holder kPictureEntry.
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBuildSelect : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerBuildSelect";
    static constexpr int kLayoutEntry = 3511;
    static constexpr int kProgressEntry = 2146;
    static constexpr int kBarEntry = 129;
    static constexpr int kProgressTextEntry = 411;
    static constexpr int kRowEntry = 3512;
    static constexpr int kBuyEntry = 3513;
    static constexpr int kPictureEntry = 3514;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kFirstBuyTag = 1;
    static constexpr const char* kStarPicture = "hud/star.png";
    // The sparkle of each star landing on the buy button.
    static constexpr const char* kArrivalSparkle = "advanced/vlk_rac_medial_axis.plist";
    static constexpr float kStarPause = 0.2f;
    static constexpr float kStarFlightSeconds = 0.7f;
    // After the last star lands, before the popup goes.
    static constexpr float kLeaveSeconds = 2.0f / 3.0f;

    ENGINE_CREATE_FUNC(LayerBuildSelect)
    bool init() override;
    const char* typeName() const override { return "LayerBuildSelect"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void refreshView();

    int area() const { return area_; }
    // The item shown in row k, or -1.
    int rowItem(int k) const;
    engine::Node* row(int k) const;
    // The item bought here, flying in, or -1.
    int boughtItem() const { return bought_; }
    // Where the stars of a purchase leave from, in the popup's space.
    static engine::Vec2 starOrigin();

protected:
    // A purchase's popup stays a little longer, for the last star's landing to be seen.
    double closeSeconds() const override { return bought_ >= 0 ? kLeaveSeconds : LayerPanel::closeSeconds(); }

private:
    void buy(int row);
    void flyStars(int count, engine::Widget* button);
    void finishPurchase();

    int area_ = 0;
    int bought_ = -1;
    std::vector<int> offered_;
    engine::Node* rows_[3] = {};
    engine::Widget* close_ = nullptr;
};

}  // namespace game
