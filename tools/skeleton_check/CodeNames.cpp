/*
 * Collects the skeleton files, animations and skins named in C++ text or in a JSON layout and adds
 * them to the sets of a NamedInSource. C++ text is first freed of comments, then scanned twice:
 * once testing every string literal as a file name, once finding the listed calls and reading
 * literals from their arguments. There is no real parser behind this; the scanners track quotes
 * and brackets, and share the same helpers for literals so that they agree on where one ends.
 * Layouts are parsed by cJSON and walked recursively. The sets are never cleared, so one
 * NamedInSource can gather many sources.
 */
#include "tools/skeleton_check/CodeNames.h"

#include <cJSON.h>

#include <cctype>
#include <cstring>

namespace skelcheck {

namespace {

constexpr const char* kSkeletonFolder = "sus_young/";
constexpr const char* kSkeletonExtension = ".skel";

// The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool endsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    // The strict comparison refuses a string that is only the tail, so ".skel" alone is not a file
    // name.
    return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
}

// A quote after a number's digit is a digit separator (1'000), not a character literal.
bool isDigitSeparator(const std::string& text, size_t quote) {
    size_t start = quote;
    while (start > 0 && identChar(text[start - 1])) --start;
    // In 1'000 the run before the quote is "1", which starts with a digit; in u'a' it is "u", so
    // that quote opens a character literal. An empty run also means a literal.
    return start < quote && std::isdigit(static_cast<unsigned char>(text[start]));
}

// A raw string starts at `at` (R"delim( ... )delim"); returns the index after it, and its
// contents in `value`, or npos when `at` starts none.
size_t rawStringEnd(const std::string& text, size_t at, std::string* value) {
    if (text.compare(at, 2, "R\"") != 0) return std::string::npos;
    const size_t open = text.find('(', at + 2);
    if (open == std::string::npos) return std::string::npos;
    // The closing mark includes the delimiter, so a )" inside the contents does not end the
    // string: R"x(a)"b)x" has the value a)"b.
    const std::string close = ")" + text.substr(at + 2, open - at - 2) + "\"";
    const size_t end = text.find(close, open + 1);
    if (end == std::string::npos) return std::string::npos;
    if (value) *value = text.substr(open + 1, end - open - 1);
    return end + close.size();
}

bool rawStringStartsAt(const std::string& text, size_t at) {
    if (text.compare(at, 2, "R\"") != 0) return false;
    size_t start = at;
    while (start > 0 && identChar(text[start - 1])) --start;
    // Whatever is attached in front of the R decides: u8R"( starts a raw string, but in VAR"(" the
    // R is just the end of a name.
    const std::string prefix = text.substr(start, at - start);
    return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

// Index after the quoted literal opening at `at` (a " or '), its unescaped-as-written contents
// in `value`.
size_t quotedEnd(const std::string& text, size_t at, std::string* value) {
    const char quote = text[at];
    // A backslash skips two characters, so an escaped quote does not close the literal. That step
    // can pass the end of the text, hence the two std::min calls. A line break ends an unclosed
    // literal and keeps it from swallowing the lines after it.
    size_t i = at + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
    if (value) *value = text.substr(at + 1, std::min(i, text.size()) - at - 1);
    return std::min(i + 1, text.size());
}

// Walks the literals of comment-free text: visit(value) for each string literal.
template <typename Visit>
void eachLiteral(const std::string& text, Visit visit) {
    for (size_t i = 0; i < text.size();) {
        std::string value;
        // Raw strings are tested first, because their contents may hold quotes and backslashes
        // that the ordinary rules would misread. If one is not closed, the scan goes on as for
        // plain text.
        if (rawStringStartsAt(text, i)) {
            const size_t end = rawStringEnd(text, i, &value);
            if (end != std::string::npos) {
                visit(value);
                i = end;
                continue;
            }
        }
        if (text[i] == '"') {
            i = quotedEnd(text, i, &value);
            visit(value);
        } else if (text[i] == '\'' && !isDigitSeparator(text, i)) {
            // Character literals are skipped whole; otherwise the quote in '"' would open a
            // string.
            i = quotedEnd(text, i, nullptr);
        } else {
            ++i;
        }
    }
}

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    // Text of white space only must return here, as the substr below needs a valid start.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The argument positions that name an animation or a skin, per call.
struct NameArgument {
    const char* call;
    size_t index;
    bool skin;
};
// Positions count from 0. A call that takes two names, such as playThen, has one entry for each.
constexpr NameArgument kNameArguments[] = {
    {"setAnimation", 1, false},  {"addAnimation", 1, false}, {"playSkeletonEffect", 2, false},
    {"playThen", 1, false},      {"playThen", 2, false},     {"loopAnimation", 1, false},
    {"setSkin", 0, true},
};

void gatherCallNames(const std::string& text, NamedInSource& out) {
    for (const NameArgument& a : kNameArguments) {
        const size_t length = std::strlen(a.call);
        for (size_t at = text.find(a.call); at != std::string::npos; at = text.find(a.call, at + length)) {
            // Rejects a longer name that ends in the call's name, such as presetSkin. A longer
            // name that starts with it, such as setSkinByName, fails the test for '(' further
            // down.
            if (at > 0 && identChar(text[at - 1])) continue;
            size_t open = at + length;
            while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open]))) ++open;
            if (open >= text.size() || text[open] != '(') continue;
            std::vector<std::string> args;
            if (!callArguments(text, open, args) || args.size() <= a.index) continue;
            // A conditional argument can yield several names. Declarations of these functions
            // match as well, but a parameter such as "const std::string& name" has no literal
            // value and adds nothing.
            for (const std::string& name : literalValues(args[a.index]))
                if (!name.empty()) (a.skin ? out.skins : out.animations).insert(name);
        }
    }
}

