/*
 * Builds the room layer from its layout, gives every button a tag that names its role, and routes
 * all taps through one handler. The layer stores no purchase progress itself: the bought count is
 * read from VillaState whenever it is needed, and since pieces are bought in order it doubles as
 * the index of the next piece. Static state picks the room and is read once in init, so
 * loadVillaState has to run before a layer is created for its choice to count. A tap opens or
 * closes the info panel or asks to buy, and a successful purchase hands over to the flight and
 * reveal. Map blocking, the pet and the overview are reached through replaceable function
 * pointers.
 */
#include "game/villa/LayerVillaRoom.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LobbyMapBlocker.h"
#include "game/villa/VillaNotice.h"
#include "game/villa/VillaRoomTables.h"
#include "game/villa/VillaState.h"
#include "game/villa/VillaViewTable.h"

namespace game {

namespace {

constexpr float kCurveSide = 0.12f;  // 0.3 of the distance, two fifths along
constexpr float kCurveAlong = 0.4f;
constexpr float kPanelLeft = 50;
constexpr float kPanelRight = 1360;
constexpr float kPanelRightWide = 1632;
constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;
constexpr float kTallScreenHeight = 1440;
constexpr float kViewSeconds = 0.5f;
constexpr int kHintLastFrame = 130;
constexpr int kPanelOpenEnd = 45;
constexpr int kPanelOpenIdleEnd = 145;
constexpr int kPanelClosedFrame = 150;
constexpr int kPanelCloseStart = 155;
constexpr int kPanelCloseEnd = 175;
constexpr const char* kTapSound = "kvx_cai_cool";

// The lobby the room stands in holds its map still with its own blocker.
bool defaultIsMapTouchable() {
    // Both defaults look up the lobby through `instance` at call time, so they follow whichever
    // room layer is current and pass null when there is none.
    return isLobbyMapTouchable(LayerVillaRoom::instance ? LayerVillaRoom::instance->getParent() : nullptr);
}
void defaultSetMapTouchable(bool touchable) {
    setLobbyMapTouchable(LayerVillaRoom::instance ? LayerVillaRoom::instance->getParent() : nullptr, touchable);
}

}  // namespace

int LayerVillaRoom::m_petIndex = 0;
LayerVillaRoom* LayerVillaRoom::instance = nullptr;
bool LayerVillaRoom::isShow_ = false;
VillaPetFactory LayerVillaRoom::petFactory_ = nullptr;
bool (*LayerVillaRoom::isMapTouchable)() = &defaultIsMapTouchable;
void (*LayerVillaRoom::setMapTouchable)(bool) = &defaultSetMapTouchable;
void (*LayerVillaRoom::openOverview)(engine::Node&) = nullptr;

void LayerVillaRoom::setPetFactory(VillaPetFactory factory) { petFactory_ = factory; }

// The room and the show flag are taken from one result, so they always belong to the same
// decision. A layer already alive keeps its own room_ and does not switch.
void LayerVillaRoom::loadVillaState() {
    const VillaState::Choice choice = VillaState::loadVillaState();
    m_petIndex = choice.room;
    isShow_ = choice.show;
    // `instance` stays: the lobby asks again at the end of build mode while its room layer
    // lives on, and the layer clears it when it goes.
}

int LayerVillaRoom::pieceCost() { return VillaState::pieceCost(m_petIndex); }

bool LayerVillaRoom::shouldShowGuide() {
    return isShow_ && starCount() >= kGuideStars && !VillaState::firstGuideSeen();
}

engine::Vec2 LayerVillaRoom::curveControlPoint(engine::Vec2 from, engine::Vec2 to) {
    // The game:: prefix is needed: unqualified, the two-argument member of the same name would
    // hide the free function.
    return game::curveControlPoint(from, to, kCurveSide, kCurveAlong);
}

engine::Vec2 LayerVillaRoom::curveControlPointLeft(engine::Vec2 from, engine::Vec2 to) {
    return game::curveControlPointLeft(from, to, kCurveSide, kCurveAlong);
}

// Only room 1 uses the wider right limit. A hint at x 1500 keeps its panel at 1500 there but gets
// 1360 in any other room, and a hint at 20 gets 50 everywhere.
float LayerVillaRoom::clampPanelX(int room, float x) {
    return std::clamp(x, kPanelLeft, VillaState::clampRoom(room) == 1 ? kPanelRightWide : kPanelRight);
}

// Each axis is bounded so that neither edge of the content moves inside the screen. For a width of
// 1440 and an anchor x of 0.5 the range is 0 to 720: 800 becomes 720 and -50 becomes 0. The outer
// max is applied last, so for content narrower than the screen the lower bound wins.
engine::Vec2 LayerVillaRoom::clampView(int room, engine::Vec2 p, engine::Vec2 anchor, bool tall) {
    const float w = VillaState::contentWidth(room);
    const float h = VillaState::contentHeight(room);
    const float screenH = tall ? kTallScreenHeight : kScreenHeight;
    p.x = std::max(std::min(p.x, w * anchor.x), kScreenWidth - w + w * anchor.x);
    p.y = std::max(std::min(p.y, h * anchor.y), screenH - h + h * anchor.y);
    return p;
}

// With 20 pieces, tags 22 and 23 buy whether or not the panel is open. Tag 21, the hint, buys only
// with the panel open in rooms 0, 1 and 3; in rooms 2 and 4 a second tap on it plays the opening
// again.
bool LayerVillaRoom::isBuyRequest(int room, int tag, int pieces, bool panelOpen) {
    if (tag == pieces + 2 || tag == pieces + 3) return true;
    return panelOpen && tag == pieces + 1 && (room == 0 || room == 1 || room == 3);
}

LayerVillaRoom::~LayerVillaRoom() {
    engine::NotificationCenter::instance().removeObserver(this, notify::kShowVilla);
    unschedule("villa_pet_tick");
    // A newer layer may already have taken `instance` in its init, and that one must not be
    // cleared by the older layer's end.
    if (instance == this) instance = nullptr;
}

int LayerVillaRoom::boughtCount() const { return VillaState::boughtCount(room_); }

engine::Node* LayerVillaRoom::piece(int i) const {
    return i >= 0 && i < static_cast<int>(pieces_.size()) ? pieces_[static_cast<size_t>(i)].get() : nullptr;
}

engine::Node* LayerVillaRoom::oldPiece(int i) const {
    return i >= 0 && i < static_cast<int>(oldPieces_.size()) ? oldPieces_[static_cast<size_t>(i)].get() : nullptr;
}

// Hidden stars stay in the list, so its size is not the number in flight.
int LayerVillaRoom::flyingStars() const {
    int n = 0;
    for (const auto& s : stars_) n += s->isVisible();
    return n;
}

bool LayerVillaRoom::init() {
    if (!engine::Layer::init()) return false;
    instance = this;
    // The clamped index is stored first and read back as this layer's room, so the stored value
    // and room_ agree from here on.
    setStoredInt("petIndex", VillaState::clampRoom(m_petIndex));
    room_ = VillaState::clampRoom(getStoredInt("petIndex", 0));
    maxPet_ = VillaState::maxPet();
    panelOpen_ = false;
    // Has to be set before bindLayout, which derives the tags of the hint, panel and buy buttons
    // from it and sizes the piece lists by it.
    pieceCount_ = VillaState::pieceCount(room_);
    bindLayout();
    placePetAndView(static_cast<int>(ViewMode::atOnce));
    placeHint();
    // The callback captures this layer, which is why the destructor removes the observer.
    engine::NotificationCenter::instance().addObserver(this, notify::kShowVilla, [this] { onShowVillaView(); });
    return true;
}

void LayerVillaRoom::bindLayout() {
    layout_ = engine::LayoutReader::createNode(VillaState::layoutFile(room_));
    // Without a layout the piece lists stay empty, and piece() and oldPiece() then answer null for
    // any index.
    if (!layout_) return;
    addChild(layout_.get(), 2);
    layout_->setPosition(0, VillaState::layoutOffsetY(room_));
    const auto handler = [this](engine::Ref* sender, engine::TouchEventType type) { onRoomButtonTouch(sender, type); };
    // Tags 0 to pieceCount_ - 1 are the pieces and the next three are the hint, the panel and the
    // buy button. The count therefore has to stay below 97, or these would run into the pet's tag
    // 100.
    const auto bind = [&handler](engine::Widget* button, int tag) {
        if (!button) return;
        button->setTag(tag);
        button->addTouchEventListener(handler);
    };
    content_ = childByEntry(layout_.get(), kContentEntry);
    hintNode_ = childByEntry(content_.get(), kHintEntry);
    panel_ = childByEntry(content_.get(), kPanelEntry);
    hintButton_ = childByEntryAs<engine::Widget>(hintNode_.get(), kHintEntry);
    bind(hintButton_.get(), pieceCount_ + 1);
    engine::Node* body = childByEntry(panel_.get(), kHintEntry);
    if (auto* bodyButton = dynamic_cast<engine::Widget*>(body)) bind(bodyButton, pieceCount_ + 2);
    hintTimeline_ = runLayoutTimeline(hintNode_.get(), layoutName(kHintTimelineEntry), 0, kHintLastFrame, false);

    const int bought = boughtCount();
    if (engine::SkeletonNode* hand = engine::SkeletonNode::create(kHandSkeleton, kHandAtlas, kHandScale)) {
        hand->setAnimation(0, kHandAnimation, true);
        hand->setPosition(3, -4);
        hand->setRotation(-30);
        if (hintNode_) hintNode_->addChild(hand, 10);
        hand_ = hand;
        // Decided once while binding. At a piece cost of 3, six stars leave the hand hidden and
        // seven show it.
        hand->setVisible(VillaState::firstGuideSeen() && starCount() > 2 * VillaState::pieceCost(room_));
    }
    panelTimeline_ = runLayoutTimeline(panel_.get(), layoutName(kPanelTimelineEntry), 0, 0, false);
    // placeHint returns early for a finished room, so the hint and panel hidden here are not shown
    // again by it.
    if (bought >= pieceCount_) {
        if (hintNode_) hintNode_->setVisible(false);
        if (panel_) panel_->setVisible(false);
    }
    bind(childByEntryAs<engine::Widget>(layout_.get(), kRoomButtonEntry), kTagRoom);
    // The guide nodes count from 1 and the rooms from 0: room 2 shows node_guide_3 and hides the
    // other four.
    for (int g = 1; g <= VillaState::kRooms; ++g) {
        engine::Node* guide = hintButton_ ? hintButton_->getChildByName("node_guide_" + std::to_string(g)) : nullptr;
        if (guide) guide->setVisible(g == room_ + 1);
    }
    engine::Node* guides =
        hintButton_ ? hintButton_->getChildByName("node_guide_" + std::to_string(room_ + 1)) : nullptr;
    for (int i = 0; i < pieceCount_; ++i) {
        auto* button = content_
                           ? dynamic_cast<engine::Widget*>(content_->getChildByName("furniture_" + std::to_string(i)))
                           : nullptr;
        // In room 0 with 13 pieces bought, pieces 0 to 12 show. With 14, piece 13 appears and
        // piece 12 is hidden, although it still counts as bought.
        bind(button, i);
        // Room 0's fourteenth piece takes the place of its thirteenth.
        if (button) button->setVisible(i < bought && !(room_ == 0 && i == 12 && bought >= 14));
        // Entries are added even when the node is absent, so that the position in each list stays
        // equal to the piece number.
        pieces_.emplace_back(button);
        silhouettes_.emplace_back(guides ? guides->getChildByName("guide_" + std::to_string(i)) : nullptr);
        engine::Node* old = nullptr;
        if (VillaState::hasOldCounterpart(room_, i) && content_) {
            old = content_->getChildByName("furniture_old_" + std::to_string(i));
            // The reverse of the bought test above: the worn piece stands until its replacement is
            // bought.
            if (old) old->setVisible(i >= bought);
        }
        oldPieces_.emplace_back(old);
    }
    bindCompanions();
    panelButton_ = childByEntryAs<engine::Widget>(body, kPanelButtonEntry);
    bind(panelButton_.get(), pieceCount_ + 2);
    buyButton_ = childByEntryAs<engine::Widget>(panelButton_.get(), kBuyEntry);
    bind(buyButton_.get(), pieceCount_ + 3);
    panelText_ = childByEntryAs<engine::Text>(panelButton_.get(), kPanelTextEntry);
    costText_ = childByEntryAs<engine::Text>(buyButton_.get(), kCostEntry);
    if (costText_) costText_->setString(std::to_string(VillaState::pieceCost(room_)));
    if (panelText_) setLocalizedText(panelText_.get(), localizedString(kPanelTextRow));

    // The pet's own files make its behaviour in its node; the room only asks through VillaRoomPet.
    if (petFactory_ && content_) {
        // Made with the table spot for the present bought count, which is why the first
        // placePetAndView call leaves the pet alone.
        pet_ = petFactory_(content_.get(), room_, VillaViewTable::shared().at(room_, boughtCount()).pet);
        if (pet_)
            schedule(
                [this](float dt) {
                    if (pet_) pet_->secondTick(dt);
                },
                1.0f / 60, "villa_pet_tick");
    }
    // Bound after the pet is made, so the room's handler (which closes the panel, then has the
    // pet speak) is the one the pet's button calls.
    petNode_ = childByEntry(content_.get(), kPetEntry);
    if (auto* petButton = dynamic_cast<engine::Widget*>(petNode_.get())) bind(petButton, kTagPet);
}

void LayerVillaRoom::bindCompanions() {
    const int bought = boughtCount();
    // Companions carry their piece's tag, so a tap on one is handled as a tap on the piece. In
    // room 0 they show from the start; elsewhere they appear with their piece, so one belonging to
    // piece 4 needs five bought.
    for (const VillaCompanion& c : villaCompanions()) {
        if (c.room != room_) continue;
        for (int entry : c.entries) {
            auto* node = dynamic_cast<engine::Widget*>(companion(entry));
            if (!node) continue;
            node->setTag(c.piece);
            node->addTouchEventListener([this](engine::Ref* s, engine::TouchEventType t) { onRoomButtonTouch(s, t); });
            node->setVisible(room_ == 0 || c.piece < bought);
            companions_.emplace_back(c.piece, node);
        }
    }
}

engine::Node* LayerVillaRoom::companion(int entry) const { return childByEntry(content_.get(), entry); }

// With 4 bought, pieces 0 to 3 are owned, so view 4 places the hint and only silhouette 4 is lit.
// The hint keeps its table position, while the panel's x is clamped and may stand off to the side.
void LayerVillaRoom::placeHint() {
    const int bought = boughtCount();
    if (bought >= pieceCount_) return;
    const VillaView view = VillaViewTable::shared().at(room_, bought);
    if (hintNode_) {
        hintNode_->setVisible(true);
        hintNode_->setPosition(view.hint);
    }
    if (panel_) panel_->setPosition(clampPanelX(room_, view.hint.x), view.hint.y);
    for (size_t i = 0; i < silhouettes_.size(); ++i)
        if (silhouettes_[i]) silhouettes_[i]->setVisible(static_cast<int>(i) == bought);
}

void LayerVillaRoom::placePetAndView(int mode) {
    const VillaView view = VillaViewTable::shared().at(room_, boughtCount());
    engine::Vec2 target(view.view.x, isTallScreen() ? view.viewTallY : view.view.y);
    if (content_) {
        // Clamped before the move starts, so both the animated and the immediate placement end
        // with the room covering the screen.
        target = clampView(room_, target, content_->getAnchorPoint(), isTallScreen());
        if (mode == static_cast<int>(ViewMode::moving)) {
            content_->runAction(engine::MoveTo::create(kViewSeconds, target));
        } else {
            content_->setPosition(target);
        }
    }
    // The pet was placed on its table spot when it was made; later it goes back where it was left.
    if (pet_ && mode == static_cast<int>(ViewMode::moving)) pet_->placeOnStoredSpot();
}

void LayerVillaRoom::onRoomButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !isMapTouchable()) return;
    const int tag = node->getTag();
    // Gets every touch phase, whereas everything after the next line runs on release only.
    onPieceTouch(tag, type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kTapSound);
    // There is no return here: in an unfinished room a tap on the pet also reaches closePanel
    // below.
    if (tag == kTagPet && pet_) pet_->showSpeech();
    // In a finished room nothing is left to buy, so a tap ends with its sound and any pet speech.
    if (boughtCount() >= pieceCount_) return;
    if (isBuyRequest(room_, tag, pieceCount_, panelOpen_)) {
        buy();
    } else if (tag == pieceCount_ + 1) {
        openPanel();
    } else {
        closePanel();
    }
}

