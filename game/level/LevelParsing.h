#pragma once
// Number and list reading shared by the level readers. Numbers read the way the C library's
// atoi reads them (leading blanks, optional sign, digits; anything else ends the number and
// no number reads as 0), but saturate instead of overflowing.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace game::levelparse {

int toInt(std::string_view text);
// Decimal number with an optional fraction and exponent; 0 when there is no number.
float toFloat(std::string_view text);
// Splits at every separator and keeps empty pieces ("a//b" gives three pieces, "" gives one).
std::vector<std::string_view> split(std::string_view text, char separator);
// The same pieces without a list: the first ones in `out` (as many as it holds), the count of
// them all returned. A reader that wants a few fields of each of many lines takes no memory.
size_t splitFirst(std::string_view text, char separator, std::span<std::string_view> out);
// Integer division by three of c and of 2c, without overflowing for large c.
int oneThird(int c);
int twoThirds(int c);

}  // namespace game::levelparse
