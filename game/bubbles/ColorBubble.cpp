/*
 * Draws a bubble of one color and keeps its overlays in step with its fields. Callers change
 * fields such as color2, ironChainCode or the ticket counts, which shows nothing until refreshView
 * runs. That compares the fields with the part nodes already held, builds what is missing and, for
 * parts that can go away again, drops what is no longer wanted, so repeated calls do not stack
 * copies. initWithLook has to succeed first, since the steps hang their parts on viewRoot and
 * recolor colorSprite. A bubble that carries nothing takes a short path through the refresh.
 */
#include "game/bubbles/ColorBubble.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/NodeRandomColorBubble.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

// Serves twice: as the frame of the Special color and as the overlay that refreshGem lays over a
// gem bubble.
constexpr const char* kSpecialColorSprite = "zoo/enclosing/fina_exercise.png";

// Only colors 1 to 6 have a dim frame: 4 gives kDim[3], while 7 and 8 give null, and
// refreshColorSprite then keeps the normal frame.
const char* dimSprite(int color) {
    static const char* const kDim[6] = {"zoo/enclosing/fina_class.png",    "zoo/enclosing/fina_encapsulation.png",
                                        "zoo/enclosing/fina_topological.png", "zoo/enclosing/fina_command.png",
                                        "zoo/enclosing/fina_discover.png",  "zoo/enclosing/fina_dispatch.png"};
    return color >= 1 && color <= 6 ? kDim[color - 1] : nullptr;
}

const char* gemSprite(int color) {
    static const char* const kGem[8] = {
        "zoo/enclosing/path_resolve.png",    "zoo/enclosing/path_should.png",
        "zoo/enclosing/path_begin.png",      "zoo/enclosing/path_loud.png",
        "zoo/enclosing/path_equivalent.png", "zoo/enclosing/path_integrity.png",
        "zoo/enclosing/path_theunitedstates.png", "zoo/enclosing/path_europe.png"};
    return color >= 1 && color <= 8 ? kGem[color - 1] : nullptr;
}

// Null for colors 7 and 8 as well, in which case refreshLantern leaves the inner sprite with the
// frame it has.
const char* lanternSprite(int color) {
    static const char* const kLantern[6] = {"zoo/enclosing/fina_e_business.png", "zoo/enclosing/fina_comparative.png",
                                            "zoo/enclosing/fina_melbourne.png",  "zoo/enclosing/fina_chess.png",
                                            "zoo/enclosing/fina_fox.png",        "zoo/enclosing/fina_france.png"};
    return color >= 1 && color <= 6 ? kLantern[color - 1] : nullptr;
}

// Codes come in bands of three that share one picture: 16, 17 and 18 all give the first. Codes
// between the bands, such as 22 to 34, give null, and refreshIronChain then hides the links.
const char* ironChainSprite(int code) {
    if (code >= 16 && code <= 18) return "zoo/enclosing/export/movi_politely.png";
    if (code >= 19 && code <= 21) return "zoo/enclosing/export/movi_finalization.png";
    if (code >= 35 && code <= 37) return "zoo/enclosing/export/movi_fossil.png";
    if (code >= 38 && code <= 40) return "zoo/enclosing/export/movi_february.png";
    if (code >= 44 && code <= 46) return "zoo/enclosing/export/movi_refresh.png";
    if (code >= 47 && code <= 49) return "zoo/enclosing/export/movi_multi_thread.png";
    return nullptr;
}

struct TicketLook {
    int entry;
    const char* name;
};
// The look of each ticket card, in card order.
const TicketLook kTickets[ColorBubble::kTicketCardCount] = {{2960, "NodeCardMaigcPairTicket"},
                                {2961, "NodeCardMiniGameTicket"},
                                {2962, "NodeCardMergeTicket"},
                                {2963, "NodeWishWheelCardTicket"},
                                {2964, "NodeTreasureExpressCardTicket"}};

