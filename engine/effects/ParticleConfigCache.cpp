#include "engine/effects/ParticleConfigCache.h"

#include "engine/services/PropertyList.h"

namespace engine {

namespace {

// Texture names come from the plist: keep them inside the asset folders.
bool safeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Textures are named relative to their plist first, as particle tools write them. That name is
// only a probe: asking the texture cache for it when it is not there would log a picture as
// missing that the name as written finds.
void findTexture(const std::string& plistFile, ParticleConfigCache::Plist& plist) {
    const std::string& written = plist.config->textureFile;
    if (!safeRelativeName(written)) return;
    plist.textureWritten = written;
    const size_t slash = plistFile.find_last_of('/');
    if (slash == std::string::npos) return;
    std::string beside = plistFile.substr(0, slash + 1) + written;
    if (FileUtils::instance().isFileExist(beside)) plist.textureBeside = std::move(beside);
}

ParticleConfigCache::Plist readPlist(const std::string& plistFile) {
    ParticleConfigCache::Plist plist;
    PropertyList::ValueMap dict;
    if (plistFile.empty() || !PropertyList::readDictionaryFile(plistFile, dict)) return plist;
    auto config = std::make_shared<ParticleConfig>();
    ParticleConfig::fromDictionary(dict, *config);
    plist.config = std::move(config);
    findTexture(plistFile, plist);
    return plist;
}

}  // namespace

FileKeyedCache<ParticleConfigCache::Plist>& ParticleConfigCache::plists() {
    static FileKeyedCache<Plist> cache;
    return cache;
}

const ParticleConfigCache::Plist& ParticleConfigCache::plist(const std::string& plistFile) {
    return plists().get(plistFile, [&plistFile] { return readPlist(plistFile); });
}

void ParticleConfigCache::purge() { plists().clear(); }

size_t ParticleConfigCache::size() { return plists().size(); }

}  // namespace engine
