#pragma once
// The popup of a bought dream dice pack: its dice and items, granted by the purchase delivery
// before it opens (DreamDicePacks::grant); the popup only shows them. Its button closes it; on
// the way out it tells the board its dice changed, and when the purchase owes the board its
// bonus dice (DreamBoardRules::notePackBought, stored there), that the bonus is due.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// message (entry 80), the goods' row ("goods") and the OK button (entry 77, tag 0).
#include "game/ui/LayerPanel.h"

namespace game {

struct DreamDicePack;

class LayerDreamDicePackBought : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 627;
    static constexpr const char* kNodeName = "LayerDreamDicePackBought";
    static constexpr int kZOrder = 3;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 17;
    static constexpr int kMessageRow = 479;
    static constexpr int kOkRow = 48;

    ENGINE_CREATE_FUNC(LayerDreamDicePackBought)
    bool init() override;
    const char* typeName() const override { return "LayerDreamDicePackBought"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Fills the popup with pack 0..2; any other number leaves it empty.
    void show(int pack);
    // The pack shown, or -1 for none.
    int shownPack() const { return shownPack_; }

private:
    int shownPack_ = -1;
};

}  // namespace game
