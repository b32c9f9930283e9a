/*
 * Implements the state and rules that bubble kinds share: attaching the look, keeping the creature
 * skeletons over a moving bubble, answering the board's questions about color and blocking, and
 * choosing the pop effect. The queries read the public fields directly, so they follow a changed
 * field at once, whereas the look changes only through a refresh or one of the animated state
 * changes. In the rope, cover, vine and dim fields the value 2 is the state that hides the color
 * or changes what the cell allows.
 */
#include "game/bubbles/Bubble.h"

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/ColorBubble.h"

namespace game {

engine::Node* Bubble::nodeTopRoot = nullptr;
engine::Node* Bubble::nodeBottomRoot = nullptr;
// These are references, not copies: setting topLayerNode sets nodeTopRoot, and clearing either
// clears both.
engine::Node*& Bubble::topLayerNode = Bubble::nodeTopRoot;
engine::Node*& Bubble::bottomLayerNode = Bubble::nodeBottomRoot;

namespace {

bool isOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace

// A skeleton that is a child of this bubble is skipped, since it goes with the bubble's other
// children.
Bubble::~Bubble() {
    // The top-root skeletons live on a board layer; take them along. Held by reference, so a
    // layer torn down first leaves them parentless rather than dangling.
    for (auto* skeleton : {flySkeleton.get(), snowMonsterSkeleton.get(), octopusSkeleton.get()})
        if (skeleton && skeleton->getParent() && skeleton->getParent() != this) skeleton->removeFromParent();
}

bool Bubble::init() {
    // The fields start from their initialisers; a bubble is initialised once, when made.
    if (!engine::Node::init()) return false;
    // Asked here and not in a constructor, where a derived kind's override would not be reached
    // yet.
    if (updatesEveryFrame()) followTopCreatures();
    return true;
}

void Bubble::followTopCreatures() {
    if (followsTopCreatures_) return;
    followsTopCreatures_ = true;
    scheduleUpdate();
}

// Replaces the look and every overlay under it, as overlays are children of the old root. Passing
// the current root again keeps it, and passing null leaves the bubble without a look. viewRoot is
// a plain pointer, so it is the child link that keeps the node alive.
void Bubble::setViewRoot(engine::Node* node) {
    if (viewRoot && viewRoot != node) viewRoot->removeFromParent();
    viewRoot = node;
    if (viewRoot && viewRoot->getParent() != this) addChild(viewRoot);
}

void Bubble::buildLook(int entry, int from, int to, bool loop) {
    setViewRoot(entry >= 0 ? looks::loadLayoutOrEmpty(entry) : engine::Node::create());
    // With a negative from, viewTimeline is left as it was.
    if (from >= 0) viewTimeline = looks::runTimeline(viewRoot, entry, from, to, loop);
}

// Keeps a skeleton over the look whichever parent it has. As a child it needs just the look's
// offset, because the bubble's own transform is applied on top. On the board layer that transform
// is missing and is worked out here: a bubble at (100, 200) with scale 0.5 and look offset (10, 0)
// puts the skeleton at (105, 200).
void Bubble::placeTopRootSkeleton(engine::SkeletonNode* skeleton) const {
    if (!skeleton) return;
    const engine::Vec2 lookOffset = viewRoot ? viewRoot->getPosition() : engine::Vec2();
    if (skeleton->getParent() == this) {
        skeleton->setPosition(lookOffset);
        return;
    }
    skeleton->setPosition(getPosition() + engine::Vec2(lookOffset.x * getScaleX(), lookOffset.y * getScaleY()));
}

void Bubble::update(float) {
    for (auto* skeleton : {flySkeleton.get(), snowMonsterSkeleton.get(), octopusSkeleton.get()})
        placeTopRootSkeleton(skeleton);
}

// ---- queries -----------------------------------------------------------------------------------

BubbleColors Bubble::colorOfOtherKind() const {
    BubbleColors result = BubbleColors::None;
    switch (type) {
    case BubbleKind::kFireBall: result = BubbleColors::FireBallColor; break;
    case BubbleKind::kRainbowBall: result = BubbleColors::RainbowColor; break;
    case BubbleKind::kMagicBall:
    case BubbleKind::kColorless:
    case BubbleKind::kWorm:
    case BubbleKind::kTwitchingColorless:
    case BubbleKind::kColorShifter:
    case BubbleKind::kChameleon:
    case BubbleKind::kMirrorBoss:
    case BubbleKind::kMirrorPart:
    case BubbleKind::kBlackHole: result = storedColor(); break;
    default: break;
    }
    // Applied after the switch, so a rope, cover or vine in state 2 hides the fixed colors of the
    // fire and rainbow balls too. Chains and helmets are not asked here; they hide only the color
    // kind's color, through showsStoredColor.
    if (ropeStage == 2 || coverState == 2 || vineCoverState == 2) return BubbleColors::None;
    return result;
}

bool Bubble::isTriggeredSpecial() const {
    return isOneOf(type, {BubbleKind::kBlast, BubbleKind::kFireBall, BubbleKind::kRainbowBall, BubbleKind::kWaterBall,
                          BubbleKind::kGreenBall, BubbleKind::kDirection, BubbleKind::kBottle, BubbleKind::kLineBlast,
                          BubbleKind::kVolcano, BubbleKind::kWideCover, BubbleKind::kFireworks, BubbleKind::kBee,
                          BubbleKind::kBroom});
}

// The narrower of the two block tests: dirt and the alien monster block only in isFullyBlocked.
bool Bubble::isTouchBlocked() const {
    return ropeStage == 2 || hasTop(BubbleTopKind::Ice) || hasTop(BubbleTopKind::BeeCell) ||
           hasTop(BubbleTopKind::BeeCells);
}

bool Bubble::isFullyBlocked() const {
    return ropeStage == 2 || hasTop(BubbleTopKind::Ice) || hasDirt || hasTop(BubbleTopKind::BeeCell) ||
           hasTop(BubbleTopKind::BeeCells) || hasTop(BubbleTopKind::AlienMonster);
}

// A bubble in dim state 2 can be landed on whatever its kind, but a rope in stage 2 rules out
// every cell.
bool Bubble::isLandingCell() const {
    return ropeStage != 2 &&
           (type == BubbleKind::kEmpty || type == BubbleKind::kLeaf || type == BubbleKind::kColorPad || dimState == 2);
}

// Differs from isLandingCell only in the leaf: a shot may land there, but the cell is not part of
// a path.
bool Bubble::isPathCell() const {
    return ropeStage != 2 && (type == BubbleKind::kEmpty || type == BubbleKind::kColorPad || dimState == 2);
}

bool Bubble::countsAsBubble() const {
    if (isOneOf(type, {BubbleKind::kPiece, BubbleKind::kWall, BubbleKind::kGear, BubbleKind::kColorLock,
                       BubbleKind::kColorPad, BubbleKind::kRingRotator, BubbleKind::kBoss, BubbleKind::kHidden,
                       BubbleKind::kSkull, BubbleKind::kVillain}))
        return false;
    const bool beeCell = hasTop(BubbleTopKind::BeeCell) || hasTop(BubbleTopKind::BeeCells);
    // A color bubble stops counting when it is dimmed or a chain hides its color. A closed helmet
    // or a rope hides the color as well, yet the bubble still counts.
    if (type == BubbleKind::kColor) return dimState != 2 && !colorHiddenByChain() && !beeCell;
    return !beeCell;
}

bool Bubble::matchesColor(BubbleColors c, bool strictShell, bool strictBlocked) const {
    // "No color" is never a color that matches.
    if (type == BubbleKind::kEmpty || c == BubbleColors::None) return false;
    const bool colorKind = type == BubbleKind::kColor;
    // A dimmed color bubble shows neither color; the second one is asked only when the main
    // one does not match, and only an uncovered color bubble shows one.
    if (colorKind && dimState == 2) return false;
    // Every bubble of the color kind is a ColorBubble, whose colors are final: read in line,
    // since a fill asks this of every cell next to its group.
    const auto* colored = colorKind ? static_cast<const ColorBubble*>(this) : nullptr;
    const BubbleColors shown =
        colored ? (showsStoredColor() ? colored->storedColor() : BubbleColors::None) : colorOfOtherKind();
    // For a bubble with main color Yellow and second color Blue, asking for Blue fails here and is
    // accepted by the second color below.
    if (c != shown) {
        if (!colored || ropeStage == 2 || coverState == 2 || vineCoverState == 2) return false;
        const BubbleColors second = colored->storedSecondColor();
        if (second == BubbleColors::None || c != second) return false;
    }
    // The shell is decided first, so a shelled bubble's answer depends on strictShell alone, even
    // when it also has ice or dirt.
    if (hasTop(BubbleTopKind::Shell)) return !strictShell;
    // A rope in stage 2 never gets this far, since it shows no color above. What strictBlocked
    // decides is ice, dirt, bee cells and the alien monster.
    if (isFullyBlocked()) return !strictBlocked;
    return true;
}

// The two sides are not treated alike: dimming, shell, ice and dirt are read from this bubble and
// not from the other. Swapping the two can therefore change the answer.
bool Bubble::matchesBubble(const Bubble* other, bool strictShell) const {
    if (type == BubbleKind::kEmpty || !other) return false;
    BubbleColors main = color();
    if (type == BubbleKind::kColor && dimState == 2) main = BubbleColors::None;
    BubbleColors second = BubbleColors::None;
    if (type == BubbleKind::kColor && !helmetClosed() && dimState != 2 && ropeStage != 2 && coverState != 2 &&
        vineCoverState != 2)
        second = storedSecondColor();

    const BubbleColors otherMain = other->color();
    BubbleColors otherSecond = BubbleColors::None;
    if (other->type == BubbleKind::kColor && !other->helmetClosed() && other->ropeStage != 2 &&
        other->coverState != 2 && other->vineCoverState != 2)
        otherSecond = other->storedSecondColor();

    // Two bubbles without a color have nothing in common.
    auto same = [](BubbleColors a, BubbleColors b) { return a != BubbleColors::None && a == b; };
    // Any shared color is enough: Yellow with second Blue matches Green with second Blue through
    // the last pair.
    const bool match = same(main, otherMain) || same(second, otherMain) || same(otherSecond, main) ||
                       same(otherSecond, second);
    if (!match) return false;
    if (hasTop(BubbleTopKind::Shell)) return !strictShell;
    if (hasTop(BubbleTopKind::Ice) || hasDirt) return false;
    return true;
}

bool Bubble::setTopKind(int kind, bool on) {
    // Checked before the cast, as a negative kind would turn into a huge index. Kinds from level
    // files may be out of range and are then ignored.
    if (kind < 0 || kind >= kBubbleTopKindCount) return false;
    topFlags[static_cast<size_t>(kind)] = on ? 1 : 0;
    return true;
}

// ---- state changes -------------------------------------------------------------------------------

void Bubble::rotateArrow() {
    // A negative angle means the bubble has no arrow.
    if (arrowAngle < 0) return;
    // The remainder of a negative number is negative in C++, hence the added 360. Angle 0 with
    // step -1 gives -60 and then 300; angle 300 with step 1 gives 0.
    arrowAngle = ((arrowAngle + arrowStep * 60) % 360 + 360) % 360;
    if (!viewRoot) lookNeeded();
    if (engine::Node* arrow = looks::childByEntry(viewRoot, 2888)) {
        // A turn still running would compete with the new one. The target is an absolute angle, so
        // a turn cut short still ends in the right place.
        arrow->stopAllActions();
        arrow->runAction(engine::EaseSineOut::create(engine::RotateTo::create(0.33, static_cast<float>(arrowAngle))));
    }
}

// Switches between 2, which hides the color, and 1, which shows it. Any other value means no cover
// to toggle and is left alone. The state changes even if no cover skeleton is found.
void Bubble::toggleOpenCover() {
    if (!viewRoot) lookNeeded();
    auto* cover = dynamic_cast<engine::SkeletonNode*>(looks::childByEntry(viewRoot, 2886));
    if (coverState == 2) {
        coverState = 1;
        looks::playThen(cover, "01", "idle02", true, 0.266667f);
    } else if (coverState == 1) {
        coverState = 2;
        looks::playThen(cover, "02", "idle01", true, 0.266667f);
    }
}

void Bubble::setVineCover(int state) {
    vineCoverState = state;
    // The refresh can create or remove overlays, so it has to run before the timeline is read.
    refreshView();
    if (!vineCoverTimeline) return;
    if (state == 1) vineCoverTimeline->gotoFrameAndPlay(0, 20, false);
    else if (state == 2) vineCoverTimeline->gotoFrameAndPlay(20, 40, false);
}

// Besides fading the sprite, this changes the rules: in state 2 the cell can be landed on and
// passed through, and a color bubble matches nothing. Values other than 1 and 2 leave opacity at
// -1, and nothing happens.
void Bubble::toggleDimmed() {
    int opacity = -1;
    if (dimState == 2) {
        dimState = 1;
        opacity = 255;
    } else if (dimState == 1) {
        dimState = 2;
        opacity = 100;
    }
    if (opacity < 0) return;
    if (engine::Node* sprite = colorSpriteNode()) sprite->runAction(engine::FadeTo::create(0.33, opacity));
}

// ---- pop effects -----------------------------------------------------------------------------------

std::string Bubble::popEffectLayoutPath(BubbleColors c) {
    switch (c) {
    case BubbleColors::Yellow: return "zoo/back_guid.csb";
    case BubbleColors::Green: return "zoo/back_gatekeeper.csb";
    case BubbleColors::Blue: return "zoo/back_draw.csb";
    case BubbleColors::Purple: return "zoo/back_infrastructure.csb";
    case BubbleColors::Pink: return "zoo/back_league.csb";
    case BubbleColors::Orange: return "zoo/back_canada.csb";
    case BubbleColors::Cyan: return "zoo/back_regular.csb";
    default: return "zoo/back_mechanical.csb";
    }
}

namespace {

// The layout of a bubble's pop: by kind for four kinds, else by its color; "" for none.
std::string popLayoutOf(const Bubble& bubble) {
    switch (bubble.type) {
    case BubbleKind::kStone: return layoutName(2932);
    case BubbleKind::kBlast: return layoutName(1590);
    case BubbleKind::kRainbowBall: return layoutName(2933);
    case BubbleKind::kWaterBall: return layoutName(2935);
    default: break;
    }
    BubbleColors c = bubble.color();
    // A closed cover makes color() answer None, so the stored color is read to let the bubble
    // still pop in its own color.
    if (bubble.coverState == 2) c = bubble.storedColor();
    const int n = toInt(c);
    return n >= 1 && n <= 8 ? Bubble::popEffectLayoutPath(c) : std::string();
}

}  // namespace

// Reads the bubble's state at the moment of the call. The matching timeline comes from
// createPopEffectTimeline, so both should be made before the kind, color or cover changes, or they
// may come from different layouts. Null means this bubble has no pop effect.
engine::Node* Bubble::createPopEffectNode() const {
    const std::string layout = popLayoutOf(*this);
    return layout.empty() ? nullptr : engine::LayoutReader::createNode(layout);
}

engine::Timeline* Bubble::createPopEffectTimeline() const {
    const std::string layout = popLayoutOf(*this);
    return layout.empty() ? nullptr : engine::Timeline::create(layout);
}

}  // namespace game
