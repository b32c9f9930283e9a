// The room layer's purchase: the star flight from the lobby's star counter to the hint, the
// reveal of the bought piece, the next hint and the room's completion; and the feedback of
// touched pieces and the dragging of the room view.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/NotificationNames.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaProgressItem.h"
#include "game/villa/VillaRoomTables.h"
#include "game/villa/VillaState.h"

namespace game {

namespace {

constexpr const char* kStarPicture = "villa/star.png";
constexpr const char* kArrivalLayout = "nt_hey_disco.csb";
constexpr int kArrivalFrames = 42;
constexpr const char* kArrivalSparkle = "advanced/vlk_ali_pick.plist";
constexpr int kArrivalZOrder = 2;
constexpr const char* kArrivalSound = "kvx_pro_enclosing";
constexpr const char* kRevealSound = "kvx_gra_motorbike";
constexpr float kStarStartScale = 0.37f;
constexpr float kStarEndScale = 0.3f;
constexpr float kStarGap = 0.12f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFurnitureScale = 1.428f;
constexpr float kFadeSeconds = 1.0f;
const engine::Color3B kPressed(213, 213, 213);
const engine::Color3B kReleased(255, 255, 255);

}  // namespace

void LayerVillaRoom::blockMap(bool blocked) { setMapTouchable(!blocked); }

// Only shows a purchase: the count must already include the new piece, since its index is taken as
// boughtCount() - 1. The delays all start now: hint hidden at 1.0 s, map released at 1.6 s, piece
// revealed at 1.8 s, next hint after the settle time, and completion 0.05 s after that.
void LayerVillaRoom::playPurchase() {
    // The sprites are made once and reused by later purchases. If a picture fails to load the list
    // stays shorter, which the flight loop allows for by checking its size. Earlier stars lie
    // above later ones.
    if (stars_.empty()) {
        for (int i = 0; i < kStarSprites; ++i) {
            engine::Sprite* star = engine::Sprite::create(kStarPicture);
            if (!star) break;
            star->setVisible(false);
            addChild(star, 20 - i);
            stars_.emplace_back(star);
        }
    }
    blockMap(true);
    // The counter recorded its point where it stands, already raised on a tall screen (the
    // lobby raises its top bar before binding it): raising the point again would start the
    // stars above the screen's top edge.
    const engine::Vec2 start = VillaTaskItem::starFlyOrigin;
    const engine::Vec2 target = hintButton_ ? hintButton_->getWorldPosition() : engine::Vec2(360, 640);
    const engine::BezierConfig path{curveControlPoint(start, target), curveControlPointLeft(target, start), target};
    // Every star is reset, not just those this price needs, so none left over from an earlier
    // flight stays on screen.
    for (const auto& star : stars_) {
        star->stopAllActions();
        star->setVisible(false);
        star->setPosition(start);
        star->setScale(kStarStartScale);
    }
    firstStarArrived_ = false;
    const int cost = VillaState::pieceCost(room_);
    const int bought = boughtCount();
    // Pieces count from 0: the 8th purchase reveals piece 7.
    const int piece = bought - 1;
    for (int i = 0; i < cost && i < static_cast<int>(stars_.size()); ++i) {
        engine::Node* star = stars_[static_cast<size_t>(i)].get();
        // Star i waits 0.12 * i s, already visible at the counter, then flies for 0.8 s. With a
        // price of 6 the last one lands at 0.6 + 0.8 = 1.4 s, before the map is released at 1.6 s.
        star->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(kStarGap * i),
            engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, path),
                                  engine::ScaleTo::create(kFlightSeconds, kStarEndScale)),
            engine::CallFunc::create([this, target] {
                playSoundEffect(kArrivalSound);
                // The burst and sparkle play for the first star to land; the sound and the
                // counter's refresh repeat for each.
                if (!firstStarArrived_) {
                    firstStarArrived_ = true;
                    if (engine::Node* burst = playOneShotLayout(this, kArrivalLayout, target, kArrivalFrames))
                        burst->setLocalZOrder(kArrivalZOrder);
                    if (engine::Node* sparkle = spawnParticleEffect(this, kArrivalSparkle, target, {0.5f, 0.5f}, 1.0f))
                        sparkle->setLocalZOrder(kArrivalZOrder);
                }
                if (auto* counter = findInLobby<VillaTaskItem>()) counter->refreshView();
            }),
            engine::Hide::create()));
    }
    // Room 0's larger pieces take longer to show before the next hint.
    const bool slow = room_ == 0 && (bought == 8 || bought == 15 || bought == 24);
    // The next hint comes 3.8 s after the start for these pieces and 3.1 s for the others. Piece 7
    // needs it: its inner parts start 1.0 s after the reveal and take 0.51 s, longer than 1.3 s.
    const float settle = slow ? 2.0f : 1.3f;
    runAfterDelay(
        this,
        [this] {
            if (hintNode_) hintNode_->setVisible(false);
        },
        1.0f);
    runAfterDelay(
        this,
        [this] {
            // refreshAfterDelay adds its own 1.3 s, so the progress widget's animated refresh runs
            // 2.9 s after the start.
            blockMap(false);
            if (auto* progress = findInLobby<VillaProgressItem>()) progress->refreshAfterDelay(engine::Vec2());
        },
        1.6f);
    // The index is captured by value, so the reveal keeps to this purchase's piece whatever the
    // count is by then.
    runAfterDelay(
        this, [this, piece] { reveal(piece); }, 1.8f);
    runAfterDelay(
        this,
        [this] {
            stopNodeActions(hintButton_.get());
            placeHint();
            placePetAndView(2);
        },
        1.8f + settle);
    // completedPending_ is read when the timer fires, not when it is set up, and the next hint is
    // already in place by then.
    runAfterDelay(
        this, [this] { finishPurchase(completedPending_); }, 1.85f + settle);
}

