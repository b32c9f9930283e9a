#pragma once
// The stored form of a feature's list of integers ("_config" keys): decimal values joined by
// "*". Loading keeps a stored list only when it splits into at least two parts (a single
// value is ignored), reads each part as an optional sign and leading digits (0 when there
// are none, saturating at the int range), reads no more than `maxSize` entries (the rest of
// a longer list is dropped, and gone from the store at the next save) and pads with zeros to
// `minSize` entries.
#include <string>
#include <vector>

namespace game {

// More entries than any list the game keeps.
inline constexpr size_t kLongestStoredList = 256;

std::vector<int> loadConfigList(const char* key, size_t minSize, size_t maxSize = kLongestStoredList);
void saveConfigList(const char* key, const std::vector<int>& values);
// The leading integer of `text` as atoi reads it, without its undefined overflow.
int leadingInt(const std::string& text);

}  // namespace game
