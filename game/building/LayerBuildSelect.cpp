/*
 * Offers the current area's items for stars and carries one purchase through to the end. init
 * binds the layout and refreshView pairs offers with rows; a tap's tag then leads to buy, which
 * settles the purchase with BuildProgress before flyStars animates it. The last star calls
 * finishPurchase, which closes the popup and hands the item to LayerBuildArea. bought_ ties these
 * steps together: once set, it blocks further taps and lengthens the closing wait.
 */
#include "game/building/LayerBuildSelect.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/core/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/board/LayerBoardPlay.h"
#include "game/building/BuildPictures.h"
#include "game/building/BuildProgress.h"
#include "game/building/BuildTexts.h"
#include "game/building/LayerBuildArea.h"
#include "game/building/LayerBuildNotEnough.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Each offered picture fits a square this large.
constexpr float kPictureBox = 124.0f;
// A star shrinks from this scale to kLandedStarScale on its way to the button.
constexpr float kStarScale = 0.5f;
constexpr float kLandedStarScale = 0.37f;
// Where the stars leave from: the star counter, at the top right.
const engine::Vec2 kStarOrigin{550, 1236};
// The trail outlives its star by this much: 0.7 s of flight and 0.5 s more make 1.2 s.
constexpr float kTrailFadeSeconds = 0.5f;
constexpr float kArrivalSparkleScale = 0.8f;

}  // namespace

bool LayerBuildSelect::init() {
    if (!Layer::init()) return false;
    // Read once and kept, so the prices, pictures and purchase all refer to the same area while
    // the popup is open.
    area_ = BuildProgress::currentArea();
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    close_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, localizedString(buildtext::kRoom) + std::to_string(area_ + 1));
    engine::Node* progress = childByEntry(content_, kProgressEntry);
    if (auto* bar = childByEntryAs<engine::LoadingBar>(progress, kBarEntry))
        bar->setPercent(static_cast<float>(BuildProgress::builtPercent(area_)));
    if (auto* text = childByEntryAs<engine::Text>(progress, kProgressTextEntry))
        text->setString(BuildProgress::progressText(area_));
    for (int k = 0; k < BuildProgress::kOfferRows; ++k) {
        // A row missing from the layout stays null here, and refreshView skips it.
        rows_[k] = content_ ? content_->getChildByName(layoutName(kRowEntry) + std::to_string(k)) : nullptr;
        if (engine::Text* label = textChild(rows_[k]))
            setLocalizedText(label, localizedString(buildtext::kItem) + " " + std::to_string(k + 1));
        // Rows 0, 1 and 2 get tags 1, 2 and 3, leaving 0 to the close button; onButtonTouch
        // subtracts kFirstBuyTag to get the row back.
        bindButton(childByEntry(rows_[k], kBuyEntry), kFirstBuyTag + k);
    }
    // Has to follow the loop above, because it fills only rows that are already bound.
    refreshView();
    return true;
}

int LayerBuildSelect::rowItem(int k) const {
    // There may be fewer offers than rows. With two offers, row 2 gives -1, which refreshView
    // takes as "hide" and buy as "ignore".
    return k >= 0 && k < static_cast<int>(offered_.size()) ? offered_[static_cast<size_t>(k)] : -1;
}

engine::Node* LayerBuildSelect::row(int k) const {
    return k >= 0 && k < BuildProgress::kOfferRows ? rows_[k] : nullptr;
}

void LayerBuildSelect::refreshView() {
    // buy looks items up in this same list, so a tap buys what the row was showing even if
    // BuildProgress would offer something else by then.
    offered_ = BuildProgress::offeredItems(area_);
    for (int k = 0; k < BuildProgress::kOfferRows; ++k) {
        engine::Node* r = rows_[k];
        if (!r) continue;
        const int item = rowItem(k);
        // Set in both directions, so a row hidden by an earlier refresh comes back when it has an
        // item again.
        r->setVisible(item >= 0);
        if (item < 0) continue;
        // The price depends on the area alone, so the visible rows all show the same number.
        if (engine::Text* price = textChild(childByEntry(r, kBuyEntry)))
            price->setString(std::to_string(BuildProgress::itemPrice(area_)));
        if (engine::Node* holder = childByEntry(r, kPictureEntry)) {
            // Without this a second refresh would stack the new picture on the old one.
            holder->removeAllChildren();
            if (engine::Sprite* picture = engine::Sprite::create(BuildPictures::itemPictureName(area_, item, 0))) {
                // The smaller ratio keeps the proportions and fits both sides: 248 by 124 gives
                // min(0.5, 1) = 0.5, so 124 by 62. Smaller pictures are enlarged the same way. A
                // picture with an empty side keeps its own scale, which avoids dividing by zero.
                const engine::Size size = picture->getContentSize();
                if (size.width > 0 && size.height > 0)
                    picture->setScale(std::min(kPictureBox / size.width, kPictureBox / size.height));
                holder->addChild(picture);
            }
        }
    }
}

