#pragma once
// The rotating sale's five offers, one row each: everything that tells the kinds apart lives
// here, so the scheduler, the icon, the panels, the delivery and the complete popup read one
// table. Kind numbers are the stored "sales_type" values.
#include <vector>

#include "game/base/GameItem.h"

namespace game {

// A label of an offer panel filled from the sales text table: its layout-name entry, the
// entry of the node it sits in (0: the panel node itself), whether that node is looked up under
// the root's entry 3 instead of the panel node, and its row; `lines` > 0 splits the text into
// that many lines.
struct SaleLabel {
    int entry = 0;
    int parentEntry = 0;
    bool underFrame = false;
    int row = 0;
    int lines = 0;
};

struct SaleKind {
    int panelId;        // ELayers value the lobby opens it by
    int nodeNameEntry;  // the lobby child's name
    int panelLayout;    // layout-name entry of the panel
    int buyMessage;     // host message of the buy button
    int product;        // product the host reports back
    int iconPicture;    // 0..3: which of the icon's four pictures shows
    int popupLayout;    // layout-name entry of the purchase-complete popup
    int openLastFrame;
    int closeFirstFrame;
    int closeLastFrame;
    int loopFirstFrame;  // > 0: after the opening the panel loops loopFirstFrame..openLastFrame
    int buyEntry;        // the buy button: in the panel node, or (buyParent > 0) in
    int buyParent;       // entry buyParent of the root's entry 3
    int titleRow;
    std::vector<SaleLabel> labels;
    // What the purchase grants: `each` of every item, then the coins.
    std::vector<GameItem> items;
    int each;
    int coins;
};

class SaleKinds {
public:
    SaleKinds() = delete;
    static constexpr int kCount = 5;
    static constexpr int kFirstProduct = 13;
    static constexpr int kLastProduct = 17;

    // The row of kind 0..4; null outside.
    static const SaleKind* of(int kind);
    // The kind that sells `product`, or -1.
    static int kindOfProduct(int product);
};

}  // namespace game
