/*
 * Looks up localized cells through a one-table cache and formats numbers for display. Asking for a
 * different file replaces the cache, so alternating between two files reloads on every switch.
 */
#include "game/base/FeatureStrings.h"

#include <cstdint>
#include <cstdio>

#include "game/base/Localization.h"

namespace game {

std::string FeatureStrings::lastLangFile;
std::vector<TableRow> FeatureStrings::allLines;

std::string FeatureStrings::localizedText(const std::string& file, int row) {
    if (row < 0) return {};
    const auto index = static_cast<size_t>(row);
    // A row past the end of the cached file reloads it on each request, which also retries a table
    // that came back empty.
    if (file != lastLangFile || index >= allLines.size()) {
        lastLangFile = file;
        allLines = loadScrambledTable("fast/" + file, 0, kLanguageCount);
    }
    if (index >= allLines.size()) return {};
    const TableRow& cells = allLines[index];
    // A short row has no cell for the later languages: those read as "".
    const auto language = static_cast<size_t>(currentLanguage());
    return language < cells.size() ? cells[language] : std::string();
}

std::string FeatureStrings::formatThousands(int value) {
    const int64_t wide = value;
    // Widened because the lowest int has no positive counterpart. The sign is added after
    // grouping: left among the digits, -123456 would read "-,123,456".
    if (wide >= 0) return formatThousands(std::to_string(wide));
    std::string text(1, '-');
    text += formatThousands(std::to_string(-wide));
    return text;
}

std::string FeatureStrings::formatPriceCents(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(cents) / 100.0);
    return text;
}

std::string FeatureStrings::formatThousands(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        const size_t left = digits.size() - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

}  // namespace game
