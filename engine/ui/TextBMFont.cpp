/*
 * Copies a bitmap font description into the label each time a font file is set, so text setters
 * called afterwards override it until the next setFontFile.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/ui/BitmapFont.h"

namespace engine {

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
    TextBMFont* t = create();
    if (!t) return nullptr;
    t->setFontFile(fontFile);
    t->setString(text);
    return t;
}

bool TextBMFont::init() {
    if (!Text::init()) return false;
    setFontSize(BitmapFontDesc::kDefaultSize);
    return true;
}

void TextBMFont::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    const BitmapFontDesc& desc = BitmapFont::describe(fontFile);
    setFontName(desc.font);
    setFontSize(desc.size);
    setTextColor(desc.color);
    // Without the else branch, the outline of an earlier font would stay.
    if (desc.outlineSize > 0) enableOutline(desc.outlineColor, desc.outlineSize);
    else disableOutline();
}

}  // namespace engine
