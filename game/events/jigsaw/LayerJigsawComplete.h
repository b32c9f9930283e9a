#pragma once
// The popup of a bought jigsaw dice pack: its coins, items and dice, granted by the purchase
// delivery before it opens (JigsawPacks::grant); the popup only shows them. Its OK button
// closes it.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// message (entry 80), the goods' row ("goods"), the dice count ("dice" with its "Text") and the
// OK button (entry 77, tag 0).
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerJigsawComplete : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1900;
    static constexpr const char* kNodeName = "LayerJigsawComplete";
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 17;
    static constexpr int kMessageRow = 514;
    static constexpr int kOkRow = 48;

    // The popup of `product`'s pack; a product that is no jigsaw pack opens it empty.
    static LayerJigsawComplete* create(int product);
    const char* typeName() const override { return "LayerJigsawComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The product shown, or 0 for none.
    int shownProduct() const { return shown_ ? shown_->product : 0; }

private:
    bool initWith(int product);

    const JigsawPack* shown_ = nullptr;
};

}  // namespace game
