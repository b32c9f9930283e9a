#pragma once
// The pictures the game can ask for, gathered from where it names them: the layouts and other
// JSON of the runtime tree, the tables, the code's literals, and the names the code builds at
// run time (listed with their ranges in assets/art/patterns.tsv).
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

// A file's bytes; "" when it cannot be read.
std::string readAll(const std::filesystem::path& path);

// Every quoted "....png" / "....jpg" in `text` without format marks (%, {, }, spaces).
void collectQuotedNames(const std::string& text, std::set<std::string>& names);
// Every `....png` / `....jpg` word of a table or a particle description (tab, space, quote or
// tag separated).
void collectTableNames(const std::string& text, std::set<std::string>& names);
// Every quoted format string ending in .png/.jpg that holds a % mark, as written.
void collectFormats(const std::string& text, std::set<std::string>& formats);

// "a{1..3}b.png" expanded to a1b.png a2b.png a3b.png; several ranges multiply. A malformed range
// gives the text as it is.
std::vector<std::string> expandRanges(const std::string& pattern);

struct NamePattern {
    std::string pattern;  // with {a..b} ranges
    std::string format;   // the code's format string it stands for
    std::string where;    // file:line in patterns.tsv
};

// Reads the patterns file; lines that do not parse go to `errors`.
std::vector<NamePattern> readPatterns(const std::string& path, std::vector<std::string>& errors);

struct PictureManifest {
    std::map<std::string, std::string> namedBy;  // picture -> first file that names it
};

// Walks `runtimeDir` (*.json and the skeleton descriptions *.skel), `sourceDir`/{game,engine,dev/gallery} (*.cpp, *.h) and
// `sourceDir`/assets/tables (*.tsv), adds the expanded patterns, and reports every code format
// no pattern stands for in `errors`.
PictureManifest gatherPictureNames(const std::string& runtimeDir, const std::string& sourceDir,
                                   const std::vector<NamePattern>& patterns, std::vector<std::string>& errors);

}  // namespace art
