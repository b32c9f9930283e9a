#pragma once
// Small scene-graph helpers every bubble kind uses to build and update its look: layouts and
// their timelines by layout-name entry, named children, skeletons by file stem, texts and
// sprite frames on nodes of any of the text and sprite types.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonNode.h"

namespace engine {
class Sprite;
}

namespace game::looks {

// The layout of a layout-name entry, or null when its file is missing.
engine::Node* loadLayout(int entry);
// The same, or an empty node, so a kind always has a look to hang its parts on.
engine::Node* loadLayoutOrEmpty(int entry);
// The timeline of a layout (an empty one when it has none) run on `node`, playing from..to.
// Null only without a node.
engine::Timeline* runTimeline(engine::Node* node, const std::string& layout, int from, int to, bool loop);
engine::Timeline* runTimeline(engine::Node* node, int entry, int from, int to, bool loop);
// Shows one frame and stays there (a..a, not looping).
void standOn(engine::Timeline* timeline, int frame);
// Whether the timeline stands on, or plays, the range from..to.
bool isOnRange(const engine::Timeline* timeline, int from, int to);

// The direct child named by the entry, without noting a miss; null for a null parent.
engine::Node* childByEntry(const engine::Node* parent, int entry);
// The same, noting a miss in the layout diagnostics (children a look must have).
engine::Node* partByEntry(const engine::Node* parent, int entry);
// The direct child of a literal name, noting a miss.
engine::Node* partByName(const engine::Node* parent, const std::string& name);

// A skeleton of "<stem>.skel" with "<stem>.atlas".
engine::SkeletonNode* createSkeleton(const std::string& stem, float scale = 1.0f);
// 0.95, 1.0 or 1.05 from rand(), so neighbouring creatures do not move in step.
float randomTimeScale();
// Sets a looping animation unless it already plays; returns whether it was set.
bool loopAnimation(engine::SkeletonNode* skeleton, const std::string& name);
// Plays once, then queues `next` (looping or not) `delay` seconds later.
void playThen(engine::SkeletonNode* skeleton, const std::string& once, const std::string& next, bool nextLoops,
              float delay);

// Text of a text widget or label; on any other node a label child carries it.
void setText(engine::Node* node, const std::string& text);
void setTextColor(engine::Node* node, const engine::Color4B& color);
// Picture of a sprite (a frame name, or an image file of that name). False when `node` is no
// sprite.
bool setFrame(engine::Node* node, const std::string& frame);
// The same on a sprite already known as one (null does nothing).
void setSpriteFrame(engine::Sprite* sprite, const std::string& frame);
void setSpriteFrame(engine::Sprite* sprite, const char* frame);

// Non-negative remainder of a random draw.
inline int randomMod(int value, int n) {
    if (n <= 0) return 0;
    const int r = value % n;
    return r < 0 ? r + n : r;
}

}  // namespace game::looks
