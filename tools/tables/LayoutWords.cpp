/*
 * Searches a folder tree for layout files, parses each as JSON and walks it for "text" strings
 * that hold a word and are not allowed. Letters and marks are told apart by HarfBuzz's Unicode
 * categories, so the test works on code points and not on bytes. A file that fails to parse is
 * reported and the search goes on with the next, so the result may be partial when `errors` has
 * grown.
 */
#include "tools/tables/LayoutWords.h"

#include <cjson/cJSON.h>
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/base/Localization.h"

namespace tables {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLayoutSuffix = ".layout.json";

bool isLetter(hb_unicode_general_category_t category) {
    switch (category) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER: return true;
        default: return false;
    }
}

bool isMark(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Visits objects and arrays at any depth, under whatever key they stand, and puts a node's own
// word before those of its children. Other values end the recursion.
void collectWords(const cJSON* node, const std::string& file, const std::set<std::string>& allowed,
                  std::vector<LayoutWord>& words) {
    if (cJSON_IsArray(node)) {
        for (const cJSON* item = node->child; item; item = item->next) collectWords(item, file, allowed, words);
        return;
    }
    if (!cJSON_IsObject(node)) return;
    const cJSON* text = cJSON_GetObjectItemCaseSensitive(node, "text");
    // The string test comes first because it is false for an absent "text" and for one of another
    // type, where there is no valuestring to read.
    if (cJSON_IsString(text) && holdsWord(text->valuestring) && !allowed.count(text->valuestring)) {
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(node, "name");
        words.push_back({file, cJSON_IsString(name) ? name->valuestring : "", text->valuestring});
    }
    for (const cJSON* item = node->child; item; item = item->next) {
        if (cJSON_IsObject(item) || cJSON_IsArray(item)) collectWords(item, file, allowed, words);
    }
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool holdsWord(const std::string& text) {
    std::u32string codePoints;
    if (!game::decodeUtf8Strict(text, codePoints)) return true;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    int run = 0;
    // `run` counts the letters since the last break. "A-B" goes 1, 0, 1 and is no word, while "II"
    // reaches 2 and is one.
    for (char32_t c : codePoints) {
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
        if (isLetter(category)) {
            // A mark after a letter falls through both branches: it neither counts nor resets, so
            // letter, mark, letter still reaches 2.
            if (++run >= 2) return true;
        } else if (!(isMark(category) && run > 0)) {
            run = 0;
        }
    }
    return false;
}

std::vector<LayoutWord> findLayoutWords(const std::string& folder, const std::set<std::string>& allowed,
                                        std::vector<std::string>& errors) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && endsWith(it->path().string(), kLayoutSuffix)) files.push_back(it->path().string());
    }
    // The walk stops at the first error; the files found before it are still checked below.
    if (error) errors.push_back(folder + ": cannot list the layouts: " + error.message());
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<LayoutWord> words;
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // An empty text does not parse either, so a file that could not be opened is also reported
        // as "not JSON".
        cJSON* root = cJSON_Parse(bytes.str().c_str());
        const std::string file = fs::path(path).lexically_relative(folder).string();
        if (!root) {
            errors.push_back(file + ": not JSON");
            continue;
        }
        collectWords(root, file, allowed, words);
        // The parsed tree belongs to this loop and is freed here. The words found hold std::string
        // copies, so they outlive it.
        cJSON_Delete(root);
    }
    return words;
}

}  // namespace tables