// Loads a layout and hangs it at the origin of viewRoot. Null when the layout gives no node, which
// leaves the caller's field empty, so the next refresh that needs the part tries again.
engine::Node* addPart(engine::Node* viewRoot, int entry, int z, const std::string& name) {
    engine::Node* node = looks::loadLayoutOrEmpty(entry);
    if (!node) return nullptr;
    node->setPosition(engine::Vec2());
    viewRoot->addChild(node, z, name);
    return node;
}

// Takes the part off the screen and empties the field. The empty field matters as much as the
// removal, because the refresh steps read it as "not built yet". A null field or a node already
// detached is accepted.
void dropPart(engine::RefPtr<engine::Node>& node) {
    if (node && node->getParent()) node->removeFromParent();
    node.reset();
}

}  // namespace

ColorBubble* ColorBubble::create(BubbleColors color) {
    ColorBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->color_ = color;
    // init draws no color, so without this refresh the bubble would show whatever the layout came
    // with until someone else refreshed it.
    bubble->refreshView();
    return bubble;
}

bool ColorBubble::init() { return initWithLook(2941); }

// Fails when the base init fails or the layout yields no viewRoot. A missing color sprite is not a
// failure, which is why users of colorSprite test it for null. color_ is left alone here; a
// derived init sets its own afterwards.
bool ColorBubble::initWithLook(int entry) {
    if (!Bubble::init()) return false;
    type = BubbleKind::kColor;
    setViewRoot(looks::loadLayoutOrEmpty(entry));
    if (!viewRoot) return false;
    colorSprite = looks::partByEntry(viewRoot, 1253);
    part179 = looks::partByEntry(viewRoot, 179);
    part182 = looks::partByEntry(viewRoot, 182);
    color2 = BubbleColors::None;
    minusTwo = false;
    plusTwo = false;
    plusMinusValue = 0;
    fillsBooster = false;
    for (int& n : ticketsByCard) n = 0;
    markDistance = -1.0f;
    return true;
}

std::string ColorBubble::secondColorSpritePath(BubbleColors c, int levelFormat, int set) {
    static const char* const kNewFormats[3][8] = {
        {"zoo/enclosing/fina_implicit.png", "zoo/enclosing/fina_benefit.png", "zoo/enclosing/fina_holiday.png",
         "zoo/enclosing/BubbleDown01_04.png", "zoo/enclosing/fina_shout.png", "zoo/enclosing/fina_gc.png",
         "zoo/enclosing/fina_iceberg.png", "zoo/enclosing/path_unlucky.png"},
        {"zoo/enclosing/assign/snap_memory.png", "zoo/enclosing/assign/snap_mummy.png",
         "zoo/enclosing/assign/snap_how.png", "zoo/enclosing/assign/snap_eighth.png",
         "zoo/enclosing/assign/snap_glass.png", "zoo/enclosing/assign/snap_getter.png",
         "zoo/enclosing/assign/snap_wear.png", "zoo/enclosing/assign/snap_type.png"},
        {"zoo/enclosing/housework/cil_roleplay.png", "zoo/enclosing/housework/cil_email.png",
         "zoo/enclosing/housework/cil_course.png", "zoo/enclosing/housework/cil_maintain.png",
         "zoo/enclosing/housework/cil_paddle.png", "zoo/enclosing/housework/cil_get.png",
         "zoo/enclosing/housework/cil_call_level.png", "zoo/enclosing/housework/cil_cough.png"},
    };
    static const char* const kOtherFormats[3][8] = {
        {"zoo/enclosing/fina_header.png", "zoo/enclosing/fina_livelock.png", "zoo/enclosing/fina_vertex.png",
         "zoo/enclosing/fina_practice.png", "zoo/enclosing/fina_brazil.png", "zoo/enclosing/path_battery.png",
         "zoo/enclosing/path_steer.png", "zoo/enclosing/BubbleDown64.png"},
        {"zoo/enclosing/assign/snap_driver.png", "zoo/enclosing/assign/snap_shy.png",
         "zoo/enclosing/assign/snap_twice.png", "zoo/enclosing/assign/snap_australia.png",
         "zoo/enclosing/assign/snap_festival.png", "zoo/enclosing/assign/snap_sick.png",
         "zoo/enclosing/assign/snap_ghost.png", "zoo/enclosing/assign/snap_immutability.png"},
        {"zoo/enclosing/housework/snap_terrible.png", "zoo/enclosing/housework/snap_recursive.png",
         "zoo/enclosing/housework/snap_everything.png", "zoo/enclosing/housework/snap_wait.png",
         "zoo/enclosing/housework/snap_sell.png", "zoo/enclosing/housework/cil_associated.png",
         "zoo/enclosing/housework/cil_snowy.png", "zoo/enclosing/housework/cil_yourselves.png"},
    };
    const int n = toInt(c);
    // A color outside 1 to 8 gets the first picture of the other formats, whatever the level
    // format and set.
    if (n < 1 || n > 8) return kOtherFormats[0][0];
    // An unknown set falls back to set 0. For a JSON level, color 3 and set 1 read
    // kNewFormats[1][2], and set 5 would read kNewFormats[0][2].
    const int s = set >= 0 && set <= 2 ? set : 0;
    const bool newFormat = levelFormat == LevelDataStore::kFormatJson || levelFormat == LevelDataStore::kFormatXml;
    return newFormat ? kNewFormats[s][n - 1] : kOtherFormats[s][n - 1];
}

