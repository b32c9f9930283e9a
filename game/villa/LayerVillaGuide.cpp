#include "game/villa/LayerVillaGuide.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/StarBalance.h"
#include "game/ui/ModalDim.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/LobbyMapBlocker.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaPet.h"
#include "game/villa/VillaState.h"

namespace game {

namespace {

constexpr int kHintSpotEntry = 503;
constexpr int kBuySpotEntry = 504;
constexpr int kSkipEntry = 785;
constexpr int kSkipLabelEntry = 786;
constexpr int kCastEntry = 787;
constexpr int kTextEntry = 524;
constexpr const char* kGuideHolder = "guide";

constexpr int kSkipRow = 149;
constexpr int kHintRow = 237;
constexpr int kPanelRow = 238;

constexpr int kHintFrame = 5;
constexpr int kPanelLastFrame = 40;
constexpr int kHiddenFrame = 0;

const engine::Vec2 kRootPosition{360.0f, 640.0f};
const engine::Vec2 kHandAtHint{365.0f, -348.0f};
const engine::Vec2 kHandAtBuy{362.0f, -442.0f};
const engine::Vec2 kHandStart{357.0f, -148.0f};
const engine::Vec2 kPandaPosition{20.0f, 95.0f};
constexpr float kHandRotation = -30.0f;
// The villa pet itself introduces its villa, a little smaller than it stands in its room.
constexpr float kPandaScale = 0.8f;
constexpr const char* kPandaIdle = "idle1";
// A light shade over the lobby while the guide talks, so the room stays readable behind it.
constexpr unsigned char kShade = 90;
constexpr float kShadeWidth = 720.0f;
constexpr float kShadeHeight = 1440.0f;

int shownRoom() { return VillaState::clampRoom(LayerVillaRoom::m_petIndex); }

}  // namespace

VillaGuideRoom LayerVillaGuide::roomHooks{&shownRoom, nullptr, nullptr, nullptr};

bool LayerVillaGuide::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kOpenSound);
    const std::string file = layoutName(kLayoutEntry);
    root_ = engine::LayoutReader::createNode(file);
    // Without its layout the guide cannot point anywhere: it is not added, and the lobby goes on.
    if (!root_) return false;
    shade_ = ModalDim::create(engine::Color4B(0, 0, 0, kShade), kShadeWidth, kShadeHeight);
    if (shade_) addChild(shade_, -1);
    addChild(root_);
    timeline_ = runLayoutTimeline(root_, file, kHiddenFrame, kHiddenFrame, false);
    auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { onGuideButtonTouch(sender, type); };
    const std::pair<int, int> spots[] = {{kHintSpotEntry, kHintTag}, {kBuySpotEntry, kBuyTag}};
    for (const auto& [entry, tag] : spots) {
        if (auto* spot = childByEntryAs<engine::Widget>(root_, entry)) {
            spot->setTag(tag);
            spot->addTouchEventListener(handler);
        }
    }
    engine::Node* guide = root_->getChildByName(kGuideHolder);
    if (auto* skip = childByEntryAs<engine::Widget>(guide, kSkipEntry)) {
        skip->setTag(kSkipTag);
        skip->addTouchEventListener(handler);
        if (auto* label = childByEntryAs<engine::Text>(skip, kSkipLabelEntry)) {
            // The arrows are part of the label, so the whole of it fits the button in every
            // language ("Überspringen >>" as well as "Skip >>").
            setLocalizedText(label, localizedString(kSkipRow) + " >>");
            const engine::Size size = label->getContentSize();
            if (size.width > 0 && size.height > 0)
                label->setScale(std::min(kSkipLabelWidth / size.width, kSkipLabelHeight / size.height));
        }
    }
    if (engine::Node* cast = childByEntry(guide, kCastEntry)) {
        if (engine::SkeletonNode* panda =
                engine::SkeletonNode::create(VillaPet::kSkeletonFile, VillaPet::kAtlasFile, kPandaScale)) {
            panda->setPosition(kPandaPosition);
            panda->setAnimation(0, kPandaIdle, true);
            cast->addChild(panda);
        }
        if (engine::SkeletonNode* hand = engine::SkeletonNode::create(
                LayerVillaRoom::kHandSkeleton, LayerVillaRoom::kHandAtlas, LayerVillaRoom::kHandScale)) {
            hand->setPosition(kHandStart);
            hand->setRotation(kHandRotation);
            hand->setAnimation(0, LayerVillaRoom::kHandAnimation, true);
            cast->addChild(hand);
            hand_ = hand;
        }
    }
    text_ = childByEntryAs<engine::Text>(guide, kTextEntry);
    return true;
}

