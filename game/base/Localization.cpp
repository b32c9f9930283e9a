#include "game/base/Localization.h"

#include <array>

#include "engine/core/TextBreaks.h"

#include "game/base/ClusterLines.h"
#include "game/base/LayoutNames.h"
#include "game/base/StoredValues.h"
#include "game/base/StringTable.h"

namespace game {

namespace {

using MainTable = std::array<std::array<std::string, kLanguageCount>, kMainTableRows>;

MainTable& mainTable() {
    static MainTable table;
    return table;
}
int g_mainRows = 0;

// Languages written without spaces between words: lines are cut between characters.
constexpr std::array<int, 10> kNoSpaceLanguages = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
// Languages with a font of their own (for text that is not plain ASCII).
constexpr std::array<int, 11> kOwnFontLanguages = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29};

// The script and language tag of each language, by index (docs/tables.md). Chinese and
// Japanese are shaped as Han (kana shape the same way), Korean as Hangul, whose shaping joins
// conjoining jamo.
constexpr std::array<LanguageScript, kLanguageCount> kLanguageScripts = {{
    {"", "en"},        {"", "fr"},     {"", "de"},     {"", "es"},     {"Hani", "zh-Hans"}, {"Hani", "zh-Hant"},
    {"", "ru"},        {"Hani", "ja"}, {"Hang", "ko"}, {"Thai", "th"}, {"", "it"},          {"Laoo", "lo"},
    {"", "pt"},        {"", "tr"},     {"", "nl"},     {"Khmr", "km"}, {"Mymr", "my"},      {"", "pl"},
    {"Hani", "zh-HK"}, {"", "id"},     {"", "vi"},     {"", "sv"},     {"", "cs"},          {"", "ms"},
    {"", "nb"},        {"", "da"},     {"", "fi"},     {"", "el"},     {"Tibt", "bo"},      {"Deva", "hi"},
}};

// The language picker's list: position p (1..29) shows language kPickerLanguages[p - 1];
// position 0 is language 0.
constexpr std::array<int, 29> kPickerLanguages = {2,  1,  4,  3,  5,  6,  7,  8,  9,  10, 21, 13, 17, 22, 26,
                                                  20, 24, 25, 27, 14, 16, 12, 18, 11, 23, 19, 15, 28, 29};
// Its inverse: the list position of language l (1..29) is kListPositions[l - 1].
constexpr std::array<int, 29> kListPositions = {2,  1,  4,  3,  5,  6,  7,  8,  9,  10, 24, 22, 12, 20, 27,
                                                21, 13, 23, 26, 16, 11, 14, 25, 17, 18, 15, 19, 28, 29};

bool isValidLanguage(int language) { return language >= 0 && language < kLanguageCount; }

template <size_t N>
bool contains(const std::array<int, N>& values, int value) {
    for (int v : values) {
        if (v == value) return true;
    }
    return false;
}

// Strict UTF-8 decoding: false for malformed or overlong sequences and surrogates.
bool decodeStrict(const std::string& text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Pieces joined with "\n" after every line but the last; line i takes count / lines pieces,
// the first count % lines lines one more.
template <class Piece, class Append>
std::string distribute(const std::vector<Piece>& pieces, int lines, Append append) {
    const size_t count = pieces.size();
    const size_t each = count / static_cast<size_t>(lines);
    const size_t rest = count % static_cast<size_t>(lines);
    std::string out;
    size_t next = 0;
    for (size_t line = 0; line < static_cast<size_t>(lines); ++line) {
        const size_t take = each + (line < rest ? 1 : 0);
        for (size_t k = 0; k < take && next < count; ++k) append(out, pieces[next++]);
        if (line + 1 < static_cast<size_t>(lines)) out += '\n';
    }
    return out;
}

}  // namespace

void loadMainTable(const std::string& file) {
    MainTable& table = mainTable();
    for (auto& row : table) {
        for (auto& cell : row) cell.clear();
    }
    // Rows and cells beyond the fixed array are ignored rather than written past it.
    std::vector<TableRow> rows = loadScrambledTable(file, kMainTableRows, kLanguageCount);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) table[r][c] = std::move(rows[r][c]);
    }
    g_mainRows = static_cast<int>(rows.size());
}