void LayerVillaRoom::openPanel() {
    if (hand_) hand_->setVisible(false);
    if (panelText_) setLocalizedText(panelText_.get(), localizedString(kPanelTextRow));
    if (panelTimeline_) panelTimeline_->gotoFrameAndPlay(0, kPanelOpenEnd, false);
    stopNodeActions(hintButton_.get());
    // The open idle frames are queued on the hint button. closePanel stops that node's actions, as
    // otherwise the idle part could start over the closing frames.
    playTimelineAfterDelay(hintButton_.get(), panelTimeline_.get(), kPanelOpenEnd, kPanelOpenIdleEnd, kPanelOpenEnd);
    panelOpen_ = true;
}

// An open panel plays its closing frames. One that is already closed is just set to its closed
// frame, so tapping furniture does not replay the closing each time.
void LayerVillaRoom::closePanel() {
    if (panelTimeline_) {
        if (panelOpen_) {
            panelTimeline_->gotoFrameAndPlay(kPanelCloseStart, kPanelCloseEnd, false);
        } else {
            panelTimeline_->gotoFrameAndPause(kPanelClosedFrame);
        }
    }
    stopNodeActions(hintButton_.get());
    panelOpen_ = false;
}

void LayerVillaRoom::buy() {
    // A buy request always closes the panel with its closing frames.
    panelOpen_ = true;
    closePanel();
    const VillaState::PurchaseResult result = VillaState::buyNextPiece(room_);
    if (result.outcome == VillaState::Purchase::notEnoughStars) {
        showNotEnoughStars();
        return;
    }
    // Any outcome other than a purchase or a lack of stars ends silently, with the panel closed.
    if (result.outcome != VillaState::Purchase::bought) return;
    if (result.completed) maxPet_ = VillaState::maxPet();
    // Set before playPurchase, so the completion result is in place when the purchase sequence
    // starts.
    completedPending_ = result.completed;
    playPurchase();
}

void LayerVillaRoom::showNotEnoughStars() {
    engine::Node* lobby = getParent();
    if (!lobby) return;
    const VillaNotice notice = VillaNotice::showOn(*lobby, kNotEnoughRow);
    // Leaving before the map is blocked matters: the release below runs on the notice, so without
    // one nothing here would unblock it.
    if (!notice.node) return;
    notice_ = notice.node;
    noticeTimeline_ = notice.timeline;
    // While blocked, onRoomButtonTouch drops every touch, so no second buy can start from the
    // room's buttons for these two seconds.
    setMapTouchable(false);
    runAfterDelay(
        notice_.get(), [] { setMapTouchable(true); }, 2.0f);
}

void LayerVillaRoom::onShowVillaView() {
    // Every notification adds a new overview, as the HUD's villa buttons ask for one too.
    if (getParent() && openOverview) openOverview(*getParent());
}

}  // namespace game
