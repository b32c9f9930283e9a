/*
 * Samples key lists that are sorted by time and not empty: a binary search picks the key in force,
 * then number keys are blended towards the next key while attachment keys are returned as they
 * stand.
 */
#include "engine/skeleton/SkeletonTimeline.h"

#include <algorithm>

namespace engine {

namespace {

// The last key at or before `time`; 0 before the first.
template <class Key>
size_t keyAt(const std::vector<Key>& keys, float time) {
    // Among keys with equal times the last wins: for times 0, 1, 1 and time 1 the index is 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

}  // namespace

void sampleKeys(const std::vector<SkeletonKey>& keys, float time, int count, float* out) {
    const size_t i = keyAt(keys, time);
    const SkeletonKey& key = keys[i];
    // Holds the first key before its time and the last key after it, so keys[i + 1] below exists.
    if (time <= key.time || key.stepped || i + 1 == keys.size()) {
        std::copy(key.values, key.values + count, out);
        return;
    }
    const SkeletonKey& next = keys[i + 1];
    const float span = next.time - key.time;
    const float f = span > 0 ? (time - key.time) / span : 1;
    for (int v = 0; v < count; ++v) out[v] = key.values[v] + (next.values[v] - key.values[v]) * f;
}

int sampleAttachment(const std::vector<SkeletonAttachmentKey>& keys, float time) {
    return keys[keyAt(keys, time)].attachment;
}

}  // namespace engine
