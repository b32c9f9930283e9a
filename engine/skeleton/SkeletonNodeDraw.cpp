// The pictures of a skeleton's slots, in draw order, where its bones put them.
#include <algorithm>

#include "engine/core/Renderer.h"
#include "engine/skeleton/SkeletonNode.h"

namespace engine {

namespace {

// The size a picture nobody could find stands in with, when its attachment gives none.
constexpr float kMissingSide = 40;

// Scales the node's channel by the slot's and rounds: 0.5 of 200 gives 100.5, stored as 100.
// Clamping first keeps the sum at or below 255.5, which still truncates to 255, so the cast cannot
// overflow.
uint8_t channel(float slot, uint8_t node) {
    return static_cast<uint8_t>(std::clamp(slot, 0.0f, 1.0f) * static_cast<float>(node) + 0.5f);
}

}  // namespace

// Reads pose_ as it stands, so pose() must have run first, as draw() sees to.
void SkeletonNode::drawSlots(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    static const std::vector<FragmentEffect> kNoEffects;
    const AffineTransform skeleton = world * AffineTransform{scale_, 0, 0, scale_, 0, 0};
    const std::vector<SkeletonPose::Bone>& bones = pose_.bones();
    const std::vector<SkeletonPose::Slot>& slots = pose_.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SkeletonSkinEntry* entry = pose_.attachment(i);
        if (!entry) continue;
        const float* tint = slots[i].color;
        const Color4B rgba(channel(tint[0], color.r), channel(tint[1], color.g), channel(tint[2], color.b),
                           channel(tint[3], opacity));
        // Skipped before the lookup below, so a picture that stays fully transparent is never
        // resolved.
        if (rgba.a == 0) continue;
        Picture& picture = pictures_[static_cast<size_t>(entry->id)];
        const SkeletonAttachmentData& a = entry->data;
        if (!picture.resolved) {
            // Logged by the texture cache when the picture is missing.
            picture.resolved = true;
            picture.frame = SpriteFrameCache::instance().resolve(atlas_->picture(a.image));
            picture.quad = FrameQuad::of(picture.frame.get());
            picture.missing = !picture.frame;
        }
        const Size own = picture.missing ? Size(kMissingSide, kMissingSide) : picture.quad.original;
        // Each side falls back on its own: a width of 80 with no height over a 64 by 32 picture
        // gives 80 by 32, and 80 by 40 if the picture is missing.
        const Size size(a.width > 0 ? a.width : own.width, a.height > 0 ? a.height : own.height);
        // Applied from right to left: centre the picture on its origin, place it on the bone,
        // follow the bone into skeleton space, then apply the skeleton scale and the node's world
        // transform.
        const AffineTransform placed = skeleton * bones[static_cast<size_t>(data_->slots[i].bone)].world *
                                       skeletonTransform(a.x, a.y, a.rotation, a.scaleX, a.scaleY) *
                                       AffineTransform{1, 0, 0, 1, -size.width / 2, -size.height / 2};
        // A missing picture shows as a placeholder; a frame that was found but has no texture
        // draws nothing.
        if (picture.missing) {
            renderer.addPlaceholder(atlas_->picture(a.image), placed, size, rgba);
        } else if (picture.quad.texture) {
            const BlendMode blend =
                data_->slots[i].blend == SkeletonBlend::Additive ? BlendMode::Additive : BlendMode::Alpha;
            picture.quad.draw(renderer, placed, size, rgba, false, false, blend, kNoEffects);
        }
    }
}

}  // namespace engine
