/*
 * Reads installed icon sets into memory and finds icons in them by "set:name". The constructor
 * does all the reading of sets; find and hasSetOf then just look in the maps it filled. The two
 * error functions at the end work as a pair: one words the error for a set that was not read, the
 * other recognises that wording in a finished list and folds all such lines into one.
 */
#include "tools/art/IconSets.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// A file that cannot be opened reads as an empty string, which then fails to parse as JSON; that
// is how a set without info.json passes.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

double numberOr(const cJSON* object, const char* key, double fallback) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsNumber(item) ? item->valuedouble : fallback;
}

// cJSON's lookups and type tests accept null, so a missing object leads to the fallback. The
// constructor relies on this when it asks for the name inside an author that may be absent.
std::string stringOr(const cJSON* object, const char* key, const std::string& fallback) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) ? item->valuestring : fallback;
}

}  // namespace

IconSets::IconSets(const std::string& dir) {
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::filesystem::path file = entry.path() / "icons.json";
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        const std::string text = readAll(file);
        cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
        if (!root) continue;
        const cJSON* prefix = cJSON_GetObjectItemCaseSensitive(root, "prefix");
        if (cJSON_IsString(prefix)) {
            // The key is the prefix inside the file, not the folder name, and two folders with the
            // same prefix fill one set.
            Set& set = sets_[prefix->valuestring];
            const double w = numberOr(root, "width", 16), h = numberOr(root, "height", 16);
            const cJSON* icons = cJSON_GetObjectItemCaseSensitive(root, "icons");
            for (const cJSON* icon = icons ? icons->child : nullptr; icon; icon = icon->next) {
                const cJSON* body = cJSON_GetObjectItemCaseSensitive(icon, "body");
                if (!cJSON_IsString(body)) continue;
                // An icon's own size wins over the set's: in a set of width 24 an icon that says
                // 32 gets 32, one that says nothing gets 24.
                set.icons[icon->string] = {body->valuestring, numberOr(icon, "width", w), numberOr(icon, "height", h)};
            }
            const cJSON* aliases = cJSON_GetObjectItemCaseSensitive(root, "aliases");
            for (const cJSON* alias = aliases ? aliases->child : nullptr; alias; alias = alias->next) {
                const cJSON* parent = cJSON_GetObjectItemCaseSensitive(alias, "parent");
                if (cJSON_IsString(parent)) set.aliases[alias->string] = parent->valuestring;
            }
            // The prefix serves as the name until info.json gives a better one, so every set read
            // has a credit.
            SetCredit credit{prefix->valuestring, "", "", ""};
            const std::string info = readAll(entry.path() / "info.json");
            if (cJSON* infoJson = cJSON_ParseWithLength(info.data(), info.size())) {
                const cJSON* lic = cJSON_GetObjectItemCaseSensitive(infoJson, "license");
                credit.name = stringOr(infoJson, "name", credit.name);
                credit.author = stringOr(cJSON_GetObjectItemCaseSensitive(infoJson, "author"), "name", "");
                credit.licence = stringOr(lic, "title", "");
                credit.url = stringOr(lic, "url", "");
                cJSON_Delete(infoJson);
            }
            credits_[prefix->valuestring] = credit;
        }
        // prefix points into this tree, so the tree is freed last; what is kept has been copied
        // into strings.
        cJSON_Delete(root);
    }
}

std::optional<Icon> IconSets::find(const std::string& ref) const {
    const auto colon = ref.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto set = sets_.find(ref.substr(0, colon));
    if (set == sets_.end()) return std::nullopt;
    std::string name = ref.substr(colon + 1);
    // Four lookups allow three alias hops: an icon behind a third alias is found, one behind a
    // fourth is not. The limit also ends a circle of aliases.
    for (int step = 0; step < 4; ++step) {
        if (const auto icon = set->second.icons.find(name); icon != set->second.icons.end()) return icon->second;
        const auto alias = set->second.aliases.find(name);
        if (alias == set->second.aliases.end()) break;
        name = alias->second;
    }
    return std::nullopt;
}

// Without a colon the whole ref is taken as the set's name, although find rejects such a ref.
bool IconSets::hasSetOf(const std::string& ref) const { return sets_.count(ref.substr(0, ref.find(':'))) != 0; }

namespace {
// Shared by the function that writes the error and the one that searches for it, so the two cannot
// drift apart.
constexpr const char* kSetNotInstalled = "icon set not installed: ";
}  // namespace

std::string setNotInstalledError(const std::string& ref) { return kSetNotInstalled + ref.substr(0, ref.find(':')); }

void collapseMissingSets(std::vector<std::string>& errors, const std::string& iconDir) {
    std::vector<std::string> sets, kept;
    int pictures = 0;
    for (std::string& e : errors) {
        // Searched anywhere in the line, because readRecipes puts the file and line number in
        // front.
        const size_t at = e.find(kSetNotInstalled);
        if (at == std::string::npos) {
            kept.push_back(std::move(e));
            continue;
        }
        ++pictures;
        // All text after the marker is the set's name: "a.tsv:3: icon set not installed: abc"
        // gives "abc". Anything appended to that error would become part of the name.
        const std::string set = e.substr(at + std::char_traits<char>::length(kSetNotInstalled));
        // Keeps each set once, in order of first appearance, while pictures counts every line.
        if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    }
    if (!sets.empty()) {
        std::string names;
        for (const std::string& set : sets) names += (names.empty() ? "" : ", ") + set;
        kept.push_back("the art's icon sets are not installed (" + names + ", looked for in " + iconDir + "; " +
                       std::to_string(pictures) + " pictures need them): scripts/install-deps.sh installs them");
    }
    // Other errors keep their order and the summary comes last; the old strings were moved from,
    // so the list has to be replaced.
    errors = std::move(kept);
}

}  // namespace art
