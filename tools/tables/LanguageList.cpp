/*
 * Reads the language list into a vector indexed by language, and turns a command-line choice of
 * languages into one flag for each index. Both go through the same index parser, so they accept
 * the same numbers and range. The list reader goes on after a bad line to gather further errors,
 * but hands back languages only when it added none.
 */
#include "tools/tables/LanguageList.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/tables/TableSource.h"

namespace tables {

namespace {

constexpr const char* kRequiredMark = "required";
constexpr const char* kLaterMark = "later";

// The whole text has to be a number: "3x" leaves `end` at the x, and an empty text leaves it at
// the start. errno is cleared first because strtol sets it on overflow but does not reset it.
// `index` is written only on success.
bool parseIndex(const std::string& text, int count, int& index) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < 0 || value >= count) return false;
    index = static_cast<int>(value);
    return true;
}

}  // namespace

std::vector<Language> readLanguageList(const std::string& path, int count, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot read the language list");
        return {};
    }
    std::vector<Language> languages(static_cast<size_t>(count));
    std::vector<bool> seen(static_cast<size_t>(count), false);
    // `errors` may already hold entries of the caller's; only those added from here on make the
    // list invalid.
    const size_t firstError = errors.size();
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        const std::vector<std::string> fields = splitTabs(line);
        Language language;
        // The field count is tested first, so the accesses to fields[1] to fields[3] below stay in
        // range.
        if (fields.size() != 4 || !parseIndex(fields[0], count, language.index)) {
            errors.push_back(where + "expected <index 0.." + std::to_string(count - 1) +
                             "><TAB><name><TAB><own name><TAB>required|later");
            continue;
        }
        if (fields[3] != kRequiredMark && fields[3] != kLaterMark) {
            errors.push_back(where + "the last field is \"" + fields[3] + "\", not required or later");
            continue;
        }
        if (fields[1].empty() || fields[2].empty()) {
            errors.push_back(where + "a language needs its name and its own name");
            continue;
        }
        if (seen[static_cast<size_t>(language.index)]) {
            errors.push_back(where + "language " + fields[0] + " given twice");
            continue;
        }
        language.name = fields[1];
        language.ownName = fields[2];
        language.required = fields[3] == kRequiredMark;
        // An index is marked only once its line has passed each test. A line for language 2 whose
        // last field is "maybe" therefore gives two errors: the bad field here, and "language 2 is
        // not listed" below, unless another line supplies it.
        seen[static_cast<size_t>(language.index)] = true;
        languages[static_cast<size_t>(language.index)] = language;
    }
    for (int i = 0; i < count; ++i) {
        if (!seen[static_cast<size_t>(i)])
            errors.push_back(path + ": language " + std::to_string(i) + " is not listed");
    }
    // A list with any fault is no list: no language is checked against a half-read one.
    if (errors.size() > firstError) languages.clear();
    return languages;
}

// `required` is overwritten from the start, also when the result is false, so a caller must not go
// on using its former marks after a failure.
bool parseRequiredLanguages(const std::string& text, int count, std::vector<bool>& required) {
    required.assign(static_cast<size_t>(count), text == "all");
    if (text == "all") return true;
    std::istringstream list(text);
    bool any = false;
    for (std::string item; std::getline(list, item, ',');) {
        int index = 0;
        // An empty item, as in "0,,3", is no number and fails the whole list. A repeated index
        // only sets the same flag again.
        if (!parseIndex(item, count, index)) return false;
        required[static_cast<size_t>(index)] = true;
        any = true;
    }
    // An empty text yields no items and so ends here as false.
    return any;
}

}  // namespace tables
