#pragma once
// A fragment shader named by file. None of our backends compiles shader source: the window
// computes the few effects it knows on the CPU (grey scale), so a shader says which of those
// it stands for, and the source is only kept. A shader standing for FragmentEffect::None
// draws the sprite as it is.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"

namespace engine {

class FragmentShader : public Ref {
public:
    // Null when the file is missing or empty, as a shader that does not build would be.
    static FragmentShader* createFromFile(const std::string& file, FragmentEffect effect);
    // A shader with no file: only its effect.
    static FragmentShader* createBuiltIn(FragmentEffect effect);
    bool init() { return true; }

    FragmentEffect effect() const { return effect_; }
    const std::string& file() const { return file_; }
    const std::string& source() const { return source_; }

private:
    FragmentEffect effect_ = FragmentEffect::None;
    std::string file_;
    std::string source_;
};

}  // namespace engine
