// What a tap on one of the overlay's areas does, by the area's tag.
#include "engine/layout/LayoutReader.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Must match the keys the guide steps count on, because the two-stage taps below continue those
// same counters.
constexpr const char* kMergeOrderKey = "merge_order_guide";
constexpr const char* kMergeStorageKey = "merge_storage_guide";
constexpr int kMergeOrderFollowUpRow = 468;
constexpr int kMergeStorageFollowUpRow = 401;
// The finger's timeline loops from frame 0 to this one.
constexpr int kFingerLastFrame = 120;
constexpr float kFingerScale = 1.3f;
constexpr float kFingerRotation = 60;
constexpr float kFingerTallShift = 80;

// The zero vector in anchor-relative space is the node's anchor itself, so the result does not
// depend on the node's scale. A tap area enlarged a hundredfold still yields the point it was
// placed on.
engine::Vec2 worldAnchor(const engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2()); }

// The popup keeps one slot per level-start booster among its descendants.
LevelStartBoosterSlot* findBoosterSlot(const engine::Node* root, GameItem item) {
    // Covers a popup that is gone: the link is null then, and the search simply finds nothing.
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        auto* slot = dynamic_cast<LevelStartBoosterSlot*>(child);
        if (slot && slot->item() == item) return slot;
        // Depth first: a child is tested before its own descendants, and the first slot holding
        // the item ends the search.
        if (LevelStartBoosterSlot* deeper = findBoosterSlot(child, item)) return deeper;
    }
    return nullptr;
}

}  // namespace

void LayerTutorialGuide::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    auto* area = dynamic_cast<engine::Widget*>(sender);
    if (!area) return;
    // The tap passed on may close the screen this overlay belongs to.
    engine::RefPtr<engine::Node> keepAlive(this);
    playSoundEffect(kClickSound);
    // Copied once, because a passed-on tap can run code that shows another step and retags the
    // shared area; multiTargetTap still needs the old value after that.
    const int tag = area->getTag();
    switch (tag) {
        case kTagClose:
        case kTagCloseAnyTap:
        case kTagCloseWholeScreen:
            close();
            break;
        // Calls the slot's own handler instead of injecting a tap, so it does not matter where the
        // slot lies on the screen.
        case kTagPressBooster: {
            close();
            // The popup may have closed since the step was shown: then there is nothing to press.
            if (LevelStartBoosterSlot* slot = findBoosterSlot(levelStartPopup_, introducedBooster))
                slot->onButtonTouch(slot->button(), engine::TouchEventType::Ended);
            break;
        }
        case kTagOpenMerge: {
            close();
            GuideFeatureLinks& links = guideFeatureLinks();
            engine::Node* host = getParent();
            // The factory may be unset and may return null; in both cases the overlay just closes.
            // The new layer goes in at z-order 0, below the overlay's 1.
            if (host && links.createMergeLayer) {
                if (engine::Node* merge = links.createMergeLayer()) host->addChild(merge, 0, kMergeLayerName);
            }
            break;
        }
        case kTagPassOn: {
            // Read before close(), so that nothing done to the area while closing can shift the
            // point. Closing must in turn come before the injection, or the overlay's panel would
            // swallow the tap.
            const engine::Vec2 point = worldAnchor(area);
            close();
            injectTap(point);
            break;
        }
        case kTagCloseNoHand:
            removeCopy();
            setVisible(false);
            break;
        case kTagMergeOrder:
            // Takes two taps: the first finds 2, stores 3 and swaps the text while the overlay
            // stays up; the second finds 3 and hides it.
            if (getStoredInt(kMergeOrderKey, 0) == 2) {
                setStoredInt(kMergeOrderKey, 3);
                if (textLabel_) setLocalizedText(textLabel_.get(), localizedString(kMergeOrderFollowUpRow), 3);
            } else {
                removeCopy();
                setVisible(false);
            }
            break;
        case kTagMergeStorage:
            // Also two taps: at 1 the pointing hand gives way to a dragging finger and the dimming
            // is lifted; at 2 the step ends.
            if (getStoredInt(kMergeStorageKey, 0) == 1) {
                setStoredInt(kMergeStorageKey, 2);
                if (textLabel_) setLocalizedText(textLabel_.get(), localizedString(kMergeStorageFollowUpRow), 2);
                removeChildNamed(kHandName);
                showFingerDrag(area);
                if (dimLayer_) dimLayer_->setOpacity(0);
            } else {
                removeCopy();
                removeChildNamed(kFingerName);
                // Undoes the 0 set by the first tap. Steps that lay themselves out keep the
                // current dimming, so they would otherwise show on an undimmed screen.
                if (dimLayer_) dimLayer_->setOpacity(kDimOpacity);
                setVisible(false);
            }
            break;
        case kTagPairFirst:
        case kTagPairSecond:
        case kTagTrioFirst:
        case kTagTrioSecond:
        case kTagTrioThird:
            multiTargetTap(area, tag);
            break;
        default:
            break;
    }
}