// A quoted name that stands for a skeleton file: the full file, a stem under the skeleton
// folder (no extension, not a folder), or a bare file name joined to a folder at run time.
void noteSkeletonName(const std::string& s, NamedInSource& out) {
    // Spaces, format marks and backslashes show that the text is not a finished file name, so
    // "%s.skel" is left out.
    if (s.find_first_of(" \t%{}\\") != std::string::npos) return;
    if (endsWith(s, kSkeletonExtension)) {
        (s.find('/') == std::string::npos ? out.tails : out.skeletons).insert(s);
        return;
    }
    const size_t slash = s.rfind('/');
    // "sus_young/hero" is stored as "sus_young/hero.skel". "sus_young/" is refused since nothing
    // follows the slash, and "sus_young/hero.png" because of the dot after it.
    if (s.rfind(kSkeletonFolder, 0) == 0 && slash != std::string::npos && slash + 1 < s.size() &&
        s.find('.', slash) == std::string::npos)
        out.skeletons.insert(s + kSkeletonExtension);
}

void gatherLayoutNode(const cJSON* node, NamedInSource& out) {
    if (cJSON_IsArray(node)) {
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, node) gatherLayoutNode(item, out);
        return;
    }
    if (!cJSON_IsObject(node)) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(node, "type");
    if (cJSON_IsString(type) && std::strcmp(type->valuestring, "skeleton") == 0) {
        auto text = [node](const char* key) {
            const cJSON* v = cJSON_GetObjectItemCaseSensitive(node, key);
            // A missing key and one that is not a string both give "", which the checks below
            // skip.
            return cJSON_IsString(v) ? std::string(v->valuestring) : std::string();
        };
        if (!text("file").empty()) out.skeletons.insert(text("file"));
        if (!text("animation").empty()) out.animations.insert(text("animation"));
        if (!text("skin").empty()) out.skins.insert(text("skin"));
    }
    const cJSON* child = nullptr;
    // Runs for every object, skeleton nodes included, so nodes nested at any depth are found.
    // cJSON links an object's members like array items, so the same loop serves both.
    cJSON_ArrayForEach(child, node) gatherLayoutNode(child, out);
}

}  // namespace

// All three bracket kinds share one depth, and only commas at depth 1 split: f(a, g(b, c)) gives
// "a" and "g(b, c)". The arguments are appended to args, and those found before a failure stay
// there, so pass an empty vector and ignore it on false.
bool callArguments(const std::string& text, size_t open, std::vector<std::string>& args) {
    int depth = 0;
    std::string current;
    for (size_t i = open; i < text.size();) {
        const char c = text[i];
        if (c == '"' || (c == '\'' && !isDigitSeparator(text, i))) {
            const size_t end = quotedEnd(text, i, nullptr);
            // Literals are copied whole, so commas and brackets inside quotes neither split nor
            // nest.
            if (depth > 0) current += text.substr(i, end - i);
            i = end;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ > 0) current += c;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                // The last argument has no comma after it and is stored here. An empty pair of
                // parentheses therefore gives one empty argument.
                args.push_back(trimmed(current));
                return true;
            }
            current += c;
        } else if (c == ',' && depth == 1) {
            args.push_back(trimmed(current));
            current.clear();
        } else if (depth > 0) {
            current += c;
        }
        ++i;
    }
    return false;
}

