#pragma once
// Text in a bitmap font (engine/ui/BitmapFont.h). It is a Text whose font, size, color and
// outline come from the font's description, so code that handles labels generically can treat
// both kinds alike. A missing description still shows the string at the default size.
#include <string>

#include "engine/ui/Text.h"

namespace engine {

class TextBMFont : public Text {
public:
    ENGINE_CREATE_FUNC(TextBMFont)
    static TextBMFont* create(const std::string& text, const std::string& fontFile);
    bool init() override;
    const char* typeName() const override { return "TextBMFont"; }

    // Takes the font's description; the string stays.
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }

private:
    std::string fontFile_;
};

}  // namespace engine
