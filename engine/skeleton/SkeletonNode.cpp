/*
 * Sets up a skeleton from its cached description and atlas, and drives its tracks and skin.
 * Changing a track, the skin or the time only clears posed_; the bones are worked out later, when
 * draw() or a getter calls pose(). Animation names go through lookUp(), which lets unknown ones
 * play for the default duration. Files without a description are listed once for the whole
 * process, unknown names once per node.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/skeleton/SkeletonRequests.h"

namespace engine {

namespace {

std::vector<std::string>& missingList() {
    static std::vector<std::string> list;
    return list;
}

void addOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// "folder/hero.skel" -> "hero": what a person reading the screen recognises.
std::string baseName(const std::string& file) {
    size_t slash = file.find_last_of("/\\");
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    // The dot > 0 test keeps a name whose only dot comes first: ".skel" stays as it is, while
    // "a.b.skel" becomes "a.b".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return createRefWith<SkeletonNode>(&SkeletonNode::initWithFiles, skeletonFile, atlasFile, scale);
}

bool SkeletonNode::initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    skeletonFile_ = skeletonFile;
    atlasFile_ = atlasFile;
    scale_ = std::isfinite(scale) && scale > 0 ? scale : 1.0f;
    label_ = baseName(skeletonFile);
    SkeletonDataCache::Description description = SkeletonDataCache::description(skeletonFile);
    // data_ is dereferenced below even when the file is not described, so the cache has to hand
    // back a usable object in that case too.
    data_ = std::move(description.data);
    missing_ = !description.described;
    if (missing_) addOnce(missingList(), skeletonFile);
    atlas_ = SkeletonDataCache::atlas(atlasFile);
    // The pose keeps only a raw pointer to the description; data_ owns it, so replacing data_
    // later would need another reset.
    pose_.reset(data_.get());
    // Indexed by skin entry id when drawing, so every id must be below attachmentCount.
    pictures_.assign(static_cast<size_t>(data_->attachmentCount), Picture());
    SkeletonRequests::noteFile(skeletonFile, !missing_);
    return true;
}

const std::vector<std::string>& SkeletonNode::missingFiles() { return missingList(); }

void SkeletonNode::clearMissingFiles() { missingList().clear(); }

void SkeletonNode::noteUnknown(const std::string& name) { addOnce(unknown_, name); }

AnimationState::Animation SkeletonNode::lookUp(const std::string& name) {
    // An unknown name gets null info: its track still runs for the default duration, but pose()
    // lays nothing over the skeleton for it.
    if (const SkeletonAnimationInfo* info = data_->findAnimation(name)) return {name, info->duration, true, info};
    noteUnknown(name);
    return {name, data_->defaultDuration, false, nullptr};
}

// With "idle" playing and "run" queued, an added animation follows "run", while a replacing one
// follows "idle", because the queue is dropped. An added one also follows the current entry when
// the queue is empty.
std::string SkeletonNode::lastOnTrack(int track, bool replacing) const {
    std::vector<const TrackEntry*> queue = state_.getQueue(track);
    if (!replacing && !queue.empty()) return queue.back()->animation;
    const TrackEntry* current = state_.getCurrent(track);
    return current ? current->animation : std::string();
}

TrackEntry* SkeletonNode::withMix(TrackEntry* entry, const std::string& from) {
    // Cleared after the state call, so a pose taken by a listener during that call is not kept.
    // This happens for a null entry as well.
    posed_ = false;
    if (entry) entry->mixDuration = data_->mixDuration(from, entry->animation);
    return entry;
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    SkeletonRequests::noteAnimation(skeletonFile_, name, data_->findAnimation(name) != nullptr);
    RefPtr<SkeletonNode> hold(this);  // listeners may remove this node
    // Read before the state changes: afterwards the current entry would already be the new one,
    // and the mix would be looked up from the wrong name.
    std::string from = lastOnTrack(track, true);
    return withMix(state_.setAnimation(track, lookUp(name), loop), from);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    SkeletonRequests::noteAnimation(skeletonFile_, name, data_->findAnimation(name) != nullptr);
    // withMix() still uses data_ and posed_ after the listeners have run, so the node must outlive
    // the call.
    RefPtr<SkeletonNode> hold(this);
    std::string from = lastOnTrack(track, false);
    return withMix(state_.addAnimation(track, lookUp(name), loop, delay), from);
}

void SkeletonNode::clearTrack(int track) {
    RefPtr<SkeletonNode> hold(this);
    posed_ = false;
    state_.clearTrack(track);
}

void SkeletonNode::clearTracks() {
    RefPtr<SkeletonNode> hold(this);
    posed_ = false;
    state_.clearTracks();
}

std::string SkeletonNode::getCurrentAnimationName(int track) const {
    const TrackEntry* entry = state_.getCurrent(track);
    return entry ? entry->animation : std::string();
}

std::vector<std::string> SkeletonNode::getQueuedAnimationNames(int track) const {
    std::vector<std::string> names;
    for (const TrackEntry* e : state_.getQueue(track)) names.push_back(e->animation);
    return names;
}

// NaN and infinity also become 0, which freezes the tracks instead of spoiling their times.
void SkeletonNode::setTimeScale(float scale) { timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f; }

float SkeletonNode::getAnimationDuration(const std::string& name) const {
    const SkeletonAnimationInfo* info = data_->findAnimation(name);
    return info ? info->duration : data_->defaultDuration;
}

const std::string& SkeletonNode::getAnimationName(int index) const {
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    if (index < 0 || index >= getAnimationCount()) return kNone;
    return data_->animations[static_cast<size_t>(index)].name;
}

bool SkeletonNode::setSkin(const std::string& name) {
    SkeletonRequests::noteSkin(skeletonFile_, name, data_->hasSkin(name));
    // The name is kept even when it is not described, so getSkin() returns what was asked for and
    // not what is shown.
    skin_ = name;
    pose_.setSkin(data_->findSkinData(name));
    posed_ = false;
    if (name.empty() || data_->hasSkin(name)) return true;
    noteUnknown(name);
    return false;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void SkeletonNode::update(float dt) {
    // The scheduler keeps this node alive while its update runs, listeners included.
    state_.update(static_cast<double>(dt) * timeScale_);
    // Comes after state_.update(): a listener that asks for the pose midway sets posed_, and the
    // next draw would otherwise show that half-updated pose.
    posed_ = false;
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!data_->hasRig()) {
        drawLabel(renderer, world, opacity, color);
        return;
    }
    pose();
    drawSlots(renderer, world, opacity, color);
}

void SkeletonNode::drawLabel(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    Size box = getPlaceholderSize();
    // Shifts the box by half its size before the world transform, so a 100 by 60 box starts at
    // (-50, -30) in the node's space.
    AffineTransform centred = world * AffineTransform{1, 0, 0, 1, -box.width / 2, -box.height / 2};
    std::string current = getCurrentAnimationName(0);
    renderer.addPlaceholder(current.empty() ? label_ : label_ + ": " + current, centred, box, Color4B(color, opacity));
}

}  // namespace engine