std::string withoutComments(const std::string& code) {
    std::string out;
    out.reserve(code.size());
    for (size_t i = 0; i < code.size();) {
        if (rawStringStartsAt(code, i)) {
            const size_t end = rawStringEnd(code, i, nullptr);
            if (end != std::string::npos) {
                out += code.substr(i, end - i);
                i = end;
                continue;
            }
        }
        const char c = code[i];
        if (c == '"' || (c == '\'' && !isDigitSeparator(code, i))) {
            // Literals are copied before the comment tests, so the // in a quoted path does not
            // cut off the rest of the line.
            const size_t end = quotedEnd(code, i, nullptr);
            out += code.substr(i, end - i);
            i = end;
        } else if (code.compare(i, 2, "//") == 0) {
            // Stops on the line break without passing it, so the next round copies it and the line
            // count stays the same.
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = code.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? code.size() : end + 2;
            for (size_t k = i; k < stop; ++k)
                if (code[k] == '\n') out += '\n';
            out += ' ';
            i = stop;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::vector<std::string> stringLiterals(const std::string& code) {
    std::vector<std::string> out;
    eachLiteral(code, [&out](const std::string& s) { out.push_back(s); });
    return out;
}

std::vector<std::string> literalValues(const std::string& argument) {
    const std::string arg = trimmed(argument);
    // The branches of a top-level conditional: a ? b : c.
    int depth = 0;
    size_t question = std::string::npos, colon = std::string::npos;
    for (size_t i = 0; i < arg.size(); ++i) {
        const char c = arg[i];
        if (c == '"' || (c == '\'' && !isDigitSeparator(arg, i))) {
            // One less than the end, because the loop adds 1 itself.
            i = quotedEnd(arg, i, nullptr) - 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        } else if (depth == 0 && c == '?' && question == std::string::npos) {
            question = i;
        } else if (depth == 0 && c == ':' && question != std::string::npos && colon == std::string::npos &&
                   (i + 1 >= arg.size() || arg[i + 1] != ':') && (i == 0 || arg[i - 1] != ':')) {
            // The first colon after the question mark is taken, and both neighbors are checked so
            // that the :: of a qualified name does not count.
            colon = i;
        }
    }
    if (question != std::string::npos && colon != std::string::npos) {
        std::vector<std::string> yes = literalValues(arg.substr(question + 1, colon - question - 1));
        // Chained conditionals resolve by recursion: a ? "x" : b ? "y" : "z" gives x, y and z.
        const std::vector<std::string> no = literalValues(arg.substr(colon + 1));
        // If one branch is not a literal, the whole argument counts as built and no partial list
        // is returned.
        if (yes.empty() || no.empty()) return {};
        yes.insert(yes.end(), no.begin(), no.end());
        return yes;
    }
    // One literal, or adjacent literals the compiler joins; anything else is built.
    std::string joined;
    size_t i = 0;
    bool any = false;
    while (i < arg.size()) {
        if (std::isspace(static_cast<unsigned char>(arg[i]))) {
            ++i;
            continue;
        }
        // Anything outside quotes, such as the + in "end" + size, discards what was joined so far.
        if (arg[i] != '"') return {};
        std::string part;
        i = quotedEnd(arg, i, &part);
        joined += part;
        any = true;
    }
    // Tells an empty argument, which has no value, from "", which has one empty value.
    if (!any) return {};
    return {joined};
}

void gatherFromCode(const std::string& code, NamedInSource& out) {
    // Must come first: the scans below would take quoted names and calls inside comments for real
    // ones.
    const std::string text = withoutComments(code);
    eachLiteral(text, [&out](const std::string& s) { noteSkeletonName(s, out); });
    gatherCallNames(text, out);
}

bool gatherFromLayout(const std::string& json, NamedInSource& out) {
    cJSON* root = cJSON_Parse(json.c_str());
    // On a parse failure out is left as it was.
    if (!root) return false;
    gatherLayoutNode(root, out);
    // The names were copied into std::string sets during the walk, so the tree can be freed here.
    cJSON_Delete(root);
    return true;
}

}  // namespace skelcheck
