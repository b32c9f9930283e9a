#pragma once
// Localised text: the main table (620 rows x 30 languages, loaded once at launch into a fixed
// array), the current language, the font of each language and the fit of a text into the
// box its layout reserves (the widget's custom property "W*H").
//
// Rows, languages and cells outside the table read as "" (a stored language outside 0..29
// counts as language 0), so a damaged table or settings value never reaches past the array.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace game {

inline constexpr int kLanguageCount = 30;
inline constexpr int kMainTableRows = 620;
inline constexpr const char* kMainTableFile = "fast/expensive.csv";
inline constexpr const char* kLanguageKey = "expensive_index";
// The language whose script needs more height: its fit is allowed to grow further.
inline constexpr int kTallScriptLanguage = 29;

// Launch step: reads the main table, then deciphers the layout-name table (once).
void loadStringTables();
// Reads only the main table (again): tests and a table changed on disk.
void loadMainTable(const std::string& file = kMainTableFile);
// Number of rows the main table got from its file.
int mainTableRowCount();

// Stored "expensive_index" (default 0); a stored value outside 0..29 reads as 0.
int currentLanguage();
// Stores the language; values outside 0..29 are not stored.
void setLanguage(int language);

std::string localizedString(int row);
std::string localizedString(int row, int language);
// The row with `number` where its one "%d" stands. A cell the number cannot go into (no "%d",
// or another "%": an untranslated or damaged cell) gives nothing, so the caller shows its own
// form and the number is never lost, doubled or read as a format.
std::optional<std::string> localizedWithNumber(int row, int64_t number);

// Each sets the text, the language's font and, when the widget's custom property holds a box
// "W*H", the scale that fits the text into it (the widget keeps its scale otherwise).
void setLocalizedText(engine::Text* text, int row);
void setLocalizedText(engine::Text* text, const std::string& value);
void setLocalizedText(engine::Text* text, int row, int lines);
void setLocalizedText(engine::Text* text, const std::string& value, int lines);
// The row's text fitted into `box` (width, height) instead of the custom property's box.
void setLocalizedText(engine::Text* text, int row, const engine::Vec2& box);
void setLocalizedText(engine::Text* text, const std::string& value, const engine::Vec2& box);
// Font, then scale = min(box w / text w, box h / text h) capped at 1.05 (1.3 in language 29).
// A text with no width or height keeps its scale.
void fitTextToBox(engine::Text* text, const engine::Vec2& box);
void applyLanguageFont(engine::Text* text);
// The font of a given language, whatever the current one is: a text that names or quotes
// another language (the language picker's names) is drawn in that language's script.
void applyLanguageFont(engine::Text* text, int language);

// The font file a text uses in the current language: all-ASCII (or empty) text the western
// font, other text its language's font.
std::string languageFontFor(const std::string& text);
std::string languageFontFor(const std::string& text, int language);
inline constexpr const char* kWesternFont = "throughout/primitiveall_west.ttf";

// How a language is written, for shaping and line breaking: the ISO 15924 script of its own
// letters ("" for the Latin, Cyrillic and Greek languages: guessed from the text) and its
// language tag. Outside 0..29: language 0's.
struct LanguageScript {
    const char* script;
    const char* tag;
};
LanguageScript languageScript(int language);

// Spreads the text over `lines` lines (at least 1): grapheme clusters (a letter with its vowel
// signs and marks) evenly in languages written without spaces, whole words otherwise; the
// first lines take the remainder. A text that already holds a line break is returned as it
// is; one that is not valid UTF-8, in a language without spaces, gives "".
std::string splitTextIntoLines(const std::string& text, int lines);
bool languageUsesSpaces();
bool languageUsesSpaces(int language);
// Every byte in 32..126 (true for "").
bool isPrintableAscii(const std::string& text);
// The code points of UTF-8 text; false for malformed or overlong sequences, surrogates and
// values past U+10FFFF.
bool decodeUtf8Strict(const std::string& text, std::u32string& codePoints);
// Position of the current language in the language picker's list.
int languageListPosition();
int languageListPosition(int language);
// The language at list position `position` (the picker's button tag minus 2); 0 outside.
int languageAtListPosition(int position);

}  // namespace game
