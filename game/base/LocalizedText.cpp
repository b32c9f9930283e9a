// Setting localised text into text widgets: the string, the language's font and the fit into
// the box the layout reserved for it.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/EngineLog.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"

namespace game {

namespace {

constexpr float kMaxFitScale = 1.05f;
constexpr float kTallScriptFitScale = 1.3f;
// A text fitted below this scale reads too small on a phone: its row is too long for the box
// the layout reserved and wants a shorter wording in that language.
constexpr float kReadableFitScale = 0.6f;
constexpr const char* kTooLongLine = "text too long for its box";

float fitCap() { return currentLanguage() == kTallScriptLanguage ? kTallScriptFitScale : kMaxFitScale; }

bool parseDimension(const std::string& text, long& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != text.c_str() && *end == '\0' && value > 0;
}

// The box "W*H" of the widget's custom property; false when it has none (or a broken one:
// fewer than two parts, or parts that are not positive numbers).
bool customBox(const engine::Text* text, float& width, float& height) {
    const std::string& property = engine::getCustomProperty(text);
    if (property.size() < 3) return false;
    const std::vector<std::string> parts = splitString(property, "*", false);
    long w = 0;
    long h = 0;
    if (parts.size() < 2 || !parseDimension(parts[0], w) || !parseDimension(parts[1], h)) return false;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

// Once per text and box, so a screen's run in each language lists the rows to shorten
// ("#" stands for a line break, as in the table sources).
void reportTooLong(const engine::Text* text, float scale, float boxWidth, float boxHeight) {
    if (!(scale < kReadableFitScale)) return;
    std::string shown = text->getString();
    std::replace(shown.begin(), shown.end(), '\n', '#');
    char box[48];
    std::snprintf(box, sizeof box, "%.0f*%.0f", boxWidth, boxHeight);
    char details[64];
    std::snprintf(details, sizeof details, " in language %d (scale %.2f): ", currentLanguage(), scale);
    engine::EngineLog::instance().writeOnce(std::string(kTooLongLine) + box + "\n" + shown,
                                            std::string(kTooLongLine) + " " + box + details + "\"" + shown + "\"");
}

void fitToCustomBox(engine::Text* text) {
    float boxWidth = 0;
    float boxHeight = 0;
    if (!customBox(text, boxWidth, boxHeight)) return;
    const engine::Size size = text->getVirtualRendererSize();
    // An empty text has no size to scale from: it keeps its scale.
    if (!(size.width > 0) || !(size.height > 0)) return;
    const float sx = boxWidth / size.width;
    float sy = boxHeight / size.height;
    if (currentLanguage() == kTallScriptLanguage) sy *= kTallScriptFitScale;
    const float scale = std::min(sx, sy);
    reportTooLong(text, scale, boxWidth, boxHeight);
    text->setScale(std::min(scale, fitCap()));
}

void setWithFontAndFit(engine::Text* text, const std::string& value) {
    text->setString(value);
    applyLanguageFont(text);
    fitToCustomBox(text);
}

}  // namespace

void applyLanguageFont(engine::Text* text) { applyLanguageFont(text, currentLanguage()); }

void applyLanguageFont(engine::Text* text, int language) {
    if (text) text->setFontName(languageFontFor(text->getString(), language));
}

void setLocalizedText(engine::Text* text, int row) {
    if (text) setWithFontAndFit(text, localizedString(row));
}

void setLocalizedText(engine::Text* text, const std::string& value) {
    if (text) setWithFontAndFit(text, value);
}

void setLocalizedText(engine::Text* text, int row, int lines) {
    if (text) setWithFontAndFit(text, splitTextIntoLines(localizedString(row), lines));
}

void setLocalizedText(engine::Text* text, const std::string& value, int lines) {
    if (text) setWithFontAndFit(text, splitTextIntoLines(value, lines));
}

void setLocalizedText(engine::Text* text, int row, const engine::Vec2& box) {
    if (!text) return;
    setLocalizedText(text, row);
    fitTextToBox(text, box);
}

void setLocalizedText(engine::Text* text, const std::string& value, const engine::Vec2& box) {
    if (!text) return;
    setLocalizedText(text, value);
    fitTextToBox(text, box);
}

void fitTextToBox(engine::Text* text, const engine::Vec2& box) {
    if (!text) return;
    applyLanguageFont(text);
    const engine::Size size = text->getVirtualRendererSize();
    if (!(size.width > 0) || !(size.height > 0)) return;
    const float scale = std::min(box.x / size.width, box.y / size.height);
    // A NaN box would poison the scale; such a box leaves the text as it is.
    if (scale != scale) return;
    reportTooLong(text, scale, box.x, box.y);
    text->setScale(std::min(scale, fitCap()));
}

}  // namespace game