void LayerBuildSelect::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // Once a purchase is flying in, nothing more is bought or closed by hand.
    if (!takeRelease(sender, type) || bought_ >= 0) return;
    playSoundEffect(kClickSound);
    const int tag = tagOf(sender);
    if (tag == kCloseTag)
        close();
    else if (tag >= kFirstBuyTag && tag < kFirstBuyTag + BuildProgress::kOfferRows)
        buy(tag - kFirstBuyTag);
}

void LayerBuildSelect::buy(int k) {
    const int item = rowItem(k);
    if (item < 0) return;
    const BuildPurchase result = BuildProgress::buy(area_, item);
    if (result == BuildPurchase::notEnoughStars) {
        // Taken before closing, because the callback needs the parent after this popup has given
        // way. The name check there keeps a second notice from being stacked on the first.
        engine::Node* parent = getParent();
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [parent] {
            if (parent && !parent->getChildByName(LayerBuildNotEnough::kNodeName)) {
                if (LayerBuildNotEnough* notice = LayerBuildNotEnough::create())
                    parent->addChild(notice, 10, LayerBuildNotEnough::kNodeName);
            }
        });
        return;
    }
    // Any other refusal leaves the popup open and bought_ at -1, so the player can tap again.
    if (result != BuildPurchase::bought) return;
    // Set before the flight starts: from here onButtonTouch ignores taps and closeSeconds returns
    // kLeaveSeconds.
    bought_ = item;
    auto* button = dynamic_cast<engine::Widget*>(childByEntry(rows_[k], kBuyEntry));
    if (button) button->setEnabled(false);
    if (close_) close_->setEnabled(false);
    // The area behind is redrawn at once, since the purchase already counts; selecting the item
    // waits until the popup has gone.
    if (LayerBuildArea::instance) LayerBuildArea::instance->refreshView();
    flyStars(BuildProgress::itemPrice(area_), button);
}

engine::Vec2 LayerBuildSelect::starOrigin() {
    return isTallScreen() ? kStarOrigin + engine::Vec2(0, LayerBuildArea::kTallScreenRise) : kStarOrigin;
}

void LayerBuildSelect::flyStars(int count, engine::Widget* button) {
    const engine::Vec2 from = starOrigin();
    // The stars are children of the popup, so the button's centre goes through world space into
    // the popup's own. Without a button they fly to a fixed point.
    const engine::Vec2 to = button ? convertToNodeSpace(button->convertToWorldSpace(
                                         {button->getContentSize().width / 2, button->getContentSize().height / 2}))
                                   : engine::Vec2(360, 640);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarPicture);
        if (!star) continue;
        star->setScale(kStarScale);
        star->setPosition(from);
        // Hidden until its turn, or the waiting stars would lie piled up at the counter.
        star->setVisible(false);
        addChild(star, 2);
        // Each star swings out to the right of its way by a little more or less than the others.
        const float side = 0.3f + static_cast<float>(std::rand() % 9) * 0.01f;
        const engine::BezierConfig path{curveControlPoint(from, to, side, 0.2f),
                                        curveControlPoint(from, to, side, 0.8f), to};
        const bool last = i == count - 1;
        // Star i sets off after i times 0.2 s and flies for 0.7 s, so the third of three lands at
        // 0.4 + 0.7 = 1.1 s.
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create(kStarPause * static_cast<float>(i)), engine::Show::create(),
            engine::CallFunc::create([this, from, path] {
                playSoundEffect("kvx_jus_different");
                // The trail follows the star's own path and fades out a little after it lands.
                LayerBoardPlay::playTrailEffect(
                    this, from,
                    engine::Sequence::create(engine::BezierTo::create(kStarFlightSeconds, path),
                                             engine::DelayTime::create(kTrailFadeSeconds),
                                             engine::RemoveSelf::create()));
            }),
            engine::Spawn::create(engine::BezierTo::create(kStarFlightSeconds, path),
                                  engine::RotateBy::create(kStarFlightSeconds, 720.0f),
                                  engine::ScaleTo::create(kStarFlightSeconds, kLandedStarScale)),
            engine::CallFunc::create([this, button, to, last] {
                playSoundEffect("kvx_cap_stack");
                spawnParticleEffect(this, kArrivalSparkle, to, {0.5f, 0.5f}, kArrivalSparkleScale);
                // The pulse takes 0.1 s up and 0.1 s down, which equals kStarPause, so it is over
                // about when the next star lands.
                if (button)
                    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1f),
                                                               engine::ScaleTo::create(0.1, 1.0f)));
                if (last) finishPurchase();
            }),
            engine::RemoveSelf::create()));
    }
    // With no stars to fly no landing callback would run, and the popup would stay locked by
    // bought_.
    if (count <= 0) finishPurchase();
}

void LayerBuildSelect::finishPurchase() {
    const int item = bought_;
    // Closing is scheduled with no extra delay rather than called straight from the star's landing
    // callback; the visible wait comes from closeSeconds.
    runAfterDelay(
        this,
        [this, item] {
            // The callback holds only the item number, so it doesn't depend on the popup, and it
            // checks the area again because that may have gone meanwhile.
            close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [item] {
                if (LayerBuildArea::instance) LayerBuildArea::instance->selectPurchasedItem(item);
            });
        },
        0.0f);
}

}  // namespace game