void LayerVillaGuide::pointAt(int spotEntry, const engine::Node* target) {
    engine::Node* spot = childByEntry(root_, spotEntry);
    if (!spot || !target || !spot->getParent()) return;
    const engine::Size spotSize = spot->getContentSize();
    const engine::Size targetSize = target->getContentSize();
    const engine::Vec2 from = spot->convertToWorldSpace(engine::Vec2(spotSize.width / 2, spotSize.height / 2));
    const engine::Vec2 to = target->convertToWorldSpace(engine::Vec2(targetSize.width / 2, targetSize.height / 2));
    engine::Node* parent = spot->getParent();
    spot->setPosition(spot->getPosition() + parent->convertToNodeSpace(to) - parent->convertToNodeSpace(from));
    // The hand stands to the spot as the layout puts it to the hint's spot, its finger on the
    // spot's middle.
    if (hand_ && hand_->getParent()) hand_->setPosition(hand_->getParent()->convertToNodeSpace(to + handFromSpot_));
}

void LayerVillaGuide::show(int step) {
    step_ = step;
    if (step != 1) return;
    setStoredBool(VillaState::kGuideShownKey, true);
    if (root_) root_->setPosition(kRootPosition);
    if (hand_) hand_->setPosition(kHandAtHint);
    if (engine::Node* spot = childByEntry(root_, kHintSpotEntry); spot && hand_ && hand_->getParent()) {
        const engine::Size size = spot->getContentSize();
        handFromSpot_ = hand_->getParent()->convertToWorldSpace(kHandAtHint) -
                        spot->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    if (roomHooks.hintButton) pointAt(kHintSpotEntry, roomHooks.hintButton());
    if (timeline_) timeline_->gotoFrameAndPause(kHintFrame);
    if (text_) setLocalizedText(text_, kHintRow);
}

void LayerVillaGuide::onGuideButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended || dismissed_ || !mapTouchable()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    playSoundEffect(kClickSound);
    switch (node->getTag()) {
        case kHintTag:
            if (step_ == 1) openPanel();
            break;
        case kBuyTag:
            if (step_ == 2) buy();
            break;
        case kSkipTag: dismiss(); break;
        default: break;
    }
}

void LayerVillaGuide::openPanel() {
    step_ = 2;
    setStoredBool(VillaState::kGuideShownKey, true);
    if (root_) root_->setPosition(kRootPosition);
    if (hand_) hand_->setPosition(kHandAtBuy);
    if (timeline_) timeline_->gotoFrameAndPlay(kHintFrame, kPanelLastFrame, false);
    if (text_) setLocalizedText(text_, kPanelRow);
    if (roomHooks.openInfoPanel) roomHooks.openInfoPanel(VillaState::boughtCount(room()) == 0);
    if (roomHooks.buyButton) pointAt(kBuySpotEntry, roomHooks.buyButton());
    // The panel's opening frames would take the tap meant for the buy spot.
    setMapTouchable(false);
    // Pointed again once the panel has opened: its buy button moves while it does.
    runAfterDelay(
        this,
        [this] {
            setMapTouchable(true);
            if (roomHooks.buyButton) pointAt(kBuySpotEntry, roomHooks.buyButton());
        },
        kPanelOpeningSeconds);
}

void LayerVillaGuide::buy() {
    if (roomHooks.closeInfoPanel) roomHooks.closeInfoPanel();
    const int r = room();
    // The guide asks for the piece's price, no more: its buy spot is the room's buy button.
    const bool full = VillaState::boughtCount(r) >= VillaState::pieceCount(r) || VillaState::isComplete(r);
    if (!full && StarBalance::count() < VillaState::pieceCost(r)) return;
    step_ = 3;
    const bool bought = !full && VillaState::buyNextPiece(r).outcome == VillaState::Purchase::bought;
    dismiss();
    if (!bought) return;
    if (roomHooks.playPurchase) {
        roomHooks.playPurchase();
        return;
    }
    // No room to fly the stars to: the lobby's star counter shows what is left at once.
    if (engine::Node* lobby = getParent()) {
        for (engine::Node* child : lobby->getChildren())
            if (auto* counter = dynamic_cast<VillaTaskItem*>(child)) counter->refreshView();
    }
}

void LayerVillaGuide::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    setStoredBool(VillaState::kGuideShownKey, true);
    if (timeline_) timeline_->gotoFrameAndPause(kHiddenFrame);
    // Gone from sight at once: the lobby takes its taps again while the purchase plays.
    if (shade_) shade_->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kDismissSeconds), engine::CallFunc::create([] {
                                           engine::NotificationCenter::instance().post(notify::kCheckShowLayer);
                                       }),
                                       engine::RemoveSelf::create()));
}

int LayerVillaGuide::room() const { return VillaState::clampRoom(roomHooks.room ? roomHooks.room() : 0); }

bool LayerVillaGuide::mapTouchable() const { return isLobbyMapTouchable(getParent()); }

void LayerVillaGuide::setMapTouchable(bool touchable) const { setLobbyMapTouchable(getParent(), touchable); }

}  // namespace game
