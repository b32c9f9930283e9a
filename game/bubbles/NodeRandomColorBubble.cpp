/*
 * Keeps two skeletons playing the same randomly picked pop animation in a loop that re-arms
 * itself. create() puts in the coloured bubble before it starts the loop, so the first animation
 * reaches both skeletons. Each round waits the time that goes with its animation and then calls
 * popAndWait() again through a tagged action. A bubble swapped in by switchColor() is given no
 * animation until the next round.
 */
#include "game/bubbles/NodeRandomColorBubble.h"

#include <cstdlib>

#include "engine/actions/Actions.h"

#include "game/bubbles/Bubble.h"

namespace game {

namespace {
// Index k picks a name here and its wait in kPopSeconds, so both arrays and the 4 in popAndWait()
// must change together.
const char* const kPops[4] = {"setPopAni", "squeezePopAni", "cryPopAni", "kickPopAni"};
const float kPopSeconds[4] = {4.0f, 2.066667f, 2.933333f, 2.666667f};
constexpr int kNextPopTag = 0x706f70;
}  // namespace

NodeRandomColorBubble* NodeRandomColorBubble::create(BubbleColors color) {
    auto* node = engine::createRef<NodeRandomColorBubble>();
    if (!node) return nullptr;
    node->switchColor(color);
    node->playRandomPop();
    return node;
}

bool NodeRandomColorBubble::init() {
    if (!engine::Node::init()) return false;
    panda_ = engine::SkeletonNode::create("sus_young/sus_glass/bubble_panda_1.skel",
                                          "sus_young/sus_glass/bubble_panda_1.atlas");
    if (panda_) addChild(panda_, 1, "PandaSa");
    return true;
}

std::string NodeRandomColorBubble::bubbleSkeletonFile(int set) {
    static const char* const kFolders[3] = {"sus_young/sus_help/", "sus_young/sus_most/", "sus_young/sus_careless/"};
    return std::string(kFolders[set >= 0 && set <= 2 ? set : 0]) + "skeletonBubble.skel";
}

std::string NodeRandomColorBubble::bubbleAtlasFile(int set, BubbleColors color) {
    static const char* const kFolders[3] = {"sus_young/sus_help/", "sus_young/sus_most/", "sus_young/sus_careless/"};
    static const char* const kAtlases[8] = {"Bubble01.atlas", "Bubble02.atlas", "Bubble03.atlas", "Bubble04.atlas",
                                            "Bubble05.atlas", "Bubble62.atlas", "Bubble63.atlas", "Bubble64.atlas"};
    const int n = toInt(color);
    // Colors 1 to 8 use indices 0 to 7, so 6 gives Bubble62.atlas; other colors fall back to the
    // first atlas, and a set outside 0..2 to the first folder.
    return std::string(kFolders[set >= 0 && set <= 2 ? set : 0]) + kAtlases[n >= 1 && n <= 8 ? n - 1 : 0];
}

void NodeRandomColorBubble::switchColor(BubbleColors color) {
    if (bubble_) {
        bubble_->removeFromParent();
        bubble_ = nullptr;
    }
    bubble_ = engine::SkeletonNode::create(bubbleSkeletonFile(Bubble::bubbleSet),
                                           bubbleAtlasFile(Bubble::bubbleSet, color));
    if (bubble_) addChild(bubble_, 0);
}

void NodeRandomColorBubble::playRandomPop() {
    // Drops a pending round first; otherwise a second call would leave two loops running side by
    // side.
    stopActionByTag(kNextPopTag);
    popAndWait();
}

void NodeRandomColorBubble::popAndWait() {
    const int k = std::rand() % 4;
    if (panda_) panda_->setAnimation(0, kPops[k], false);
    if (bubble_) {
        bubble_->setAnimation(0, kPops[k], false);
        bubble_->setSkin("");
    }
    // The wait is an action of this node, so it ends with the node.
    engine::Action* next = engine::Sequence::create(engine::DelayTime::create(kPopSeconds[k]),
                                                    engine::CallFunc::create([this] { popAndWait(); }));
    if (!next) return;
    next->setTag(kNextPopTag);
    runAction(next);
}

}  // namespace game
