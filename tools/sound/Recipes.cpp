/*
 * Turns the text of the recipe table into recipes ready to render and a list of errors.
 * parseRecipes takes one line at a time through splitOn, kindFromName and parseParameters; the
 * first problem found drops that line, and reading goes on with the next. A Recipe holds only the
 * parameters its line gave, and number and list hand back the caller's fallback for the rest, so
 * the defaults live with the callers.
 */
#include "tools/sound/Recipes.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <utility>

namespace sound {

namespace {

struct KindName {
    const char* name;
    Kind kind;
};

constexpr KindName kKinds[] = {
    {"click", Kind::kClick},     {"pop", Kind::kPop},     {"bounce", Kind::kBounce},   {"whoosh", Kind::kWhoosh},
    {"chime", Kind::kChime},     {"coin", Kind::kCoin},   {"thud", Kind::kThud},       {"explosion", Kind::kExplosion},
    {"magic", Kind::kMagic},     {"zap", Kind::kZap},     {"crack", Kind::kCrack},     {"fanfare", Kind::kFanfare},
    {"sad", Kind::kSad},         {"music", Kind::kMusic},
};

// Keys holding a list of numbers; every other key holds one number. A key outside both sets
// is a typo that would otherwise be silently ignored.
const std::set<std::string> kListKeys = {"notes"};
const std::set<std::string> kNumberKeys = {"pitch", "sweep", "len", "noise", "count", "step", "from", "to", "q",
                                           "echo", "bright", "ring", "loop", "gain", "tempo", "bars"};

// strtof stops at the first character it cannot use, so the end check refuses "4x", and the finite
// check refuses "nan" and values too large for a float. `out` is left alone on failure.
bool parseNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline yields no empty part after a final separator, so it is added here: "0,4," gives "0",
    // "4" and "", and the empty item then fails as a number. Empty text gives no parts.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Reads the parameters column into `r`; returns "" or what was wrong.
std::string parseParameters(const std::string& column, Recipe& r) {
    std::istringstream in(column);
    std::string word;
    while (in >> word) {
        // Words are split on whitespace first, so a list cannot contain spaces: "notes=0, 4" is
        // refused at "notes=0,", whose last item is empty.
        const size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) return "'" + word + "' is not key=value";
        const std::string key = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        if (kListKeys.count(key)) {
            std::vector<float> values;
            for (const std::string& item : splitOn(value, ',')) {
                float v = 0;
                if (!parseNumber(item, v)) return "'" + word + "' is not a list of numbers";
                values.push_back(v);
            }
            // A bare "notes=" stores an empty list without an error, and Recipe::list later treats
            // it as absent. A repeated key replaces the earlier value.
            r.lists[key] = std::move(values);
        } else if (kNumberKeys.count(key)) {
            float v = 0;
            if (!parseNumber(value, v)) return "'" + word + "' is not a number";
            r.numbers[key] = v;
        } else {
            return "unknown parameter '" + key + "'";
        }
    }
    return "";
}

}  // namespace

float Recipe::number(const std::string& key, float fallback) const {
    auto it = numbers.find(key);
    return it == numbers.end() ? fallback : it->second;
}

std::vector<float> Recipe::list(const std::string& key, const std::vector<float>& fallback) const {
    auto it = lists.find(key);
    return it == lists.end() || it->second.empty() ? fallback : it->second;
}

std::string Recipe::fileName() const { return "take/" + name + (isMusic() ? ".mp3" : ".ogg"); }

bool kindFromName(const std::string& name, Kind& out) {
    for (const KindName& k : kKinds)
        if (name == k.name) {
            out = k.kind;
            return true;
        }
    return false;
}

RecipeTable parseRecipes(const std::string& text) {
    RecipeTable table;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is read in binary mode, so CRLF endings arrive here; a leftover '\r' would
        // cling to the last column and make a blank line look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::vector<std::string> columns = splitOn(line, '\t');
        if (columns.size() < 2 || columns[0].empty()) {
            table.errors.push_back(where + "expected name<TAB>kind<TAB>parameters<TAB>comment");
            continue;
        }
        Recipe r;
        r.name = columns[0];
        r.line = number;
        // The name becomes part of the output path in fileName, so separators, dots and spaces are
        // kept out.
        if (r.name.find_first_of("/\\ .") != std::string::npos) {
            table.errors.push_back(where + "'" + r.name + "' is not a plain sound name");
            continue;
        }
        if (!kindFromName(columns[1], r.kind)) {
            table.errors.push_back(where + "unknown kind '" + columns[1] + "'");
            continue;
        }
        if (columns.size() > 2) {
            const std::string problem = parseParameters(columns[2], r);
            if (!problem.empty()) {
                table.errors.push_back(where + problem);
                continue;
            }
        }
        if (columns.size() > 3) r.comment = columns[3];
        // Checked last, so a name is claimed only by a line that passed everything else: a bad
        // line followed by a good one of the same name gives one error, not two.
        if (!seen.insert(r.name).second) {
            table.errors.push_back(where + "'" + r.name + "' has a recipe already");
            continue;
        }
        table.recipes.push_back(std::move(r));
    }
    return table;
}

}  // namespace sound
