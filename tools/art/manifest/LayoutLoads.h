#pragma once
// The layouts the code loads through the layout-name table: a load call given layoutName(<entry>)
// (or a string set from it), or a call that takes the entry number itself. The entry is a
// number or a constant of the file, of its class's header, or one the whole code defines once;
// an entry computed at run time is reported as it is written, for the patterns file.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

// assets/layout-names.txt: entry number -> name; lines that do not parse go to `errors`.
std::map<int, std::string> parseLayoutNameTable(const std::string& text, std::vector<std::string>& errors);
// The table's name of entry n, or "entry<n>" for an entry it does not list.
std::string layoutEntryName(const std::map<int, std::string>& table, int n);

// Integer constants a file defines (kName = 123), by file stem ("LevelCompletion").
using ConstantsByFile = std::map<std::string, std::map<std::string, int>>;
void collectConstants(const std::string& code, const std::string& stem, ConstantsByFile& constants);

struct LayoutLoads {
    std::set<int> entries;
    std::set<std::string> computed;  // "layoutName(2964 + c)" / "openLayout(entry)", as written
};

// Adds the loads of one comment-free source to `out`; its constants are looked up in the files
// of `stems` (its own, then those it includes), then among those the code defines once.
void gatherLayoutLoads(const std::string& code, const std::vector<std::string>& stems, const ConstantsByFile& constants,
                       LayoutLoads& out);

}  // namespace art
