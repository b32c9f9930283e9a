/*
 * Turns recipe files into pictures with finished SVG text. readRecipes reads each line as a name,
 * a size, a template and key=value pairs, resolves palette colours, and passes the values to
 * fillTemplate, which fills the template's {{...}} slots and sets icons in through placeIcon.
 * Errors gather with their file and line while reading goes on, so one run reports the faults of
 * many lines.
 */
#include "tools/art/Recipes.h"

#include "tools/art/Palette.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// Splits at any run of white space, so a value cannot contain a space and an empty column
// disappears instead of counting as a word.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A comment starts at a '#' that begins a word, so colours written "#RRGGBB" in values stay.
std::string withoutComment(const std::string& line) {
    // "fill=#FF0000 # note" is cut before the second '#', as the first follows '='. The cast
    // matters for UTF-8 text, since isspace is undefined for negative values.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
    return line;
}

// With a repeated key the first value wins. The pointer is good while the list stays unchanged.
const std::string* valueOf(const std::vector<std::pair<std::string, std::string>>& values, const std::string& key) {
    for (const auto& [k, v] : values)
        if (k == key) return &v;
    return nullptr;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Nests the icon as an SVG with its own view box, scaled evenly and centred. A 16x16 icon in a
// 40x20 box is drawn 20x20 with 10 free on either side.
std::string placeIcon(const Icon& icon, double x, double y, double w, double h) {
    // Holds the opening tag alone, whose six %g numbers are short; the body, of any length, is
    // joined as a string.
    char head[256];
    std::snprintf(head, sizeof head,
                  "<svg x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\" "
                  "preserveAspectRatio=\"xMidYMid meet\">",
                  x, y, w, h, icon.width, icon.height);
    return head + icon.body + "</svg>";
}

// Goes through the template once from left to right. Inserted text is not scanned again, so a "{{"
// inside a value comes out as it is. On failure out holds the part done so far and must not be
// used.
bool fillTemplate(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values,
                  const IconSets& icons, std::string& out, std::string& error) {
    out.clear();
    size_t at = 0;
    while (true) {
        const size_t open = text.find("{{", at);
        if (open == std::string::npos) break;
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) {
            error = "unclosed {{";
            return false;
        }
        out.append(text, at, open - at);
        const std::string slot = text.substr(open + 2, close - open - 2);
        const auto words = splitWords(slot);
        // "{{icon main 8 8 48 48}}" takes the icon ref from the value of main and places it at 8,8
        // in a box of 48x48. With any other number of words the slot is treated as a plain key.
        if (words.size() == 6 && words[0] == "icon") {
            const std::string* ref = valueOf(values, words[1]);
            if (!ref) {
                error = "no value for " + words[1];
                return false;
            }
            const auto icon = icons.find(*ref);
            if (!icon) {
                // The two causes are worded apart because collapseMissingSets folds just the
                // second.
                error = icons.hasSetOf(*ref) ? "unknown icon " + *ref : setNotInstalledError(*ref);
                return false;
            }
            double box[4];
            for (int k = 0; k < 4; ++k) {
                char* end = nullptr;
                box[k] = std::strtod(words[2 + k].c_str(), &end);
                // Refuses both a word with no number at all and one with something after it, such
                // as "8px".
                if (end == words[2 + k].c_str() || *end) {
                    error = "not a number in {{" + slot + "}}";
                    return false;
                }
            }
            out += placeIcon(*icon, box[0], box[1], box[2], box[3]);
        } else {
            // "{{fill|#FFF}}" uses #FFF when fill is not given, and "{{fill|}}" then leaves
            // nothing. Without a bar, substr takes the whole slot as the key and a value is
            // required. Spaces are not trimmed, so "{{ fill }}" asks for another key than
            // "{{fill}}".
            const size_t bar = slot.find('|');
            const std::string key = slot.substr(0, bar);
            const std::string* value = valueOf(values, key);
            // A value given as empty ("fill=") still counts as given and beats the default.
            if (value) out += *value;
            else if (bar != std::string::npos) out += slot.substr(bar + 1);
            else {
                error = "no value for " + key;
                return false;
            }
        }
        at = close + 2;
    }
    out.append(text, at, std::string::npos);
    return true;
}

Pictures readRecipes(const std::string& recipeDir, const std::string& templateDir, const IconSets& icons,
                     std::vector<std::string>& errors) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A recipe folder that does not exist gives no files and no error here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(recipeDir, ec))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // Directory order is not specified; sorting gives pictures and errors the same order on each
    // run.
    std::sort(files.begin(), files.end());
    Pictures pictures;
    for (const auto& file : files) {
        std::ifstream in(file);
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            const auto words = splitWords(withoutComment(line));
            if (words.empty()) continue;
            const std::string where = file.filename().string() + ":" + std::to_string(lineNo);
            int w = 0, h = 0;
            // The word count is tested first, so words[1] exists when it is read. Both sides must
            // lie within 1 to 4096.
            if (words.size() < 3 || std::sscanf(words[1].c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 ||
                w > 4096 || h > 4096) {
                errors.push_back(where + ": expected <picture> <W>x<H> <template> [key=value ...]");
                continue;
            }
            std::vector<std::pair<std::string, std::string>> values;
            for (size_t i = 3; i < words.size(); ++i) {
                // The first '=' divides, so "a=b=c" sets a to "b=c".
                const size_t eq = words[i].find('=');
                if (eq == std::string::npos) {
                    errors.push_back(where + ": not key=value: " + words[i]);
                    // Skips this word, not the line, so later faults in the line are reported too.
                    continue;
                }
                std::string value = words[i].substr(eq + 1);
                // "fill=@red" becomes "#E8413C"; a lone "@" stays as text. An unknown name adds an
                // error and leaves the value empty, and the picture is still made.
                if (value.size() > 1 && value[0] == '@') {
                    const std::string_view hex = paletteColor(value.substr(1));
                    if (hex.empty()) errors.push_back(where + ": no palette colour " + value);
                    value = std::string(hex);
                }
                values.emplace_back(words[i].substr(0, eq), value);
            }
            const std::filesystem::path templ = std::filesystem::path(templateDir) / words[2];
            if (!std::filesystem::is_regular_file(templ, ec)) {
                errors.push_back(where + ": no template " + words[2]);
                continue;
            }
            // Uses the path below the recipe folder, which tells apart files of the same name in
            // different subfolders.
            Picture p{words[0], w, h, {}, "assets/art/pictures/" + std::filesystem::relative(file, recipeDir).string() + ":" + std::to_string(lineNo)};
            std::string error;
            // A picture whose template fails is dropped, so partly filled SVG does not reach the
            // result.
            if (!fillTemplate(readAll(templ), values, icons, p.svg, error)) {
                errors.push_back(where + ": " + error);
                continue;
            }
            pictures.push_back(std::move(p));
        }
    }
    return pictures;
}

}  // namespace art
