/*
 * Runs the event's main screen: it binds the layout's nodes, draws the stored record onto them and
 * turns taps into throws and popups. A throw is stored first, then played as a roll; settle opens
 * the matching popup, whose claim lets the new piece fly in and a milestone be shown. Until then
 * pendingPiece_ hides the piece that the record already holds. Two notices switch between the 3-D
 * die and a flat picture of it, because the model draws above popups. Popups are added to this
 * layer's parent.
 */
#include "game/events/jigsaw/LayerJigsawEvent.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/core/Sprite.h"
#include "engine/core/Sprite3D.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawDieNotices.h"
#include "game/events/jigsaw/LayerJigsawConvert.h"
#include "game/events/jigsaw/LayerJigsawHelp.h"
#include "game/events/jigsaw/LayerJigsawReward.h"
#include "game/events/jigsaw/LayerJigsawShop.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

using Rules = JigsawRules;

constexpr const char* kThrowSound = "kvx_bro_pile";
constexpr const char* kPieceSound = "kvx_asy_mark";
constexpr const char* kModel = "frustrated/kvx_can_frustrated.c3b";
constexpr const char* kTexture = "frustrated/kvx_ato_coach.png";
constexpr float kTallShift = 80.0f;
constexpr float kTipIconScale = 0.6f;
constexpr float kTipGrowSeconds = 0.2f;
constexpr float kTipShownSeconds = 2.0f;
// The pieces each milestone chest stands for.
constexpr std::array<int, 3> kMilestonePieces{5, 11, Rules::kPieces};

// Accepts a null parent, so lookups can be chained through nodes the layout lacks and simply end
// in null.
engine::Node* childOf(engine::Node* parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

template <class T>
T* childAs(engine::Node* parent, const std::string& name) {
    // Null both for a missing child and for one of another type; setText and setPercent accept
    // that null.
    return dynamic_cast<T*>(childOf(parent, name));
}

void setText(engine::Text* label, const std::string& value) {
    if (label) label->setString(value);
}

void setPercent(engine::LoadingBar* bar, float percent) {
    if (bar) bar->setPercent(percent);
}

// Tries the picture as a sprite frame first and falls back to loading it as a texture. The die
// must not be null.
void showFace(engine::Sprite* die, int face) {
    const char* picture = Rules::face(face).flatPicture;
    if (!die->setSpriteFrame(picture)) die->setTexture(picture);
}

// A milestone's tip: its rewards side by side, each with its amount.
void fillTip(engine::Node* tip, const Rules::Rewards& rewards) {
    if (!tip || rewards.empty()) return;
    const engine::Size size = tip->getContentSize();
    // Each reward gets an equal share of the width and sits in its middle: a tip 300 wide with
    // three rewards places them at 50, 150 and 250. An icon that cannot be made leaves its share
    // empty.
    const float step = size.width / static_cast<float>(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        engine::Node* icon = ItemInventory::createItemIcon(rewards[i].first, rewards[i].second, 0, false);
        if (!icon) continue;
        icon->setScale(kTipIconScale);
        icon->setPosition(step * (static_cast<float>(i) + 0.5f), size.height / 2);
        tip->addChild(icon);
    }
}

// Grows the tip, shows it a while and folds it away; a tap while it shows starts it again.
void showTip(engine::Node* tip) {
    if (!tip) return;
    // Without this, the fold-away of an earlier tap would still run and shrink the tip that has
    // just been reopened.
    tip->stopAllActions();
    tip->setScale(0);
    tip->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipGrowSeconds, 1.0f), engine::DelayTime::create(kTipShownSeconds),
                                            engine::ScaleTo::create(kTipGrowSeconds, 0.0f)));
}

void post(const char* name) { engine::NotificationCenter::instance().post(name); }

engine::Vec3 restingTurn(int face) { return Rules::face(face).rotation; }

}  // namespace

// The observers capture a bare this, so they must be gone before the layer is.
LayerJigsawEvent::~LayerJigsawEvent() { engine::NotificationCenter::instance().removeAllObservers(this); }

