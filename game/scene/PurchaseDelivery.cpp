// SceneBase's one-second purchase delivery: the coin packs first, then every feature's
// product rows in their fixed order (the rank each row carries), each with its goods and its
// purchase-complete panel.
#include <string>

#include "engine/services/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/popups/LayerCoinStore.h"
#include "game/scene/SceneBase.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

bool anyPending(const ProductRow& row) {
    for (int product = row.firstProduct; product <= row.lastProduct; ++product)
        if (PendingPurchases::has(product)) return true;
    return false;
}

}  // namespace

bool SceneBase::deliverCoinPack(engine::Node* host) {
    if (!host) return false;
    for (int pack = 1; pack <= LayerCoinStore::kPackCount; ++pack) {
        if (!PendingPurchases::has(pack)) continue;
        const int coins = LayerCoinStore::coinsCount[pack - 1];
        {
            // The counter lowered and the coins granted reach the file together: a kill between
            // them would lose a paid pack, or pay it twice were the order turned round.
            engine::SettingsStore::Batch batch;
            if (!PendingPurchases::take(pack)) continue;
            CoinCounter::addCount(coins);
        }
        if (auto* store = openChildAs<LayerCoinStore>(*host, LayerCoinStore::kNodeNameEntry)) store->refreshBalance();
        if (LayerLayoutPopup* popup = LayerLayoutPopup::create(kCoinPackPopupLayout, 17, 0, 3, 1)) {
            host->addChild(popup, 10);
            if (engine::Text* body = popup->bodyText()) {
                body->setString(std::to_string(coins));
                body->setScale(1.0f);
            }
        }
        return true;
    }
    return false;
}

void SceneBase::deliverPurchases() {
    // A step may remove panels from the scene, and its panels may remove the scene from the
    // Director; the scene stays alive until the delivery is done.
    engine::RefPtr<engine::Node> keep(this);
    deliverCoinPack(this);
    // A panel that cannot be made is skipped: every row grants its goods itself, so a missing
    // layout never costs a paid purchase.
    // A row with something pending takes its counter and grants its goods in one batch, as the
    // coin packs do; the others run without one, so an idle tick writes nothing.
    for (const ProductRow& row : FeatureRegistry::productRows()) {
        if (!row.deliver) continue;
        if (!anyPending(row)) {
            row.deliver(*this);
            continue;
        }
        engine::SettingsStore::Batch batch;
        row.deliver(*this);
    }
}

}  // namespace game
