#pragma once
// Text of a feature's own table "fast/<file>", loaded on demand; only the last table read
// stays in memory. Also the digit grouping of prices and amounts.
#include <string>
#include <vector>

#include "game/base/StringTable.h"

namespace game {

class FeatureStrings {
public:
    // The row's cell in the current language. A request for another file, or for a row
    // beyond the cached ones, (re)loads the file first; a row or cell that still does not
    // exist reads as "".
    static std::string localizedText(const std::string& file, int row);
    // "1,234,567": "," after every third digit from the right when more digits follow.
    static std::string formatThousands(int value);
    static std::string formatThousands(const std::string& digits);
    // A store price in US cents as the offers show it: 299 reads "$2.99", 1999 "$19.99".
    static std::string formatPriceCents(int cents);

    static std::string lastLangFile;
    static std::vector<TableRow> allLines;
};

}  // namespace game
