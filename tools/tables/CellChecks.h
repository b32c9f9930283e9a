#pragma once
// What a translated cell must keep of its English: the printf conversions the code fills in
// and the line breaks ("#") the layout was made for.
#include <string>
#include <vector>

namespace tables {

// The printf conversions of a text, sorted (a multiset: translations may reorder them):
// "%d", "%s", "%1$s", "%.2f", "%%", "%-5d", "%lld" ... A "%" that starts no conversion
// ("50% off", a "%" at the end) is plain text and not listed. The blank flag is not read as
// one, so prose such as "5 % of" is not taken for a conversion.
std::vector<std::string> printfConversions(const std::string& text);

// The problems of `cell` against `english`, one text each (none when it keeps both).
std::vector<std::string> placeholderProblems(const std::string& english, const std::string& cell);

}  // namespace tables
