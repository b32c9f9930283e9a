/*
 * Turns a list of integers into one joined string in the settings store and back. Loading splits
 * on the first character of kListSeparator while saving writes it whole, so the two agree only
 * while it is one character long.
 */
#include "game/base/ConfigList.h"

#include <cctype>
#include <cstdint>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"

namespace game {

int leadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capped at 2147483648, one past the int maximum, so that "-2147483648" still reads
        // exactly after negation, and a long run of digits cannot overflow the 64 bits.
        if (value > INT32_MAX + int64_t{1}) value = INT32_MAX + int64_t{1};
    }
    return clampToInt(negative ? -value : value);
}

std::vector<int> loadConfigList(const char* key, size_t minSize, size_t maxSize) {
    std::vector<int> values;
    const std::vector<std::string> parts = engine::SettingsStore::instance().getList(key, kListSeparator[0], maxSize);
    if (parts.size() >= 2) {
        for (const std::string& part : parts) values.push_back(leadingInt(part));
    }
    if (values.size() < minSize) values.resize(minSize, 0);
    return values;
}

void saveConfigList(const char* key, const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += kListSeparator;
        text += std::to_string(values[i]);
    }
    engine::SettingsStore::instance().setString(key, text);
}

}  // namespace game