bool LayerJigsawEvent::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kOpenSound);
    // Done before refreshView, so the labels and the throw button start from the exchanged dice.
    Rules::exchangeTickets();
    // Forgets the previous visit's throw, so the flat die keeps showing the last stored face until
    // a new throw is made.
    Rules::setRewardIndex(Rules::kNoFace);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    // Must come first: createModelDie needs the holder found here, and the refreshes write to the
    // labels found here.
    bindNodes();
    createModelDie();
    if (isTallScreen()) fitTallScreen();
    refreshView();
    // Fills the label at once, as the timer below first fires after a second.
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "jigsaw_countdown");
    // Other layers learn that the model die is back; this one listens from now on.
    post(kShowModelDie);
    engine::NotificationCenter& notices = engine::NotificationCenter::instance();
    notices.addObserver(this, kShowModelDie, [this] { showModelDie(); });
    notices.addObserver(this, kShowFlatDie, [this] { showFlatDie(); });
    // The guide's second step points at the throw button once the layer has opened.
    scheduleOnce(
        [this](float) {
            // Checked when the delay ends, not when it is set, since the guide or the last die may
            // be gone by then.
            if (LayerTutorialGuide::instance && throwButton_ && Rules::diceCount() > 0)
                LayerTutorialGuide::instance->tryJigsawGuideStep2(throwButton_);
        },
        kGuideDelay, "jigsaw_guide");
    return true;
}

void LayerJigsawEvent::bindNodes() {
    engine::Node* top = childOf(content_, "top_bar");
    setLocalizedText(childAs<engine::Text>(top, "title"), localizedString(kTitleRow));
    countdown_ = childAs<engine::Text>(childOf(top, "clock"), "countdown");
    bindButton(childByEntry(top, kCloseButtonEntry), kCloseTag);
    bindButton(childOf(top, "btn_help"), kHelpTag);

    engine::Node* picture = childOf(content_, "picture");
    // The nodes are named piece_0 to piece_15, and the number is the piece's index in the record.
    // A missing node stays null and is skipped later.
    for (int p = 0; p < Rules::kPieces; ++p) pieces_[static_cast<size_t>(p)] = childOf(picture, "piece_" + std::to_string(p));
    engine::Node* progress = childOf(content_, "progress");
    piecesBar_ = childAs<engine::LoadingBar>(progress, "pieces_bar");
    piecesLabel_ = childAs<engine::Text>(progress, "pieces_count");
    for (size_t k = 0; k < milestonesDone_.size(); ++k) {
        engine::Node* milestone = childOf(progress, "milestone_" + std::to_string(k));
        milestonesDone_[k] = childOf(milestone, "done");
        // The tags run on from kFirstMilestoneTag in chest order, and onButtonTouch subtracts it
        // again to find the tip. Another chest would need another case there.
        bindButton(childOf(milestone, "chest"), kFirstMilestoneTag + static_cast<int>(k));
        milestoneTips_[k] = childOf(milestone, "tip");
        fillTip(milestoneTips_[k], Rules::milestoneReward(kMilestonePieces[k]));
    }

    dieArea_ = childOf(content_, "die_area");
    holder_ = childOf(dieArea_, "die_holder");
    flatDie_ = childAs<engine::Sprite>(dieArea_, "flat_die");
    if (flatDie_) {
        // The model is the die on show at first; the flat one waits with the same face until a
        // popup opens.
        flatDie_->setVisible(false);
        showFace(flatDie_, Rules::lastFace());
    }

    engine::Node* diceBox = childOf(content_, "dice_box");
    diceLabel_ = childAs<engine::Text>(childOf(diceBox, "dice_plate"), "dice");
    throwButton_ = bindButton(childOf(diceBox, "btn_throw"), kThrowTag);
    bindButton(childOf(diceBox, "btn_shop"), kShopTag);
    setLocalizedText(textChild(throwButton_), localizedString(kThrowRow));

    engine::Node* tickets = childOf(childOf(content_, "bottom_bar"), "tickets_panel");
    setLocalizedText(childAs<engine::Text>(tickets, "note"), kNoteRow, kNoteLines);
    ticketsBar_ = childAs<engine::LoadingBar>(tickets, "tickets_bar");
    ticketsLabel_ = childAs<engine::Text>(tickets, "tickets");
    engine::Widget* play = bindButton(childOf(tickets, "btn_play"), kPlayTag);
    setLocalizedText(textChild(play), localizedString(kPlayRow));
}

