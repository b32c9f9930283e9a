#include "engine/ui/TextAtlas.h"

#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/core/TextMetrics.h"

namespace engine {

namespace {

float cell(float v) { return v > 0 && std::isfinite(v) && v < 1e6f ? v : 0; }

}  // namespace

TextAtlas* TextAtlas::create(const std::string& text, const std::string& atlasFile, float cellWidth,
                             float cellHeight, char firstChar) {
    TextAtlas* t = create();
    if (!t) return nullptr;
    t->setAtlas(atlasFile, cellWidth, cellHeight, firstChar);
    t->setString(text);
    return t;
}

bool TextAtlas::init() { return Widget::init(); }

void TextAtlas::setAtlas(const std::string& atlasFile, float cellWidth, float cellHeight, char firstChar) {
    atlasFile_ = atlasFile;
    texture_ = atlasFile.empty() ? nullptr : TextureCache::instance().addImage(atlasFile);
    cellWidth_ = cell(cellWidth);
    cellHeight_ = cell(cellHeight);
    firstChar_ = firstChar;
    refreshNaturalSize();
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    refreshNaturalSize();
}

Size TextAtlas::naturalSize() const {
    return Size(cellWidth_ * static_cast<float>(text_.size()), text_.empty() ? 0 : cellHeight_);
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (text_.empty() || opacity == 0 || cellWidth_ <= 0 || cellHeight_ <= 0) return;
    const Size size = getContentSize();
    const Size natural = naturalSize();
    // A custom size stretches the cells to fill it.
    const float sx = natural.width > 0 ? size.width / natural.width : 1;
    const float sy = natural.height > 0 ? size.height / natural.height : 1;
    const AffineTransform stretched = world * AffineTransform{sx, 0, 0, sy, 0, 0};
    const Color4B tint(color, opacity);
    const int texW = texture_ ? texture_->width() : 0;
    const int texH = texture_ ? texture_->height() : 0;
    const int columns = static_cast<int>(static_cast<float>(texW) / cellWidth_);
    const int rows = static_cast<int>(static_cast<float>(texH) / cellHeight_);
    if (columns <= 0 || rows <= 0) {
        // No usable atlas: the same string as text, fitted into the label's box.
        renderer.addText(text_, "", cellHeight_ / TextMetrics::kLineHeightEm, natural, stretched, tint, 1, 1);
        return;
    }
    for (size_t i = 0; i < text_.size(); ++i) {
        int index = static_cast<int>(static_cast<unsigned char>(text_[i])) -
                    static_cast<int>(static_cast<unsigned char>(firstChar_));
        if (index < 0 || index >= columns * rows) continue;
        const float col = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
        Rect uv(col * cellWidth_ / static_cast<float>(texW), row * cellHeight_ / static_cast<float>(texH),
                cellWidth_ / static_cast<float>(texW), cellHeight_ / static_cast<float>(texH));
        AffineTransform at = stretched * AffineTransform{1, 0, 0, 1, cellWidth_ * static_cast<float>(i), 0};
        renderer.addQuad(texture_.get(), at, Size(cellWidth_, cellHeight_), uv, tint);
    }
}

}  // namespace engine
