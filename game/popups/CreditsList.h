#pragma once
// The credits the art tool writes at build time (art/credits.tsv): one line per icon set or
// font the game's pictures and texts are made from, "name<TAB>author<TAB>licence<TAB>licence
// url"; lines starting with '#' are comments.
#include <string>
#include <vector>

namespace game {

struct CreditLine {
    std::string name;
    std::string author;
    std::string licence;
    std::string url;  // may be empty
};

// The well-formed lines of `text`, in file order. A line without a name, an author and a
// licence is left out, so a damaged file gives fewer lines, never a half-filled one.
std::vector<CreditLine> parseCredits(const std::string& text);

}  // namespace game
