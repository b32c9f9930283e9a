#include "game/base/FeatureRegistry.h"

namespace game {

namespace {

std::vector<FeatureDescriptor>& descriptors() {
    static std::vector<FeatureDescriptor> list;
    return list;
}

}  // namespace

void FeatureRegistry::add(const FeatureDescriptor& descriptor) {
    for (FeatureDescriptor& d : descriptors()) {
        if (std::string(d.name) == descriptor.name) {
            d = descriptor;
            return;
        }
    }
    descriptors().push_back(descriptor);
}

const std::vector<FeatureDescriptor>& FeatureRegistry::all() { return descriptors(); }

const FeatureDescriptor* FeatureRegistry::ofType(int type) {
    if (type < 0) return nullptr;
    for (const FeatureDescriptor& d : descriptors())
        if (d.type == type) return &d;
    return nullptr;
}

const FeatureDescriptor* FeatureRegistry::named(const std::string& name) {
    for (const FeatureDescriptor& d : descriptors())
        if (name == d.name) return &d;
    return nullptr;
}

void FeatureRegistry::clear() { descriptors().clear(); }

}  // namespace game
