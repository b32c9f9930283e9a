#pragma once
// What the game's JSON files have always been allowed beyond strict JSON, for the rare file
// the strict parser refuses: numbers beyond a double's range or integers beyond 64 bits
// (read as held to their range), numbers such as "01" or "1." (read as far as they make a
// number), control bytes between values (white space) and raw control bytes inside strings,
// and text after the first value.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json_tolerance {

// The largest double, written where a number overflows; JsonValue reads it back as infinite.
inline constexpr std::string_view kOverflow = "1.7976931348623157e308";

// The bytes as strict JSON where only the allowances above kept them from it: numbers written
// again as the values they stand for, control bytes between values as spaces, and control
// bytes inside strings as \u escapes of themselves.
std::string strictText(std::string_view bytes);

// Strings have always been read as C strings: what follows a "\u0000" in one is dropped.
inline std::string_view cText(std::string_view text) { return text.substr(0, text.find('\0')); }

// Where the first value of the text ends (after its closing bracket or last character), or 0
// when the text holds none; nothing after it is looked at.
size_t endOfFirstValue(std::string_view text);

// Whether only JSON white space follows `from`.
bool onlySpaceFrom(std::string_view text, size_t from);

}  // namespace engine::json_tolerance
