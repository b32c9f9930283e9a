#pragma once
// Words written into layouts: a layout's "text" is what shows until the code sets it, so a
// word there is a word no table row translates.
#include <set>
#include <string>
#include <vector>

namespace tables {

// Two or more letters in a row, in any script (Unicode letters; the marks written on a letter,
// as in Devanagari or Thai, continue its word). Digits, signs and one-letter symbols ("X1",
// "x2") are no words; text that is not UTF-8 counts as a word, as nothing can be said of it.
bool holdsWord(const std::string& text);

struct LayoutWord {
    std::string file;  // relative to the folder searched
    std::string node;  // the node's name
    std::string text;
};

// Every "text" of every *.layout.json under `folder` that holds a word and is not one of
// `allowed` (texts that are names or signs, compared whole). Unreadable files go to `errors`.
std::vector<LayoutWord> findLayoutWords(const std::string& folder, const std::set<std::string>& allowed,
                                        std::vector<std::string>& errors);

}  // namespace tables
