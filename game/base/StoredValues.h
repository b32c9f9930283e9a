#pragma once
// Typed access to the settings store with a default, and the splitter of stored lists. A
// missing key reads as the default; every write is immediate (there is no save step).
#include <string>
#include <vector>

namespace game {

int getStoredInt(const char* key, int defaultValue);
void setStoredInt(const char* key, int value);
// A stored count (coins, items, dice, stars): never below 0, as every change floors it there;
// a damaged negative value reads as 0, so it is neither shown nor spent.
int getStoredCount(const char* key, int defaultValue);
bool getStoredBool(const char* key, bool defaultValue);
void setStoredBool(const char* key, bool value);

inline int getStoredInt(const std::string& key, int defaultValue) { return getStoredInt(key.c_str(), defaultValue); }
inline void setStoredInt(const std::string& key, int value) { setStoredInt(key.c_str(), value); }
inline int getStoredCount(const std::string& key, int defaultValue) { return getStoredCount(key.c_str(), defaultValue); }
inline bool getStoredBool(const std::string& key, bool defaultValue) { return getStoredBool(key.c_str(), defaultValue); }
inline void setStoredBool(const std::string& key, bool value) { setStoredBool(key.c_str(), value); }

// Stored lists keep their values in one string with "*" between them.
inline constexpr const char* kListSeparator = "*";

// Cuts `text` at every character that occurs in `delimiters` (all of them count as the first
// one). Each piece is kept unless it is empty and `skipEmpty` is set, so "" gives {""} and
// "a**b" gives {"a", "", "b"} without skipEmpty. An empty `delimiters` gives the text whole
// (or nothing, for an empty text with skipEmpty).
std::vector<std::string> splitString(std::string text, const std::string& delimiters, bool skipEmpty);

}  // namespace game
