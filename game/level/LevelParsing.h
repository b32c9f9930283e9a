#pragma once
// Number and list reading shared by the level readers. Numbers read the way the C library's
// atoi reads them (leading blanks, optional sign, digits; anything else ends the number and
// no number reads as 0), but saturate instead of overflowing.
#include <string_view>
#include <vector>

namespace game::levelparse {

int toInt(std::string_view text);
// Decimal number with an optional fraction and exponent; 0 when there is no number.
float toFloat(std::string_view text);
// Splits at every separator and keeps empty pieces ("a//b" gives three pieces, "" gives one).
std::vector<std::string_view> split(std::string_view text, char separator);
// Integer division by three of c and of 2c, without overflowing for large c.
int oneThird(int c);
int twoThirds(int c);

}  // namespace game::levelparse
