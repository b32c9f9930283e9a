#pragma once
// The list of the tables' languages (assets/tables/languages.txt): for each column index its
// name, its own name for itself (as the language picker shows it) and whether the table check
// already requires every row to have a text in it.
#include <string>
#include <vector>

namespace tables {

struct Language {
    int index = 0;
    std::string name;
    std::string ownName;
    bool required = false;
};

// One line per language: <index><TAB><name><TAB><own name><TAB>required|later; "#" lines are
// comments. Every index 0..count-1 must be given once; each problem found is added to `errors`
// with its line. The result is ordered by index (empty when an index is missing).
std::vector<Language> readLanguageList(const std::string& path, int count, std::vector<std::string>& errors);

// "all", or indices separated by commas ("0,3"): the languages the check requires instead of
// the list's own marks. False on anything else or an index outside 0..count-1.
bool parseRequiredLanguages(const std::string& text, int count, std::vector<bool>& required);

}  // namespace tables