void loadStringTables() {
    loadMainTable();
    decipherLayoutNames();
}

int mainTableRowCount() { return g_mainRows; }

int currentLanguage() {
    const int language = getStoredInt(kLanguageKey, 0);
    return isValidLanguage(language) ? language : 0;
}

void setLanguage(int language) {
    if (isValidLanguage(language)) setStoredInt(kLanguageKey, language);
}

std::string localizedString(int row) { return localizedString(row, currentLanguage()); }

std::string localizedString(int row, int language) {
    if (row < 0 || row >= kMainTableRows) return {};
    if (!isValidLanguage(language)) language = 0;
    return mainTable()[static_cast<size_t>(row)][static_cast<size_t>(language)];
}

std::optional<std::string> localizedWithNumber(int row, int64_t number) {
    std::string text = localizedString(row);
    const size_t mark = text.find('%');
    if (mark == std::string::npos || text.compare(mark, 2, "%d") != 0 || text.find('%', mark + 1) != std::string::npos)
        return std::nullopt;
    return text.replace(mark, 2, std::to_string(number));
}

std::string languageFontFor(const std::string& text) { return languageFontFor(text, currentLanguage()); }

std::string languageFontFor(const std::string& text, int language) {
    if (isPrintableAscii(text)) return kWesternFont;
    if (!contains(kOwnFontLanguages, language)) return kWesternFont;
    return "throughout/primitive" + std::to_string(language) + ".ttf";
}

LanguageScript languageScript(int language) {
    return kLanguageScripts[static_cast<size_t>(isValidLanguage(language) ? language : 0)];
}

bool languageUsesSpaces() { return languageUsesSpaces(currentLanguage()); }

bool languageUsesSpaces(int language) { return !contains(kNoSpaceLanguages, language); }

bool isPrintableAscii(const std::string& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 126) return false;
    }
    return true;
}

std::string splitTextIntoLines(const std::string& text, int lines) {
    if (lines < 1) lines = 1;
    // A text the table already breaks ("#") keeps its own lines: splitting it again would break
    // inside them and leave a word on a line of its own.
    const bool brokenByTable = text.find('\n') != std::string::npos;
    if (!languageUsesSpaces()) {
        std::u32string codePoints;
        if (!decodeStrict(text, codePoints)) return {};
        if (brokenByTable) return text;
        // A vowel sign or mark stays with its letter: no line starts with one.
        std::vector<std::string> clusters;
        size_t begin = 0;
        for (size_t end : engine::graphemeEnds(text)) {
            clusters.push_back(text.substr(begin, end - begin));
            begin = end;
        }
        return breakClustersIntoLines(clusters, lines);
    }
    if (brokenByTable) return text;
    // A word starts at a non-blank that follows a blank and keeps its trailing blanks.
    std::vector<std::string> words;
    for (size_t i = 0; i < text.size(); ++i) {
        if (words.empty() || (i > 0 && isBlank(text[i - 1]) && !isBlank(text[i]))) words.emplace_back();
        words.back() += text[i];
    }
    return distribute(words, lines, [](std::string& out, const std::string& word) { out += word; });
}

bool decodeUtf8Strict(const std::string& text, std::u32string& codePoints) { return decodeStrict(text, codePoints); }

int languageListPosition() { return languageListPosition(currentLanguage()); }

int languageListPosition(int language) {
    if (language < 1 || language >= kLanguageCount) return 0;
    return kListPositions[static_cast<size_t>(language - 1)];
}

int languageAtListPosition(int position) {
    if (position < 1 || position >= kLanguageCount) return 0;
    return kPickerLanguages[static_cast<size_t>(position - 1)];
}

}  // namespace game