bool ColorBubble::mayShowParts() const {
    // The ticket terms below are written out card by card. If the number of cards changes, the
    // build stops here until both lists are brought in line.
    static_assert(kTicketCardCount == 5);
    const bool state = (color2 != BubbleColors::None) | hasLantern | (elvesCount != 0) | fillsBooster |
                       (vineCoverState >= 1) | (ironChainCode != -1) | (ticketsByCard[0] > 0) |
                       (ticketsByCard[1] > 0) | (ticketsByCard[2] > 0) | (ticketsByCard[3] > 0) |
                       (ticketsByCard[4] > 0);
    // State alone is not enough: when the last ticket on card 2 is taken away its count is 0 but
    // ticketNodes_[2] is still held, and the full pass has to run once more to drop it. The nodes
    // listed are the ones a refresh step can drop.
    return state || hasAnyTop() ||
           anyHeld(mergeNode_, gemSprite_, gemLight_, randomColorNode_, vineNode_, ironChainNode_, ticketNodes_[0],
                   ticketNodes_[1], ticketNodes_[2], ticketNodes_[3], ticketNodes_[4]);
}

// Derived kinds call this first and then adjust visibility on top, so what is set here can be
// overridden by them.
void ColorBubble::refreshView() {
    Bubble::refreshView();
    if (!viewRoot) return;
    // A bubble carrying nothing (nearly every one that drops) only shows its color.
    if (!mayShowParts()) {
        refreshColorSprite();
        // Stands in for the end of refreshLantern, with no lantern to consider on this path.
        // Without it a color hidden under dirt would stay hidden once the dirt is gone.
        if (colorSprite) colorSprite->setVisible(!hasDirt);
        return;
    }
    // The order counts: refreshGem puts its own frame on the same color sprite and may make it
    // visible again, so it has to come after both the color and the lantern steps.
    refreshColorSprite();
    refreshSecondColor();
    refreshLantern();
    refreshGem();
    refreshElves();
    // The held node keeps later refreshes from adding a second crown.
    if (hasTop(BubbleTopKind::Crown) && !crownNode_) crownNode_ = addPart(viewRoot, 2954, 0, "TopCrown");
    refreshVine();
    if (fillsBooster && !fillBoosterNode_) fillBoosterNode_ = addPart(viewRoot, 2957, 0, "TopFillBooster");
    refreshIronChain();
    refreshTickets();
}

