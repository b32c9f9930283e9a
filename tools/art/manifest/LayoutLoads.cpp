/*
 * Finds the layout entries that code loads by searching its text, without parsing C++.
 * collectConstants has to run over all files first, because gatherLayoutLoads resolves named
 * entries through the map it fills. gatherLayoutLoads then looks for the calls in kLoadArguments,
 * cuts out the layout argument and follows layoutName(...) or a string variable set from it. What
 * resolves to a number goes to the entries, and an expression that does not goes to the computed
 * loads as text. parseLayoutNameTable and layoutEntryName turn the numbers into names.
 */
#include "tools/art/manifest/LayoutLoads.h"

#include <cctype>
#include <cstring>
#include <sstream>

#include "tools/skeleton_check/CodeNames.h"

namespace art {

namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char can hold
// for bytes outside ASCII.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Colons are let through so that qualified names such as "Win::kEntry" count as one identifier.
bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!identChar(c) && c != ':') return false;
    return true;
}

// At most eight digits, so std::stoi cannot overflow an int. A sign is not accepted, which is why
// gatherLayoutLoads tests for negative numbers separately.
bool isNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 9;
}

// A load call and which argument is the layout: a name (layoutName(...)) or the entry number.
struct LoadArgument {
    const char* call;
    // Counted from 0; a call with too few arguments to reach it is skipped.
    size_t index;
    // True when the argument is the entry number itself. When false it is a name, and only
    // layoutName(X) or a variable set from it is followed.
    bool entry;
};
// A new function that takes an entry and passes it on needs a row here: inside it the entry is
// only a parameter, which the scan skips, so its callers' numbers would go unseen.
constexpr LoadArgument kLoadArguments[] = {
    {"createNode", 0, false},
    {"Timeline::create", 0, false},
    {"runLayoutTimeline", 1, false},
    {"playOneShotLayout", 1, false},
    {"playAt", 1, false},
    {"playLayoutEffect", 1, false},
    {"effect", 0, false},
    {"openLayout", 0, true},
    {"playLayoutTimeline", 0, true},
    {"loadLayout", 0, true},
    {"loadLayoutOrEmpty", 0, true},
    {"runTimeline", 1, true},
    {"buildLook", 0, true},
    {"initWithLook", 0, true},
};

// "game::Win::kEntry" -> owner "Win", name "kEntry"; an unqualified name has no owner.
struct QualifiedName {
    std::string owner;
    std::string name;
};
// In "game::Win::kEntry" the last "::" is at 9 and the one before it at 4, so the owner is the 3
// characters from 6, "Win", and the name starts at 11.
QualifiedName splitQualified(const std::string& s) {
    const size_t colons = s.rfind("::");
    if (colons == std::string::npos) return {"", s};
    // The test for 0 keeps colons - 1 from wrapping round for a leading "::kEntry"; the search
    // then finds the same "::" again, and the owner comes out empty.
    const size_t before = s.rfind("::", colons == 0 ? 0 : colons - 1);
    const size_t start = before == std::string::npos || before >= colons ? 0 : before + 2;
    return {s.substr(start, colons - start), s.substr(colons + 2)};
}

// kName, or Owner::kName.
bool isConstant(const std::string& s) {
    // Only the part after the last "::" is judged: "Win::kEntry" passes, while "key" fails because
    // a capital must follow the 'k'.
    const size_t colons = s.rfind("::");
    const size_t at = colons == std::string::npos ? 0 : colons + 2;
    return s.size() > at + 1 && s[at] == 'k' && std::isupper(static_cast<unsigned char>(s[at + 1]));
}

// The owner is ignored: it is enough that some file gives a number to a constant of this name.
bool definesNumber(const ConstantsByFile& constants, const std::string& s) {
    const std::string name = splitQualified(s).name;
    for (const auto& [file, names] : constants)
        if (names.count(name)) return true;
    return false;
}