void LayerTutorialGuide::showFingerDrag(engine::Widget* sender) {
    const std::string name = layoutName(kFingerEntry);
    engine::Node* finger = engine::LayoutReader::createNode(name);
    if (!finger) return;
    const engine::Vec2 shift(isTallScreen() ? kFingerTallShift : 0, 0);
    // The world point is converted because the finger becomes a child of the overlay. On tall
    // screens it starts 80 points further right.
    finger->setPosition(toOverlaySpace(worldAnchor(sender) + shift));
    finger->setScale(kFingerScale);
    finger->setRotation(kFingerRotation);
    // Without a timeline the finger is still added, but it stands still.
    if (engine::Timeline* timeline = engine::Timeline::create(name)) {
        finger->runAction(timeline);
        timeline->gotoFrameAndPlay(0, kFingerLastFrame, true);
    }
    // The second storage tap finds and removes the finger by this name.
    addChild(finger, 1, kFingerName);
}

// The hands still on screen are the step's only record of progress: each tap removes its own hand,
// and the step ends when none is left. The names used here must therefore match those the two- and
// three-target steps gave their hands.
void LayerTutorialGuide::multiTargetTap(engine::Widget* sender, int tag) {
    const std::string handA = layoutName(kHandAEntry);
    const std::string handB = layoutName(kHandBEntry);
    const std::string handC = layoutName(kHandCEntry);
    engine::Widget* tapped = sender;
    switch (tag) {
        // The pair's first hand carries the shared hand name, while the trio's first uses entry A.
        case kTagPairFirst: removeChildNamed(kHandName); break;
        case kTagPairSecond: removeChildNamed(handB); break;
        case kTagTrioFirst: removeChildNamed(handA); tapped = tapArea_.get(); break;
        case kTagTrioSecond: removeChildNamed(handB); tapped = tapAreaB_.get(); break;
        default: removeChildNamed(handC); tapped = tapAreaC_.get(); break;
    }
    // Hidden before the injection so that the tap goes to what lies underneath instead of back to
    // this area. It also keeps a finished target from being tapped twice.
    if (tapped) tapped->setVisible(false);
    const engine::Vec2 point = worldAnchor(sender);
    // The panel would swallow the passed-on tap while the overlay stays up.
    if (panel_) panel_->setEnabled(false);
    injectTap(point);
    // Switched back on at once: while other targets remain, taps beside them must stay blocked.
    if (panel_) panel_->setEnabled(true);

    const bool pair = tag == kTagPairFirst || tag == kTagPairSecond;
    // In the trio, tapping the first target removes hand A; B and C are found, so the overlay
    // stays. Once the last of the three is gone, the step closes, whatever the order of taps.
    const bool handsLeft = tag == kTagPairFirst    ? getChildByName(handB) != nullptr
                           : tag == kTagPairSecond ? getChildByName(kHandName) != nullptr
                                                   : getChildByName(handA) || getChildByName(handB) ||
                                                         getChildByName(handC);
    if (handsLeft) return;
    removeCopy();
    setVisible(false);
    // Moves the extra areas back past the right edge. The pair never placed the third area, so
    // that one is parked after a trio alone.
    if (tapAreaB_) tapAreaB_->setPositionX(kParkedX);
    if (!pair && tapAreaC_) tapAreaC_->setPositionX(kParkedX);
    if (panel_) panel_->setEnabled(true);
}

}  // namespace game
