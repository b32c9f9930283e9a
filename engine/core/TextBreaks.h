#pragma once
// Where a text may be cut, through ICU: between grapheme clusters (a base letter with its
// vowel signs and combining marks is one) and at line-break opportunities (after spaces in
// Latin, between CJK characters, between the dictionary words of Thai, Lao, Khmer and
// Burmese). Offsets are bytes of the UTF-8 text; malformed bytes count as one character each,
// so every piece cut at these offsets is a piece of the input.
#include <string>
#include <vector>

namespace engine {

// Ascending byte offsets at which a grapheme cluster ends; the last is the text's size
// (none for an empty text).
std::vector<size_t> graphemeEnds(const std::string& utf8);

// Ascending byte offsets after which a line may break, by the rules of `language` (a tag such
// as "th"; empty: the root rules); the last is the text's size (none for an empty text).
std::vector<size_t> lineBreakEnds(const std::string& utf8, const std::string& language = {});

// Whether a code point is a combining mark or vowel sign (general category Mn or Mc), the
// kind of character no line may start with.
bool isCombiningMark(char32_t codePoint);

}  // namespace engine
