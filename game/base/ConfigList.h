#pragma once
// The stored form of a feature's list of integers ("_config" keys): decimal values joined by
// "*". Loading keeps a stored list only when it splits into at least two parts (a single
// value is ignored), reads each part as an optional sign and leading digits (0 when there
// are none, saturating at the int range), and pads with zeros to `minSize` entries.
#include <string>
#include <vector>

namespace game {

std::vector<int> loadConfigList(const char* key, size_t minSize);
void saveConfigList(const char* key, const std::vector<int>& values);
// The leading integer of `text` as atoi reads it, without its undefined overflow.
int leadingInt(const std::string& text);

}  // namespace game
