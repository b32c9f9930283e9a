/*
 * Turns layout-name numbers into nodes, timelines and child lookups through one cached name table,
 * and changes texts, frames and animations on nodes whose concrete type is found at run time. A
 * caller loads a node, runs a timeline on it, and keeps the returned timeline to move it to other
 * frames later. The helpers that take a node, timeline or skeleton accept null, so an absent part
 * needs no test at each call. The caches are function-local statics filled without a lock, so
 * these calls belong on one thread.
 */
#include "game/bubbles/BubbleLooks.h"

#include <array>
#include <cstdlib>

#include "engine/core/Label.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/base/LayoutNames.h"

namespace game::looks {

namespace {
constexpr const char* kTextChildName = "text";

// The name of an entry, copied out of the table once: bubbles by the hundred ask for the same
// few looks and parts. The table does not change once deciphered.
const std::string& entryName(int entry) {
    static const std::string kNone;
    static std::array<std::string, kLayoutNameCount> names;
    // Out-of-range numbers share one static empty name, so the array is never indexed outside its
    // bounds and the returned reference always stays valid.
    if (entry < 0 || entry >= kLayoutNameCount) return kNone;
    std::string& name = names[static_cast<size_t>(entry)];
    // An empty slot means the name was not fetched yet; once filled, later calls return the stored
    // copy.
    if (name.empty()) name = layoutName(entry);
    return name;
}
}  // namespace

engine::Node* loadLayout(int entry) {
    // Each entry keeps the reader's answer for its name, so a look made for every cell of a
    // board is built without looking its name up again.
    static std::array<engine::LayoutReader::FileSlot, kLayoutNameCount> slots;
    // There is no slot for a number outside the table, so that case goes through the reader
    // without one.
    if (entry < 0 || entry >= kLayoutNameCount) return engine::LayoutReader::createNode(entryName(entry));
    return engine::LayoutReader::createNode(entryName(entry), slots[static_cast<size_t>(entry)]);
}

engine::Node* loadLayoutOrEmpty(int entry) {
    if (engine::Node* node = loadLayout(entry)) return node;
    return engine::Node::create();
}

engine::Timeline* runTimeline(engine::Node* node, const std::string& layout, int from, int to, bool loop) {
    if (!node) return nullptr;
    engine::Timeline* timeline = engine::Timeline::create(layout);
    // A layout with no timeline of its own still gets an empty one, so callers can go on to use
    // standOn and isOnRange on the result.
    if (!timeline) timeline = engine::Timeline::createEmpty();
    if (!timeline) return nullptr;
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(from, to, loop);
    return timeline;
}

engine::Timeline* runTimeline(engine::Node* node, int entry, int from, int to, bool loop) {
    return runTimeline(node, entryName(entry), from, to, loop);
}

void standOn(engine::Timeline* timeline, int frame) {
    // Standing on a frame is a range of length zero: after standOn(t, 20), isOnRange(t, 20, 20)
    // holds.
    if (timeline) timeline->gotoFrameAndPlay(frame, frame, false);
}

// Compares the range, not the current frame: a timeline started as 0..120 still matches 0, 120
// when it has reached its last frame.
bool isOnRange(const engine::Timeline* timeline, int from, int to) {
    return timeline && timeline->getStartFrame() == from && timeline->getEndFrame() == to;
}

engine::Node* childByEntry(const engine::Node* parent, int entry) {
    return parent ? parent->getChildByName(entryName(entry)) : nullptr;
}

engine::Node* partByEntry(const engine::Node* parent, int entry) {
    return parent ? engine::findChild(parent, entryName(entry)) : nullptr;
}

engine::Node* partByName(const engine::Node* parent, const std::string& name) {
    return parent ? engine::findChild(parent, name) : nullptr;
}

engine::SkeletonNode* createSkeleton(const std::string& stem, float scale) {
    return engine::SkeletonNode::create(stem + ".skel", stem + ".atlas", scale);
}

float randomTimeScale() { return 0.95f + 0.05f * static_cast<float>(std::rand() % 3); }

// False covers two cases, a null skeleton and an animation that was left running.
bool loopAnimation(engine::SkeletonNode* skeleton, const std::string& name) {
    if (!skeleton) return false;
    engine::TrackEntry* current = skeleton->getCurrent(0);
    // The running animation is left alone only if it has this name, loops, and has nothing queued
    // behind it. A single play of the same name, or a loop about to be replaced by a queued one,
    // is set anew.
    if (current && skeleton->getCurrentAnimationName(0) == name && skeleton->getQueuedAnimationNames(0).empty() &&
        current->loop)
        return false;
    skeleton->setAnimation(0, name, true);
    return true;
}

void playThen(engine::SkeletonNode* skeleton, const std::string& once, const std::string& next, bool nextLoops,
              float delay) {
    if (!skeleton) return;
    skeleton->setAnimation(0, once, false);
    skeleton->addAnimation(0, next, nextLoops, delay);
}

// The types that carry text themselves are tried first; the child label is the fallback for plain
// nodes such as a layout's container.
void setText(engine::Node* node, const std::string& text) {
    if (!node) return;
    if (auto* widget = dynamic_cast<engine::Text*>(node)) return widget->setString(text);
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
        return;
    }
    if (auto* atlas = dynamic_cast<engine::TextAtlas*>(node)) return atlas->setString(text);
    auto* label = dynamic_cast<engine::Label*>(node->getChildByName(kTextChildName));
    if (!label) {
        // Made on first use and found again by its name on later calls, so repeated updates do not
        // pile up labels.
        label = engine::Label::create(text, "Arial", 40);
        if (!label) return;
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->addChild(label, 0, kTextChildName);
    }
    label->setString(text);
}

// Unlike setText this creates no label, so on a plain node the text has to be set before its
// colour.
void setTextColor(engine::Node* node, const engine::Color4B& color) {
    if (!node) return;
    if (auto* widget = dynamic_cast<engine::Text*>(node)) return widget->setTextColor(color);
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label->setTextColor(color);
    if (auto* label = dynamic_cast<engine::Label*>(node->getChildByName(kTextChildName))) label->setTextColor(color);
}

bool setFrame(engine::Node* node, const std::string& frame) {
    // The cast gives null for a null node as well, so both a missing node and one of another type
    // return false.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return false;
    setSpriteFrame(sprite, frame);
    return true;
}

void setSpriteFrame(engine::Sprite* sprite, const std::string& frame) {
    if (sprite && sprite->getSourceName() != frame) sprite->setSpriteFrame(frame);
}

void setSpriteFrame(engine::Sprite* sprite, const char* frame) {
    // Compared as it is: most calls find the frame already shown, and need no string made.
    if (sprite && sprite->getSourceName() != frame) sprite->setSpriteFrame(frame);
}

}  // namespace game::looks
