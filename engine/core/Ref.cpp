#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

Ref::~Ref() = default;

constinit AutoreleasePool::Kept AutoreleasePool::kept_;

void AutoreleasePool::drain() {
    // Releasing can autorelease more objects (a destructor creating something); those wait
    // for the next drain so that one frame never loops on itself.
    // The lists are handed back and forth rather than made anew, so that the hundreds of
    // objects a busy frame creates do not grow a fresh list from nothing every frame.
    std::vector<Ref*> objects = std::move(spare_);
    objects.clear();
    objects.swap(objects_);
    for (Ref* object : objects) object->release();
    objects.clear();
    if (objects.capacity() > spare_.capacity()) spare_ = std::move(objects);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
