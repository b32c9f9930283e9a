#pragma once
// Keyed values over time and how a time picks one: the value of the key at or before it,
// moving in a straight line to the next key unless the key is stepped.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Up to four numbers per key: degrees, x y, scale x y, or a colour r g b a (0..1).
struct SkeletonKey {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    bool stepped = false;
};

// A slot's attachment from a time on; -1 shows nothing. Attachment keys always step.
struct SkeletonAttachmentKey {
    float time = 0;
    int attachment = -1;  // index into the slot's attachment names
};

struct SkeletonEventKey {
    float time = 0;
    std::string name;
};

// What a bone timeline moves; also bits of which parts of a bone an animation keys.
enum SkeletonBoneChannel : uint8_t { kBoneRotate = 1, kBoneTranslate = 2, kBoneScale = 4 };
// What a slot timeline changes; also bits of which parts of a slot an animation keys.
enum SkeletonSlotChannel : uint8_t { kSlotColor = 1, kSlotAttachment = 2 };

struct SkeletonBoneTimeline {
    int bone = 0;
    SkeletonBoneChannel channel = kBoneRotate;
    std::vector<SkeletonKey> keys;  // never empty, times ascending
};

struct SkeletonSlotTimeline {
    int slot = 0;
    std::vector<SkeletonKey> colors;                  // r g b a
    std::vector<SkeletonAttachmentKey> attachments;
};

// The `count` values at `time`, written to `out`. `keys` must not be empty.
void sampleKeys(const std::vector<SkeletonKey>& keys, float time, int count, float* out);
// The attachment shown at `time`; `keys` must not be empty.
int sampleAttachment(const std::vector<SkeletonAttachmentKey>& keys, float time);

}  // namespace engine
