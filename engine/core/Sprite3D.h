#pragma once
// A textured box drawn in depth: a die, say. Its model (engine/core/BoxModel.h) gives the box's
// size and where each face lies on the texture; the node's scale turns model units into design
// units and its full 3-D rotation, with the 3-D rotations of its ancestors, turns the box.
//
// The box is centred on the node's position. Its corners are projected in perspective about
// that point, at the camera's eye distance; faces turned away are dropped and the rest drawn
// farthest first as textured triangles, lit by a fixed light from the viewer's upper left.
// Opacity, colour and global z cascade as on every node.
#include <string>
#include <vector>

#include "engine/core/BoxModel.h"
#include "engine/core/Node.h"
#include "engine/core/Rotation3D.h"
#include "engine/core/Texture.h"

namespace engine {

class Sprite3D : public Node {
public:
    // A missing or broken model gives the unit cube with the whole texture on every face; a
    // missing texture gives plain faces.
    static Sprite3D* create(const std::string& modelFile, const std::string& textureFile);
    bool initWithFiles(const std::string& modelFile, const std::string& textureFile);
    const char* typeName() const override { return "Sprite3D"; }

    const BoxModel& getModel() const { return model_; }
    bool isFallbackModel() const { return fallback_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // The box's turn and scale in design space: the camera's zoom, the ancestors' and its own.
    Mat3 getLinearToScene() const;

    // Model files that could not be read, each once, for the runner's asset report.
    static const std::vector<std::string>& missingFiles();
    static void clearMissingFiles();

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    BoxModel model_;
    bool fallback_ = false;
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