// The entry an argument stands for: a number, or a constant of the class it names, of the
// files in `stems`, or one the whole code defines with a single value. False when computed.
bool resolveEntry(const std::string& arg, const std::vector<std::string>& stems, const ConstantsByFile& constants,
                  int& entry) {
    if (isNumber(arg)) {
        entry = std::stoi(arg);
        return true;
    }
    if (!isIdentifier(arg)) return false;
    const QualifiedName q = splitQualified(arg);
    // The owner written in the code goes in front of the stems, so for "Win::kEntry" the file Win
    // is asked before the scanned file and its includes.
    std::vector<std::string> owners = stems;
    if (!q.owner.empty()) owners.insert(owners.begin(), q.owner);
    for (const std::string& owner : owners)
        if (const auto file = constants.find(owner); file != constants.end())
            if (const auto c = file->second.find(q.name); c != file->second.end()) {
                entry = c->second;
                return true;
            }
    // Last resort, over all files: if two define kEntry as 5, the set holds one value and 5 is
    // taken; with 5 and 7 the choice is open and the load counts as computed.
    std::set<int> values;
    for (const auto& [file, names] : constants)
        if (const auto c = names.find(q.name); c != names.end()) values.insert(c->second);
    if (values.size() != 1) return false;
    entry = *values.begin();
    return true;
}

// A parameter of the function's own declaration ("int entry", "const std::string& file").
bool isDeclaration(const std::string& arg) {
    // "const std::string& file" splits at its last blank into a type and the name "file". "a + b"
    // also ends in an identifier, but the '+' left in the type part shows it to be an expression.
    const size_t blank = arg.find_last_of(" &*");
    if (blank == std::string::npos || blank + 1 >= arg.size() || !isIdentifier(arg.substr(blank + 1))) return false;
    const std::string type = arg.substr(0, blank);
    return type.find_first_of("()+-/%.") == std::string::npos && !type.empty();
}

// "layoutName(X)" (qualified or not) -> X; "" for anything else.
std::string layoutNameArgument(const std::string& arg) {
    // Only "game::" may stand before the call. "game::layoutName(2964+c)" gives "2964+c", still
    // unresolved.
    const size_t at = arg.find("layoutName(");
    if (at == std::string::npos || arg.back() != ')') return "";
    if (at != 0 && arg.compare(0, at, "game::") != 0) return "";
    std::vector<std::string> inner;
    if (!skelcheck::callArguments(arg, at + std::strlen("layoutName"), inner) || inner.size() != 1) return "";
    return inner[0];
}

// `std::string <name> = layoutName(X);` -> name -> X.
std::map<std::string, std::string> namesSetFromEntries(const std::string& code) {
    // Lets gatherLayoutLoads follow a load that is handed a variable instead of the layoutName
    // call itself.
    std::map<std::string, std::string> vars;
    const std::string marker = "std::string ";
    for (size_t at = code.find(marker); at != std::string::npos; at = code.find(marker, at + 1)) {
        size_t i = at + marker.size();
        const size_t nameStart = i;
        while (i < code.size() && identChar(code[i])) ++i;
        const std::string name = code.substr(nameStart, i - nameStart);
        while (i < code.size() && code[i] == ' ') ++i;
        if (name.empty() || i >= code.size() || code[i] != '=') continue;
        // The initial value is taken up to the next semicolon and trimmed, since
        // layoutNameArgument expects the closing bracket as the last character.
        const size_t end = code.find(';', i);
        if (end == std::string::npos) continue;
        std::string expression = code.substr(i + 1, end - i - 1);
        expression.erase(0, expression.find_first_not_of(" \t\n"));
        while (!expression.empty() && std::isspace(static_cast<unsigned char>(expression.back())))
            expression.pop_back();
        const std::string entry = layoutNameArgument(expression);
        if (!entry.empty()) vars[name] = entry;
    }
    return vars;
}

}  // namespace

// Line numbers count from 1 and include comments and empty lines, so messages match the file. A
// bad line is reported and skipped; an entry listed twice keeps its later name.
std::map<int, std::string> parseLayoutNameTable(const std::string& text, std::vector<std::string>& errors) {
    std::map<int, std::string> table;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int n = -1;
        std::string name;
        if (!(words >> n >> name) || n < 0)
            errors.push_back("layout-names.txt:" + std::to_string(lineNo) + ": expected <entry> <name>");
        else
            table[n] = name;
    }
    return table;
}

