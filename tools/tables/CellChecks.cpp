/*
 * Compares a translated cell with its English text by taking the printf conversions out of both,
 * sorting them and comparing the two lists, then comparing the number of "#" characters. The scan
 * follows the printf grammar by hand, one optional part after another, and holds no state between
 * calls.
 */
#include "tools/tables/CellChecks.h"

#include <algorithm>
#include <cstring>

namespace tables {

namespace {

constexpr const char* kFlags = "-+#0'";
constexpr const char* kLengths = "hlLqjzt";
constexpr const char* kConversions = "diouxXeEfFgGaAcspn";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strchr also finds the terminating '\0' of the set, so without the first test the '\0' that peek
// gives at the end of the text would match, and the flag and length loops would run on past it.
bool isOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The length of the conversion that starts at text[at] == '%', 0 when none starts there.
size_t conversionLength(const std::string& text, size_t at) {
    size_t i = at + 1;
    auto peek = [&text, &i] { return i < text.size() ? text[i] : '\0'; };
    if (peek() == '%') return 2;
    // A position "1$" only when digits and the dollar follow.
    size_t j = i;
    while (j < text.size() && isDigit(text[j])) ++j;
    // For "%1$s" at 0, j stops at the '$' (2), i moves to 3 and the length comes out as 4. In
    // "%5d" no '$' follows, so i stays and the 5 is read again below as the width.
    if (j > i && j < text.size() && text[j] == '$') i = j + 1;
    while (isOneOf(peek(), kFlags)) ++i;
    if (peek() == '*') ++i;
    while (isDigit(peek())) ++i;
    if (peek() == '.') {
        ++i;
        if (peek() == '*') ++i;
        while (isDigit(peek())) ++i;
    }
    while (isOneOf(peek(), kLengths)) ++i;
    return isOneOf(peek(), kConversions) ? i + 1 - at : 0;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
    return text.empty() ? "none" : text;
}

}  // namespace

std::vector<std::string> printfConversions(const std::string& text) {
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        const size_t length = conversionLength(text, i);
        if (length == 0) continue;
        found.push_back(text.substr(i, length));
        // Steps to the conversion's last character, as the loop adds one more. In "%%d" the second
        // '%' is thereby skipped and does not start a "%d" of its own.
        i += length - 1;
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> placeholderProblems(const std::string& english, const std::string& cell) {
    std::vector<std::string> problems;
    const std::vector<std::string> want = printfConversions(english);
    const std::vector<std::string> have = printfConversions(cell);
    // The conversions are compared as written, so "%1$s" against "%s", or "%5d" against "%d", is a
    // difference.
    if (want != have) problems.push_back("placeholders " + joined(have) + " but English has " + joined(want));
    const auto breaks = [](const std::string& text) { return std::count(text.begin(), text.end(), '#'); };
    if (breaks(english) != breaks(cell)) {
        problems.push_back(std::to_string(breaks(cell)) + " line breaks (#) but English has " +
                           std::to_string(breaks(english)));
    }
    return problems;
}

}  // namespace tables
