#pragma once
// The panel of one rotating-sale offer. The five offers share this one shape and differ only in
// their SaleKinds row: layout, opening and closing frames, buy button, title and labels. A buy
// only asks the host for the kind's product; the purchase delivery grants the goods, closes this
// panel and shows the complete popup. The panel stays open while the host has not answered.
//
// Layout (layout-name entries): the kind's layout, its entry 1 dimmed; the panel is entry 4 of
// entry 3: its close button 5 (tag 0), the title picture 17 (English only, where there is one)
// and text title 22 (the other languages, or always where there is no 17), and the kind's buy
// button (tag 1) and labels.
#include "game/ui/LayerPanel.h"

namespace game {

struct SaleKind;

class LayerSaleOffer : public LayerPanel {
public:
    static constexpr int kBuyTag = 1;

    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int kind() const { return kind_; }
    engine::Widget* buyButton() const { return buyButton_; }

protected:
    explicit LayerSaleOffer(int kind) : kind_(kind) {}

private:
    void fillTexts(const SaleKind& offer);

    int kind_;
    engine::Widget* buyButton_ = nullptr;
};

// The panel of one kind, as the lobby creates it by its id.
template <int Kind>
class SaleOfferPanel final : public LayerSaleOffer {
public:
    SaleOfferPanel() : LayerSaleOffer(Kind) {}
    ENGINE_CREATE_FUNC(SaleOfferPanel)
    const char* typeName() const override {
        constexpr const char* kNames[] = {"LayerSuperSale", "SaleOfferPage", "LayerSeasonalOffer", "SliderOfferLayerB",
                                          "SliderOfferLayerA"};
        return kNames[Kind];
    }
};

using LayerSuperSale = SaleOfferPanel<0>;
using SaleOfferPage = SaleOfferPanel<1>;
using LayerSeasonalOffer = SaleOfferPanel<2>;
using SliderOfferLayerB = SaleOfferPanel<3>;
using SliderOfferLayerA = SaleOfferPanel<4>;

}  // namespace game