engine::Sprite* ColorBubble::colorSpriteAsSprite() {
    // With colorSprite null from the start both sides are null, no cast is made and the answer is
    // the initial null.
    if (colorSprite != castColorSprite_.get()) {
        castColorSprite_ = colorSprite;
        colorSpriteSprite_ = dynamic_cast<engine::Sprite*>(colorSprite);
    }
    return colorSpriteSprite_;
}

void ColorBubble::refreshColorSprite() {
    const int c = toInt(color_);
    // Every dropped bubble is refreshed: the sprite is known and a frame it already shows is
    // not set again.
    engine::Sprite* sprite = colorSpriteAsSprite();
    if (c >= 1 && c <= 8) {
        // The normal frame goes on first and the dim frame replaces it where there is one. Color 4
        // with dimState 2 ends on kDim[3] at opacity 128; with dimState 1 it gets the same frame
        // and its opacity is left alone. Color 7 keeps its normal frame in both cases.
        looks::setSpriteFrame(sprite, colorSpritePath(color_));
        if (c == 1 && colorSprite) colorSprite->setOpacity(255);
        if (dimState >= 1 && dimSprite(c)) {
            looks::setSpriteFrame(sprite, dimSprite(c));
            if (dimState == 2 && colorSprite) colorSprite->setOpacity(128);
        }
    } else if (c == toInt(BubbleColors::Special)) {
        looks::setSpriteFrame(sprite, kSpecialColorSprite);
    }
}

void ColorBubble::refreshSecondColor() {
    if (color2 == BubbleColors::None) {
        dropPart(mergeNode_);
        return;
    }
    const int format = LevelDataStore::format;
    if (!mergeNode_) {
        const bool newFormat = format == LevelDataStore::kFormatJson || format == LevelDataStore::kFormatXml;
        // The format picks the layout only while building; an existing node is kept and just gets
        // a new frame below.
        mergeNode_ = addPart(viewRoot, newFormat ? 2945 : 2946, 0, "TopMerge");
    }
    // Set on each refresh, so a changed color2 or bubbleSet shows without rebuilding the part. The
    // 182 looked up here is inside the merge node, not the bubble's own part182.
    looks::setFrame(looks::partByEntry(mergeNode_.get(), 182), secondColorSpritePath(color2, format, bubbleSet));
}

void ColorBubble::refreshLantern() {
    // A lantern shows even under dirt; either one hides the color itself.
    if (hasLantern) {
        // Building and starting the timeline happen together and once, so a refresh does not
        // restart the running animation.
        if (!lanternNode_) {
            lanternNode_ = addPart(viewRoot, 2948, 0, "TopLantern");
            looks::runTimeline(lanternNode_.get(), 2948, 0, 120, true);
        }
        if (const char* inner = lanternSprite(toInt(color_)))
            looks::setFrame(looks::partByEntry(looks::partByEntry(lanternNode_.get(), 177), 1613), inner);
    }
    if (colorSprite) colorSprite->setVisible(!hasDirt && !hasLantern);
}

