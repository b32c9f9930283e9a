#pragma once
// A label drawn from a glyph atlas: one image holding equal cells in rows, left to right, the
// first cell showing `firstChar` and each next cell the next character ("0123456789" in an
// image 350 x 42 with 35 x 42 cells). Each byte of the string takes one cell's width, so the
// size is (length x cell width) by cell height. Characters the atlas does not hold leave a
// blank cell. Without the image the string is drawn as text in the same box, so a missing
// atlas still reads.
#include <string>

#include "engine/core/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextAtlas : public Widget {
public:
    ENGINE_CREATE_FUNC(TextAtlas)
    static TextAtlas* create(const std::string& text, const std::string& atlasFile, float cellWidth,
                             float cellHeight, char firstChar);
    bool init() override;
    const char* typeName() const override { return "TextAtlas"; }

    // Cell sizes that are not positive finite numbers count as 0 (the label measures empty).
    void setAtlas(const std::string& atlasFile, float cellWidth, float cellHeight, char firstChar);
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    char getFirstChar() const { return firstChar_; }
    Texture2D* getTexture() const { return texture_.get(); }

    const std::string& getString() const { return text_; }
    std::string describeText() const override { return text_; }
    void setString(const std::string& text);

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Size naturalSize() const override;

private:
    std::string text_;
    std::string atlasFile_;
    RefPtr<Texture2D> texture_;
    float cellWidth_ = 0, cellHeight_ = 0;
    char firstChar_ = '0';
};

}  // namespace engine