// Shows piece p and everything that changes with it: the piece it replaces, its inner parts, its
// companions and the worn piece it takes over from. A missing button skips only the steps that
// need it; companions and the worn piece are still handled.
void LayerVillaRoom::reveal(int p) {
    playSoundEffect(kRevealSound);
    stopNodeActions(hintButton_.get());
    if (panelTimeline_) panelTimeline_->gotoFrameAndPause(150);
    engine::Node* button = piece(p);
    const VillaReveal how = villaRevealOf(room_, p);
    if (button) {
        if (how.pop) {
            popInButton(button, how.delay, true);
        } else {
            button->setVisible(true);
            // Made visible at zero opacity first, so that the fade starts from nothing instead of
            // a fully drawn piece.
            button->setOpacity(0);
            button->runAction(engine::FadeIn::create(kFadeSeconds));
        }
    }
    // In room 0 piece 13 takes the place of piece 12, which fades out over the same second and is
    // then hidden.
    if (room_ == 0 && p == 13) {
        if (engine::Node* replaced = piece(12)) {
            replaced->setOpacity(255);
            replaced->runAction(
                engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::Hide::create()));
        }
    }
    if (room_ == 0 && (p == 7 || p == 23) && button) {
        // Both inner parts of piece 7 wait 1.0 s; those of piece 23 follow each other at 0.3 s and
        // 0.5 s.
        const float first = p == 7 ? 1.0f : 0.3f;
        const float second = p == 7 ? 1.0f : 0.5f;
        if (engine::Node* a = childByEntry(button, 820)) popInButton(a, first, false);
        if (engine::Node* b = childByEntry(button, 821)) popInButton(b, second, false);
    }
    if (room_ == 1 && p == 12) {
        if (engine::Node* c = companion(830)) popInButton(c, 1.2f, true);
    }
    if (room_ == 3 && p == 5) {
        if (engine::Node* c = companion(845)) popInButton(c, 0.6f, true);
    }
    for (const auto& [owner, node] : companions_) {
        // A companion whose owner comes after p belongs to a piece not yet revealed and is left
        // alone; those of earlier pieces are switched on again.
        if (owner > p || !node) continue;
        const bool fades = (room_ == 3 && (p == 2 || p == 7) && owner == p) || (room_ == 4 && p == 19 && owner == p);
        // A companion that is already visible is not faded, as resetting its opacity would make it
        // blink out.
        if (fades && !node->isVisible()) {
            node->setVisible(true);
            node->setOpacity(0);
            node->runAction(engine::FadeIn::create(kFadeSeconds));
        } else {
            node->setVisible(true);
        }
    }
    if (engine::Node* old = oldPiece(p)) {
        // The room's first worn pieces are carried away at once; the others fade.
        const bool atOnce = room_ <= 2 ? p <= 1 : p == 0;
        // These stand unchanged for the second the others spend fading, then vanish. This covers
        // pieces 0 and 1 in rooms 0 to 2, and only piece 0 in later rooms.
        if (atOnce) {
            old->runAction(engine::Sequence::create(engine::DelayTime::create(kFadeSeconds), engine::Hide::create()));
        } else {
            old->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::Hide::create()));
        }
    }
}

void LayerVillaRoom::finishPurchase(bool completed) {
    // The completion itself was stored with the purchase; here the overview is asked to show it.
    if (!completed) return;
    // Cleared before the last-room check, so the last room's completion is used up too, although
    // it has no next room to unlock and asks for no overview.
    completedPending_ = false;
    if (room_ >= VillaState::kLastRoom) return;
    // Set before the post, so the flag is already true when a receiver of the notification looks
    // at it.
    VillaProgressItem::bShowVillaGift = true;
    engine::NotificationCenter::instance().post(notify::kShowVilla);
}