void LayerJigsawEvent::createModelDie() {
    if (!holder_) return;
    // The model rests on the last thrown face, as the player left it.
    modelDie_ = engine::Sprite3D::create(kModel, kTexture);
    if (!modelDie_) return;
    modelDie_->setScale(kDieScale);
    // The same rotation that settle ends on, so reopening the layer shows the die just as a
    // finished throw leaves it.
    modelDie_->setRotation3D(restingTurn(Rules::lastFace()));
    // Over the 2-D popups too: that is why a popup gets the flat die instead.
    modelDie_->setGlobalZOrder(1);
    holder_->addChild(modelDie_, 0);
    // The tilt sits on the holder, which leaves the die's own rotation free to be exactly the
    // face's entry in the table.
    holder_->setRotation3D(engine::Vec3(kHolderTiltX, kHolderTiltY, kHolderTiltZ));
}

void LayerJigsawEvent::fitTallScreen() {
    // The panel grows to the tall screen's height: the top bar goes up, the bottom bar down.
    if (!content_) return;
    const engine::Size size = content_->getContentSize();
    // The panel becomes 160 taller and moves down by 80. For a panel placed by its bottom edge,
    // the top bar, raised 160 inside it, ends 80 higher on screen, the picture and progress,
    // raised 80, stay where they were, and the parts not moved here end 80 lower.
    content_->setContentSize(engine::Size(size.width, size.height + 2 * kTallShift));
    content_->setPositionY(content_->getPositionY() - kTallShift);
    if (engine::Node* top = childOf(content_, "top_bar")) top->setPositionY(top->getPositionY() + 2 * kTallShift);
    for (const char* name : {"picture", "progress"})
        if (engine::Node* node = childOf(content_, name)) node->setPositionY(node->getPositionY() + kTallShift);
}

void LayerJigsawEvent::refreshView() {
    int shownPieces = 0;
    for (int p = 0; p < Rules::kPieces; ++p) {
        // The record has the thrown piece from the tap on, so it is held back here until
        // flyPieceIn. With 7 pieces stored and one pending, the label reads 6/16 and the bar 37.5
        // percent.
        const bool shown = Rules::hasPiece(p) && p != pendingPiece_;
        shownPieces += shown ? 1 : 0;
        if (engine::Node* node = pieces_[static_cast<size_t>(p)]) node->setVisible(shown);
    }
    setPercent(piecesBar_, 100.0f * static_cast<float>(shownPieces) / Rules::kPieces);
    setText(piecesLabel_, std::to_string(shownPieces) + "/" + std::to_string(Rules::kPieces));
    // Uses the shown count, so a chest is not marked done before its piece has appeared.
    for (size_t k = 0; k < milestonesDone_.size(); ++k)
        if (engine::Node* done = milestonesDone_[k]) done->setVisible(shownPieces >= kMilestonePieces[k]);
    const int dice = Rules::diceCount();
    setText(diceLabel_, std::to_string(dice));
    // Disabled during a roll and without dice; settle calls this again after clearing rolling_,
    // which turns the button back on.
    if (throwButton_) throwButton_->setEnabled(!rolling_ && dice > 0);
    // Shows the progress towards the next exchange: 27 tickets would read 7/10, a bar of 70
    // percent.
    const int tickets = Rules::ticketCount() % Rules::kTicketsPerExchange;
    setPercent(ticketsBar_, 100.0f * static_cast<float>(tickets) / Rules::kTicketsPerExchange);
    setText(ticketsLabel_, std::to_string(tickets) + "/" + std::to_string(Rules::kTicketsPerExchange));
}

void LayerJigsawEvent::refreshCountdown() { setText(countdown_, formatTimeLeft(std::max(0, Rules::remainingSeconds()))); }