void ColorBubble::refreshGem() {
    const bool gem = hasTop(BubbleTopKind::Gem);
    const bool rescueLook = gem && LevelDataStore::isOddTenLevelBlock();
    // A gem has two looks, the usual sprite with a light or a random-color node on some levels.
    // The nodes of the look not in use are dropped before the other is built, so the two never
    // overlap; with no gem both go.
    if (!gem || rescueLook) {
        dropPart(gemSprite_);
        // Written out because dropPart takes a reference to a RefPtr of Node, and a RefPtr of
        // another node type cannot bind to it. The same holds for randomColorNode_ below.
        if (gemLight_ && gemLight_->getParent()) gemLight_->removeFromParent();
        gemLight_.reset();
    }
    if (!rescueLook && randomColorNode_) {
        if (randomColorNode_->getParent()) randomColorNode_->removeFromParent();
        randomColorNode_.reset();
    }
    if (!gem) return;

    if (rescueLook) {
        if (!randomColorNode_) {
            randomColorNode_ = NodeRandomColorBubble::create(color_);
            if (randomColorNode_) viewRoot->addChild(randomColorNode_.get(), 1);
        }
        // Replaces the color frame that refreshColorSprite set earlier in the same refresh, so it
        // has to be set again each time.
        looks::setFrame(colorSprite, "zoo/enclosing/path_eai.png");
        return;
    }
    if (!gemSprite_) {
        gemSprite_ = engine::Sprite::createWithSpriteFrameName(kSpecialColorSprite);
        if (gemSprite_) viewRoot->addChild(gemSprite_.get(), 1, layoutName(2952));
    }
    if (!gemLight_) {
        gemLight_ = looks::createSkeleton("sus_young/sus_asp/gemstone_light");
        if (gemLight_) {
            gemLight_->setTimeScale(looks::randomTimeScale());
            viewRoot->addChild(gemLight_.get(), 2, layoutName(2953));
            // Between 3.1 and 6.0 seconds, drawn once per light so that gems do not all flash in
            // step. A rand of 45 gives 15, so 1.5 + 3.1 = 4.6 s hidden, then one play of the
            // animation in the 0.83 s before it hides again.
            const double wait = (std::rand() % 30) * 0.1 + 3.1;
            gemLight_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Hide::create(), engine::DelayTime::create(wait), engine::Show::create(),
                engine::CallFuncN::create([](engine::Node* node) {
                    if (auto* light = dynamic_cast<engine::SkeletonNode*>(node)) light->setAnimation(0, "animation", false);
                }),
                engine::DelayTime::create(0.833333))));
        }
    }
    // Undoes the hiding by refreshLantern: with this look the sprite itself carries the gem's
    // frame and has to be seen.
    if (colorSprite) colorSprite->setVisible(true);
    if (const char* look = gemSprite(toInt(color_))) looks::setFrame(colorSprite, look);
}

void ColorBubble::refreshElves() {
    if (hasTop(BubbleTopKind::ExtraShots)) {
        // The top alone means at least one elf, even if no count was set.
        if (elvesCount == 0) elvesCount = 1;
        // A shell only hides the elves; they stay as children and reappear on the refresh after it
        // is gone.
        const bool visible = !hasTop(BubbleTopKind::Shell);
        for (int i = 0; i < elvesCount; ++i) {
            const std::string name = "elves" + std::to_string(i);
            // Elves are found again by name instead of through a held pointer, so only missing
            // ones are created. With a count of 3 they are elves0 to elves2, turned by 0, 50 and
            // 100 degrees.
            engine::Node* piece = viewRoot->getChildByName(name);
            if (!piece) {
                engine::SkeletonNode* elf = looks::createSkeleton("sus_young/sus_intersection/elves");
                if (!elf) continue;
                elf->setRotation(static_cast<float>(i * 50));
                elf->setTimeScale(looks::randomTimeScale());
                elf->setAnimation(0, std::rand() % 2 == 1 ? "idle_3" : "idle_2", true);
                viewRoot->addChild(elf, 0, name);
                piece = elf;
            }
            piece->setVisible(visible);
        }
    } else {
        // Removal reaches only the names below elvesCount, so the count must still cover the elves
        // on screen when this runs. The nonzero count is also what can bring a refresh here, since
        // mayShowParts holds no elf nodes to test.
        for (int i = 0; i < elvesCount; ++i) viewRoot->removeChildByName("elves" + std::to_string(i));
    }
}

void ColorBubble::refreshVine() {
    if (vineCoverState >= 1) {
        if (!vineNode_) {
            vineNode_ = addPart(viewRoot, 2955, 0, "TopVine");
            vineCoverTimeline = looks::runTimeline(vineNode_.get(), 2955, 0, 0, false);
            // Only a newly built vine is placed here: state 1 stands on frame 20, a higher state
            // on frame 40. An existing vine keeps its frame.
            looks::standOn(vineCoverTimeline.get(), vineCoverState == 1 ? 20 : 40);
        }
    } else if (vineNode_) {
        dropPart(vineNode_);
        // The timeline belongs to the dropped node's layout, so it is let go with it and a later
        // vine starts with a new one.
        vineCoverTimeline.reset();
    }
}

