/*
 * Shows one gift reward over a host node and reports its claim once. open() refuses a second
 * popup, create() runs initWith(), which keeps copies of the reward and the callback and fills the
 * panel from them. onButtonTouch() then hands the callback the picture's place and closes the
 * panel. No stored value is changed here, so the callback only serves the display.
 */
#include "game/events/dream_board/LayerDreamGiftPopup.h"

#include <utility>

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

constexpr const char* kPanelSound = "kvx_poi_align";
constexpr const char* kClaimSound = "kvx_sci_you";

engine::Node* childOf(const engine::Node* parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

}  // namespace

LayerDreamGiftPopup* LayerDreamGiftPopup::open(engine::Node& host, const DreamBoardRules::Reward& reward,
                                               Claimed claimed) {
    // Null means either that a popup of this name is up already or that creation failed; in both
    // cases `claimed` is never called.
    if (host.getChildByName(kNodeName)) return nullptr;
    LayerDreamGiftPopup* popup = create(reward, std::move(claimed));
    if (popup) host.addChild(popup, kZOrder, kNodeName);
    return popup;
}

LayerDreamGiftPopup* LayerDreamGiftPopup::create(const DreamBoardRules::Reward& reward, Claimed claimed) {
    return engine::createRefWith(&LayerDreamGiftPopup::initWith, reward, std::move(claimed));
}

bool LayerDreamGiftPopup::initWith(const DreamBoardRules::Reward& reward, Claimed claimed) {
    if (!Layer::init()) return false;
    reward_ = reward;
    claimed_ = std::move(claimed);
    playSoundEffect(kPanelSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    setLocalizedText(dynamic_cast<engine::Text*>(childOf(content_, "title")), localizedString(kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childOf(content_, "message")), localizedString(kMessageRow));
    item_ = childOf(content_, "item");
    if (item_)
        if (engine::Node* icon = ItemInventory::createItemIcon(reward_.item, reward_.amount, 0, false)) {
            // The amount reads larger under the picture.
            if (engine::Node* label = icon->getChildByName("Text")) label->setVisible(false);
            icon->setScale(kItemScale);
            item_->addChild(icon);
        }
    if (auto* amount = dynamic_cast<engine::Text*>(childOf(content_, "amount")))
        amount->setString(ItemInventory::amountText(reward_.item, reward_.amount));
    // The claim button carries the close tag, and onButtonTouch() reads no tag: the first release
    // that takeRelease() accepts counts as the claim.
    claimButton_ = bindButton(childOf(content_, "btn_claim"), kCloseTag);
    setLocalizedText(textChild(claimButton_), localizedString(kClaimRow));
    burst();
    return true;
}

void LayerDreamGiftPopup::burst() {
    engine::Node* holder = childOf(content_, "particles");
    if (!holder) return;
    if (engine::ParticleSystem* sparks = engine::ParticleSystem::create(kBurst)) {
        sparks->setAutoRemoveOnFinish(true);
        holder->addChild(sparks);
    }
}

void LayerDreamGiftPopup::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The flag is tested first and set before anything else runs, so later touches during the
    // closing animation do nothing.
    if (claimedOnce_ || !takeRelease(sender, type)) return;
    claimedOnce_ = true;
    playSoundEffect(kClaimSound);
    if (claimButton_) claimButton_->setEnabled(false);
    // Paid with the throw: the claim only shows it leaving.
    engine::Node* host = getParent();
    // The position is in the space of the picture's parent, so it goes through world space into
    // the host's. This has to come before close(), while the popup still has its parent; without a
    // host or picture the flight is skipped and the popup still closes.
    if (claimed_ && host && item_ && item_->getParent())
        claimed_(host->convertToNodeSpace(item_->getParent()->convertToWorldSpace(item_->getPosition())));
    close(kPanelSound, kCloseFirstFrame, kCloseLastFrame);
}

}  // namespace game