void LayerJigsawEvent::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    // The throw button is left out because throwDie plays its own sound, and does so just when a
    // throw was really made.
    if (tag != kThrowTag) playSoundEffect(kClickSound);
    switch (tag) {
        case kCloseTag:
            // Closed mid-roll the throw is stored already; the lobby shows its next popup.
            stopAllActions();
            // The wobble that ends in settle runs on the die area, or on the layer without one.
            // Both are stopped so that no reward popup opens over a closing layer.
            if (dieArea_) dieArea_->stopAllActions();
            close(kCloseSound, kCloseFirst, kCloseLast, [] { post(notify::kCheckShowLayer); });
            return;
        case kThrowTag: throwDie(); return;
        case kHelpTag:
            if (auto* help = LayerJigsawHelp::create()) openPopup(help, LayerJigsawHelp::kNodeName);
            return;
        case kShopTag:
            if (auto* shop = LayerJigsawShop::create()) openPopup(shop, layoutName(LayerJigsawShop::kNodeNameEntry));
            return;
        case kFirstMilestoneTag:
        case kFirstMilestoneTag + 1:
        case kFirstMilestoneTag + 2:
            showTip(milestoneTips_[static_cast<size_t>(tag - kFirstMilestoneTag)]);
            return;
        case kPlayTag:
            // The model must be hidden first, or it would be drawn over the level start panel.
            post(kShowFlatDie);
            requestLobbyPanel(ELayers::levelStart);
            return;
        default: return;
    }
}

void LayerJigsawEvent::openPopup(engine::Node* popup, const std::string& name) {
    engine::Node* host = getParent();
    // A second tap while the same popup is open ends here, before the notice, so a refused popup
    // does not hide the model.
    if (!host || host->getChildByName(name)) return;
    post(kShowFlatDie);
    host->addChild(popup, 0, name);
}

void LayerJigsawEvent::throwDie() {
    // Checked before the rules are called, since a throw there spends a die at once.
    if (rolling_ || isClosing()) return;
    // Everything is stored when this returns; the rest of the method only plays it.
    Rules::Throw thrown = Rules::throwDie(&RandomPool::next);
    if (!thrown.thrown()) return;
    playSoundEffect(kThrowSound);
    shown_ = thrown;
    rolling_ = true;
    // Set before refreshView, or the new piece would be visible before the die has landed. It is
    // kNoPiece for a throw without a piece.
    pendingPiece_ = thrown.piece;
    refreshView();
    if (modelDie_) {
        // Uses the landed face, not the shown one: on a full picture the die still comes to rest
        // on the piece face, and the popup tells of the coins.
        const engine::Vec3 rest = restingTurn(thrown.face);
        modelDie_->stopAllActions();
        modelDie_->runAction(engine::EaseSineOut::create(
            engine::RotateTo::create(kRollSeconds, engine::Vec3(kSpinX + rest.x, kSpinYZ + rest.y, kSpinYZ + rest.z))));
    }
    if (holder_) {
        // Two hops in a row, with the same end point, so the holder comes down twice in the same
        // place.
        holder_->runAction(engine::Sequence::create(engine::JumpTo::create(kHighHopSeconds, engine::Vec2(), kHighHop, 1),
                                                    engine::JumpTo::create(kLowHopSeconds, engine::Vec2(), kLowHop, 1)));
    }
    // Waits out the roll, rocks the die area by -10, +20 and -10 degrees, which adds up to no
    // turn, and then settles. That is 27/60, or 0.45 seconds, after the roll.
    auto wobble = engine::Sequence::create(
        engine::DelayTime::create(kRollSeconds), engine::RotateBy::create(8.0 / 60, engine::Vec3(0, -10, 0)),
        engine::RotateBy::create(11.0 / 60, engine::Vec3(0, 20, 0)), engine::RotateBy::create(8.0 / 60, engine::Vec3(0, -10, 0)),
        engine::CallFunc::create([this] { settle(); }));
    if (dieArea_) {
        dieArea_->runAction(wobble);
    } else {
        // Without a die area the layer runs the sequence itself, since settle must still come: it
        // clears rolling_, and until then no further throw is accepted.
        runAction(wobble);
    }
}

void LayerJigsawEvent::settle() {
    rolling_ = false;
    // Drops the extra spin that the roll added, so the next roll starts from the plain resting
    // rotation and has the full spin to turn through.
    if (modelDie_) modelDie_->setRotation3D(restingTurn(shown_.face));
    refreshView();
    // A convert throw carries no piece, so nothing is pending and no piece has to fly in after the
    // popup.
    if (shown_.outcome == Rules::ThrowOutcome::convert) {
        if (auto* popup = LayerJigsawConvert::create(shown_.amount)) openPopup(popup, LayerJigsawConvert::kNodeName);
        return;
    }
    // The popup outlives nothing it calls: it holds the layer until its claim has run.
    const engine::RefPtr<LayerJigsawEvent> self(this);
    auto* popup = LayerJigsawReward::create(shown_, [self] { self->flyPieceIn(); });
    if (popup) {
        openPopup(popup, LayerJigsawReward::kNodeName);
    } else {
        // If the popup cannot be made, the piece must still be released here, or it would stay
        // hidden although it is stored.
        flyPieceIn();
    }
}

