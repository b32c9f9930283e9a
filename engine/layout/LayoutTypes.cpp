/*
 * Registers the widget types, then ties two layout type names to factories that turn a description
 * into a node. When creation fails the factory returns null.
 */
#include "engine/layout/LayoutTypes.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/WidgetLayoutTypes.h"

namespace engine {

namespace {

Node* makeParticle(const LayoutNodeDesc& d) {
    ParticleSystem* p = ParticleSystem::create(d.file);
    // Without the key the system keeps the duration it was created with.
    if (p && d.has("duration")) p->setDuration(static_cast<float>(d.number("duration")));
    return p;
}

Node* makeSkeleton(const LayoutNodeDesc& d) {
    SkeletonNode* s = SkeletonNode::create(d.file, d.string("atlas"), static_cast<float>(d.number("skeletonScale", 1)));
    if (!s) return nullptr;
    std::string skin = d.string("skin");
    if (!skin.empty()) s->setSkin(skin);
    std::string animation = d.string("animation");
    // The loop key counts only beside a named animation and defaults to true.
    if (!animation.empty()) s->setAnimation(0, animation, d.boolean("loop", true));
    return s;
}

}  // namespace

void registerAllLayoutTypes() {
    registerWidgetLayoutTypes();
    LayoutReader::registerType("particle", makeParticle);
    LayoutReader::registerType("skeleton", makeSkeleton);
}

}  // namespace engine
