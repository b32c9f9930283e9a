/*
 * Reads and writes single values in the settings store, with a null key guarded on each path, and
 * cuts stored lists into pieces.
 */
#include "game/base/StoredValues.h"

#include "engine/services/SettingsStore.h"

namespace game {

namespace {
engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
}  // namespace

int getStoredInt(const char* key, int defaultValue) {
    if (!key) return defaultValue;
    return store().getInt(key, defaultValue);
}

// Floors the default as well as the stored value, so a default of -1 also comes back as 0.
int getStoredCount(const char* key, int defaultValue) {
    const int value = getStoredInt(key, defaultValue);
    return value < 0 ? 0 : value;
}

void setStoredInt(const char* key, int value) {
    if (key) store().setInt(key, value);
}

bool getStoredBool(const char* key, bool defaultValue) {
    if (!key) return defaultValue;
    return store().getBool(key, defaultValue);
}

void setStoredBool(const char* key, bool value) {
    if (key) store().setBool(key, value);
}

std::vector<std::string> splitString(std::string text, const std::string& delimiters, bool skipEmpty) {
    std::vector<std::string> pieces;
    if (delimiters.empty()) {
        if (!text.empty() || !skipEmpty) pieces.push_back(std::move(text));
        return pieces;
    }
    const char separator = delimiters[0];
    // Turning every delimiter into the first one lets a single-character search do the cutting:
    // with delimiters "*,", "a,b*c" becomes "a*b*c".
    for (char& c : text) {
        if (delimiters.find(c) != std::string::npos) c = separator;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        if (at > start || !skipEmpty) pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // After a trailing separator start equals the size, where substr still gives "": "a*" yields
    // {"a", ""}, or {"a"} with skipEmpty.
    if (start < text.size() || !skipEmpty) pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace game