void LayerJigsawEvent::flyPieceIn() {
    const int p = pendingPiece_;
    // Cleared before anything else, so a second call finds no piece and does nothing but refresh.
    pendingPiece_ = Rules::kNoPiece;
    if (p == Rules::kNoPiece) return refreshView();
    engine::Node* node = pieces_[static_cast<size_t>(p)];
    if (!node) return refreshView();
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(0);
    node->setRotation(10);
    // Growing and tilting run together: the piece swells from nothing to slightly over its size
    // while it swings from 10 degrees to -10 and back to level.
    node->runAction(engine::Spawn::create(
        engine::ScaleTo::create(kPieceGrowSeconds, 1.05f),
        engine::Sequence::create(engine::DelayTime::create(kPieceTiltDelay), engine::RotateTo::create(0.2, -10.0f),
                                 engine::RotateTo::create(0.1, 0.0f))));
    // Runs on the layer, so the close button's stopAllActions cancels it too. It takes the piece
    // from 1.05 back to its true size and then looks for a milestone, so that popup comes after
    // the piece has landed.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPieceGrowSeconds), engine::CallFunc::create([this, node] {
                                           node->setScale(1);
                                           playSoundEffect(kPieceSound);
                                           refreshView();
                                           showMilestone();
                                       })));
    // With nothing pending any more, the count and the bar take in the piece as it starts to grow.
    refreshView();
}

void LayerJigsawEvent::showMilestone() {
    // The throw paid the milestone already; the popup only shows it flying in.
    engine::Node* host = getParent();
    const Rules::Rewards rewards = shown_.milestone;
    // Cleared once copied, so the same milestone cannot be shown twice.
    shown_.milestone.clear();
    if (!host || rewards.empty()) return;
    LayerRewardPopup* shown = nullptr;
    // The five-piece milestone has two rewards and takes the first popup; those for 11 and 16
    // pieces have three and fly in.
    if (rewards.size() <= 2) {
        if (auto* popup = LayerRewardReceived::create()) {
            for (const auto& [item, amount] : rewards) popup->addItem(item, amount);
            shown = popup;
        }
    } else if (auto* popup = LayerRewardFlyIn::create()) {
        const engine::Vec2 counter(LayerRewardFlyIn::kCoinWidgetTarget, LayerRewardFlyIn::kCoinWidgetTarget);
        for (const auto& [item, amount] : rewards) popup->addItem(item, amount, counter);
        shown = popup;
    }
    if (!shown) return;
    // The reward popups go by themselves without a word, so the model comes back on time.
    post(kShowFlatDie);
    host->addChild(shown, 0);
    // Timed on the layer instead of waiting for a notice. Closing the layer with its button stops
    // the timer as well.
    runAction(engine::Sequence::create(engine::DelayTime::create(kMilestoneShownSeconds),
                                       engine::CallFunc::create([this] { showModelDie(); })));
}

void LayerJigsawEvent::showFlatDie() {
    if (modelDie_) modelDie_->setVisible(false);
    if (!flatDie_) return;
    flatDie_->setVisible(true);
    const int face = Rules::rewardIndex();
    // Shows the face that paid: after a piece face on a full picture this is the coins face.
    // Before the first throw there is none, and the picture stays as it was.
    if (face != Rules::kNoFace) showFace(flatDie_, face);
}

void LayerJigsawEvent::showModelDie() {
    // Back from the first reward the guide's last step points at the throw button again.
    if (LayerTutorialGuide::instance && throwButton_ && Rules::diceCount() > 0)
        LayerTutorialGuide::instance->tryJigsawGuideStep3(throwButton_);
    if (modelDie_) modelDie_->setVisible(true);
    if (flatDie_) {
        flatDie_->setVisible(false);
        // Puts the landed face back on the hidden flat die, replacing a coins face that a
        // converted throw may have left there.
        showFace(flatDie_, Rules::lastFace());
    }
}

}  // namespace game
