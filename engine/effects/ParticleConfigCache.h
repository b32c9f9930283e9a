#pragma once
// Particle plists read once per name and shared by every system made from them. A removal
// pops a burst per bubble and each fall charges the booster gauge with another: reading and
// parsing the plist again for each was most of a landing frame. The shared config is
// immutable; a system copies what it may change (duration, rate, count) into its own state.
//
// A name that gave no config (missing or unreadable) is remembered as such, so a missing
// file is not looked for once per system. All is forgotten when FileUtils' lookups change
// (FileUtils::cacheGeneration) and by purge(). Systems keep their own copy, so forgetting
// never changes a system that exists.
#include <memory>
#include <string>

#include "engine/effects/ParticleConfig.h"
#include "engine/services/FileKeyedCache.h"

namespace engine {

class ParticleConfigCache {
public:
    struct Plist {
        std::shared_ptr<const ParticleConfig> config;  // null when missing or unreadable
        // The picture the plist names, as written and beside the plist ("" when no file is
        // there); both "" when it names none or one outside the asset folders.
        std::string textureWritten, textureBeside;
    };

    // The config of `plistFile` as ParticleConfig::fromDictionary reads it.
    static const Plist& plist(const std::string& plistFile);

    static void purge();
    static size_t size();

private:
    static FileKeyedCache<Plist>& plists();
};

}  // namespace engine