void ColorBubble::refreshIronChain() {
    if (ironChainCode == -1) {
        dropPart(ironChainNode_);
        return;
    }
    if (!ironChainNode_) ironChainNode_ = addPart(viewRoot, 2958, 0, "TopIronChain");
    engine::Node* links = looks::partByEntry(ironChainNode_.get(), 220);
    if (!links) return;
    const char* sprite = ironChainSprite(ironChainCode);
    // A code without a picture, such as 30, keeps the part but hides its links; a later code with
    // a picture shows them again.
    links->setVisible(sprite != nullptr);
    if (sprite) looks::setFrame(links, sprite);
}

int ColorBubble::ticketsOn(int card) const {
    return card >= 0 && card < kTicketCardCount ? ticketsByCard[card] : 0;
}

void ColorBubble::setTicketsOn(int card, int n) {
    if (card >= 0 && card < kTicketCardCount) ticketsByCard[card] = n;
}

void ColorBubble::refreshTickets() {
    // Nearly every bubble carries no ticket and shows none: then there is nothing to change.
    bool showsOrCarries = false;
    // A held node counts too, so that the refresh after the last ticket is gone still gets through
    // to drop it.
    for (int i = 0; i < kTicketCardCount; ++i) showsOrCarries |= ticketsByCard[i] > 0 || ticketNodes_[i];
    if (!showsOrCarries) return;
    int counts[kTicketCardCount];
    for (int i = 0; i < kTicketCardCount; ++i) counts[i] = ticketsOn(i);
    for (int i = 0; i < kTicketCardCount; ++i) {
        // Only presence is drawn: one ticket and three tickets look the same, and a node already
        // there is left alone.
        if (counts[i] >= 1) {
            if (ticketNodes_[i]) continue;
            ticketNodes_[i] = addPart(viewRoot, kTickets[i].entry, 0, kTickets[i].name);
            if (!ticketNodes_[i]) continue;
            ticketNodes_[i]->setScale(2.0f);
            if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("zoo/enclosing/path_close.png")) {
                // The parent is scaled by 2, so 0.5 brings the mark back to its own size: 2.0 *
                // 0.5 = 1.
                mark->setScale(0.5f);
                ticketNodes_[i]->addChild(mark);
            }
        } else if (counts[i] == 0) {
            dropPart(ticketNodes_[i]);
        }
    }
}

bool ColorBubble::isPlain() const {
    for (int n : ticketsByCard)
        if (n) return false;
    if (hasTop(BubbleTopKind::Gem) || hasTop(BubbleTopKind::ExtraShots) || hasTop(BubbleTopKind::Crown) ||
        hasTop(BubbleTopKind::BeeCell) || hasTop(BubbleTopKind::BeeCells))
        return false;
    if (coverState > 0 || dimState > 0 || vineCoverState > 0) return false;
    if (minusTwo || plusTwo || plusMinusValue != 0 || fillsBooster || hasLantern || hasDirt) return false;
    // For these two -1 means none, so 0 already counts as carrying something, unlike the counters
    // above.
    return ironChainCode == -1 && vineChainValue == -1;
}

engine::Node* ColorBubble::createGemNode() const {
    const int c = toInt(color_);
    // Colors 1 to 8 map to entries 2965 to 2972, so color 3 loads 2967. The lower bound matters: 0
    // would land on 2964, the look of the last ticket card.
    return c >= 1 && c <= 8 ? looks::loadLayout(2964 + c) : nullptr;
}

engine::Timeline* ColorBubble::createGemTimeline() const {
    const int c = toInt(color_);
    // Uses the same entry as createGemNode, so that node and timeline come from one layout; change
    // the two formulas together.
    return c >= 1 && c <= 8 ? engine::Timeline::create(layoutName(2964 + c)) : nullptr;
}

}  // namespace game
