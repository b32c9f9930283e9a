#pragma once
// Scene-graph conveniences the panels and effects share: delayed callbacks, timelines run
// after a lead time, one-shot layouts, particles, reparenting and sprite-frame animations.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Animation;
class Node;
class ParticleSystem;
class Sprite;
class SpriteFrame;
class Timeline;
}  // namespace engine

namespace game {

// Adds an empty helper node under `parent` that waits, runs `callback` and removes itself;
// removing `parent` first cancels the callback. Returns the helper (null without a parent).
engine::Node* runAfterDelay(engine::Node* parent, std::function<void()> callback, float seconds);
// After (from - lead) / 60 s (run on `node`) the timeline plays frames from..to looping.
// Nothing when node or timeline is null. Returns the node.
engine::Node* playTimelineAfterDelay(engine::Node* node, engine::Timeline* timeline, int from, int to, int lead);
// Loads the layout under `parent` at `position`, plays its timeline 0..frames once and removes
// it after frames / 60 s. Returns it (null when the layout is missing or there is no parent).
engine::Node* playOneShotLayout(engine::Node* parent, const std::string& layoutFile, const engine::Vec2& position,
                                int frames);
// A particle system from the plist that removes itself when finished, added to `parent`.
engine::ParticleSystem* spawnParticleEffect(engine::Node* parent, const char* plist, const engine::Vec2& position,
                                            const engine::Vec2& anchor, float scale);
void stopNodeActions(engine::Node* node);
// Moves `node` under `newParent` keeping it alive and its actions running.
void reparentNode(engine::Node* node, engine::Node* newParent);

// Frames "<prefix><k>.png" with k = ((first + i) mod count) + 1 for i = 0..count-1, played
// once with `delay` per frame, cached in the animation cache under `name`.
engine::Animation* createFrameAnimation(const char* prefix, int count, float delay, const char* name, int first = 0);
// The same with the frames count, count-1, ..., 1.
engine::Animation* createReversedFrameAnimation(const char* prefix, int count, float delay, const char* name);

engine::SpriteFrame* spriteFrameByName(const std::string& name);
// The frame "<prefix><n>.png".
engine::SpriteFrame* numberedSpriteFrame(const char* prefix, int n);
// A sprite of the frame at `position` (anchor 0.5, 0.5) added to `parent`.
engine::Sprite* addCenteredFrameSprite(engine::Node* parent, const char* frame, const engine::Vec2& position);
engine::Sprite* addFrameSprite(engine::Node* parent, const char* frame, const engine::Vec2& position,
                               const engine::Vec2& anchor);

}  // namespace game
