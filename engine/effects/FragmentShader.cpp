/*
 * Builds shader objects that pair an effect with optional source text, loaded through FileUtils or
 * left empty for built-in ones.
 */
#include "engine/effects/FragmentShader.h"

#include "engine/services/FileUtils.h"

namespace engine {

FragmentShader* FragmentShader::createFromFile(const std::string& file, FragmentEffect effect) {
    FileUtils& files = FileUtils::instance();
    std::string full = files.fullPathForFilename(file);
    if (full.empty()) return nullptr;
    std::string source = files.getStringFromFile(full);
    // An empty file fails like a missing one, so a shader returned from here has source text.
    if (source.empty()) return nullptr;
    FragmentShader* shader = createRef<FragmentShader>();
    if (!shader) return nullptr;
    shader->effect_ = effect;
    // Stores the name as requested, not the resolved path.
    shader->file_ = file;
    shader->source_ = std::move(source);
    return shader;
}

FragmentShader* FragmentShader::createBuiltIn(FragmentEffect effect) {
    FragmentShader* shader = createRef<FragmentShader>();
    if (shader) shader->effect_ = effect;
    return shader;
}

}  // namespace engine
