// Bytes as a particle property list: parsed, turned into a configuration and run for a few
// frames of emission and ageing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/effects/ParticleConfig.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/services/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::PropertyList::ValueMap dict;
    if (engine::PropertyList::parseDictionary(std::string_view(bytes), dict)) {
        engine::ParticleConfig config;
        engine::ParticleConfig::fromDictionary(dict, config);
        engine::RefPtr<engine::ParticleSystem> system = engine::ParticleSystem::createWithConfig(config);
        if (system) {
            for (int i = 0; i < 5; ++i) system->update(1.0f / 60.0f);
        }
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