// The fallback keeps the number visible: entry 12 without a name becomes "entry12".
std::string layoutEntryName(const std::map<int, std::string>& table, int n) {
    const auto it = table.find(n);
    return it == table.end() ? "entry" + std::to_string(n) : it->second;
}

// Records constants set to a plain decimal number: "kWin = 12;" and the enumerator "kWin = 12,"
// count, while "kWin = 12 + 1;", "kWin = 0x10;" and "kWin = 1.5;" do not, because something other
// than ';' or ',' follows the digits.
void collectConstants(const std::string& code, const std::string& stem, ConstantsByFile& constants) {
    for (size_t at = 0; (at = code.find('k', at)) != std::string::npos; ++at) {
        // The 'k' has to begin an identifier and be followed by a capital, so a 'k' inside a
        // longer word is passed over.
        if ((at > 0 && identChar(code[at - 1])) || at + 1 >= code.size() ||
            !std::isupper(static_cast<unsigned char>(code[at + 1])))
            continue;
        size_t i = at;
        while (i < code.size() && identChar(code[i])) ++i;
        const std::string name = code.substr(at, i - at);
        while (i < code.size() && code[i] == ' ') ++i;
        // A second '=' means a comparison, which sets nothing.
        if (i >= code.size() || code[i] != '=' || (i + 1 < code.size() && code[i + 1] == '=')) continue;
        ++i;
        while (i < code.size() && code[i] == ' ') ++i;
        const size_t digits = i;
        while (i < code.size() && std::isdigit(static_cast<unsigned char>(code[i]))) ++i;
        // The limit of eight digits keeps std::stoi within an int, as in isNumber.
        if (i > digits && i < code.size() && (code[i] == ';' || code[i] == ',') && i - digits < 9)
            constants[stem][name] = std::stoi(code.substr(digits, i - digits));
    }
}

void gatherLayoutLoads(const std::string& code, const std::vector<std::string>& stems, const ConstantsByFile& constants,
                       LayoutLoads& out) {
    const std::map<std::string, std::string> vars = namesSetFromEntries(code);
    for (const LoadArgument& a : kLoadArguments) {
        const size_t length = std::strlen(a.call);
        for (size_t at = code.find(a.call); at != std::string::npos; at = code.find(a.call, at + length)) {
            // These two tests demand a whole identifier: "loadLayout" must not match inside
            // "loadLayoutOrEmpty", which has its own row.
            if (at > 0 && identChar(code[at - 1])) continue;
            if (at + length < code.size() && identChar(code[at + length])) continue;
            size_t open = at + length;
            while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
            if (open >= code.size() || code[open] != '(') continue;
            std::vector<std::string> args;
            if (!skelcheck::callArguments(code, open, args) || args.size() <= a.index) continue;
            const std::string& arg = args[a.index];
            // The text search also hits the declarations of the load functions, whose parameters
            // are no loads.
            if (isDeclaration(arg)) continue;
            std::string entryText;
            if (a.entry) {
                entryText = arg;
            } else {
                // A quoted file name gives "" here and is skipped below; collectQuotedAssets picks
                // those up.
                entryText = layoutNameArgument(arg);
                if (entryText.empty())
                    if (const auto v = vars.find(arg); v != vars.end()) entryText = v->second;
                if (entryText.empty()) continue;
            }
            // A negative number is no layout; a plain name that is not a constant is a parameter
            // passed through, whose callers are scanned; a constant of no number is a file name.
            if (entryText[0] == '-' && isNumber(entryText.substr(1))) continue;
            if (isIdentifier(entryText) && !isConstant(entryText)) continue;
            if (isIdentifier(entryText) && !definesNumber(constants, entryText)) continue;
            int entry = 0;
            // The computed text holds only the layout argument, even when it is not the call's
            // first: runTimeline(node, base + 1) is recorded as "runTimeline(base + 1)".
            if (resolveEntry(entryText, stems, constants, entry))
                out.entries.insert(entry);
            else
                out.computed.insert(a.entry ? std::string(a.call) + "(" + entryText + ")"
                                            : "layoutName(" + entryText + ")");
        }
    }
}

}  // namespace art