// Keeps the button hidden for the delay, then stretches it past its size with a slight tilt and
// settles it in 0.2 + 0.14 + 0.17 = 0.51 s. It ends upright at 1.428 for furniture or at 1 for
// small parts, whatever scale it had before. The button must not be null.
void LayerVillaRoom::popInButton(engine::Node* button, float delay, bool large) {
    const float base = large ? kFurnitureScale : 1.0f;
    button->setScale(large ? 0.743f : 0.52f);
    button->setVisible(false);
    button->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::ScaleTo::create(0.2, large ? 1.627f : 1.14f, large ? 2.056f : 1.44f),
                              engine::RotateTo::create(0.2, 3)),
        engine::Spawn::create(engine::ScaleTo::create(0.14, large ? 1.514f : 1.06f, large ? 1.685f : 1.18f),
                              engine::RotateTo::create(0.14, 1.67f)),
        engine::Spawn::create(engine::ScaleTo::create(0.17, base), engine::RotateTo::create(0.17, 0))));
}

// Nodes that are not widgets are ignored. The widget is disabled for the 0.5 s of the movement and
// enabled by the last step, because a jiggle begun halfway would take a squashed scale for the
// resting one. The captured reference keeps the widget alive until then.
void LayerVillaRoom::jiggleButton(engine::Node* button) {
    auto* widget = dynamic_cast<engine::Widget*>(button);
    if (!widget) return;
    widget->setEnabled(false);
    engine::RefPtr<engine::Widget> keep(widget);
    // Furniture stands at 1.428 and squashes to (1.55, 1.35); smaller companions in proportion,
    // coming back to their own scale.
    const float base = widget->getScaleX();
    // A companion at scale 1 gets k = 0.7 and squashes to about (1.09, 0.95).
    const float k = base / kFurnitureScale;
    widget->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.15, engine::Vec2(0, 15)), engine::MoveBy::create(0.15, engine::Vec2(0, -15)),
        engine::ScaleTo::create(0.1, 1.55f * k, 1.35f * k), engine::ScaleTo::create(0.1, base),
        engine::CallFunc::create([keep] { keep->setEnabled(true); })));
}

// Every type other than Began restores white, so a cancelled touch clears the tint as an ended one
// does.
void LayerVillaRoom::tintPressed(engine::TouchEventType type, engine::Node* node) {
    if (node) node->setColor(type == engine::TouchEventType::Began ? kPressed : kReleased);
}

// The list may hold null for a piece or companion the room lacks; tintPressed skips those.
std::vector<engine::Node*> LayerVillaRoom::tintedBy(int tag) const {
    std::vector<engine::Node*> nodes;
    const VillaTouchFeedback f = villaTouchFeedback(room_, tag);
    if (f.tintsPiece) nodes.push_back(piece(tag));
    if (f.companionEntry && f.tintsCompanion) nodes.push_back(companion(f.companionEntry));
    return nodes;
}

void LayerVillaRoom::onPieceTouch(int tag, engine::TouchEventType type) {
    // With 24 pieces the last test excludes tags 25 to 27. The tags that pass are used directly as
    // piece indexes.
    if (tag == 1 || tag == kTagPet || tag == kTagRoom || (tag >= pieceCount_ + 1 && tag <= pieceCount_ + 3)) return;
    // Moves must stop here: tintPressed would take one for a release and clear the tint while the
    // finger is still down.
    if (type == engine::TouchEventType::Moved) return;
    if (type == engine::TouchEventType::Began) {
        jiggleButton(piece(tag));
        const VillaTouchFeedback f = villaTouchFeedback(room_, tag);
        if (f.companionEntry) jiggleButton(companion(f.companionEntry));
    }
    for (engine::Node* node : tintedBy(tag)) tintPressed(type, node);
}

// The pet is asked first, and exactly one of the two flags is set, so a touch moves either the pet
// or the room view until it ends.
void LayerVillaRoom::handleTouchBegan(const engine::Vec2& location) {
    petDragging_ = pet_ && pet_->touchBegan(location);
    dragging_ = !petDragging_;
}

void LayerVillaRoom::handleTouchMoved(const engine::Vec2& location, engine::Touch* touch) {
    if (!touch) return;
    (void)location;
    // If the pet declines the move the view still stays put, because dragging_ is false for a
    // touch that began on the pet.
    if (petDragging_ && pet_ && pet_->touchMoved(touch->getDelta())) return;
    if (!dragging_ || !content_) return;
    // The new position goes through clampView before it is applied, so the content is never placed
    // beyond the room's view limits, even for one frame.
    content_->setPosition(
        clampView(room_, content_->getPosition() + touch->getDelta(), content_->getAnchorPoint(), isTallScreen()));
}

void LayerVillaRoom::handleTouchEnded(const engine::Vec2& location) {
    (void)location;
    if (petDragging_ && pet_) pet_->touchEnded();
    // Both flags are cleared even when there is no pet, so a move without a new touch start
    // changes nothing.
    petDragging_ = false;
    dragging_ = false;
}

}  // namespace game
