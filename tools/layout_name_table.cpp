// Writes the program's layout-name table: reads the readable list (one "<entry> <name>" a
// line, "#" comments) and writes a C++ source with all 3,800 entries of 64 bytes,
// enciphered. Entries the list leaves out are named "entry<number>".
//
//   layout_name_table <names.txt> <out.cpp>
//
// Fails (exit 1, nothing written) on a bad entry number, a name that is empty, longer than
// 63 bytes or holds blanks or control bytes, an entry given twice, or two entries of the
// same name. The output is only rewritten when it changes, so the library is not rebuilt
// for nothing.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/LayoutNameCipher.h"

namespace {

using game::kLayoutNameEntryBytes;
using game::kLayoutNameTableEntries;

bool fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "layout_name_table: %s: %s\n", where.c_str(), what.c_str());
    return false;
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool readList(const std::string& path, std::vector<std::string>& names) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path, "cannot read");
    names.assign(kLayoutNameTableEntries, std::string());
    std::map<std::string, int> entryOf;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber);
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t gap = line.find_first_of(" \t");
        if (gap == std::string::npos) return fail(where, "expected an entry number and a name");
        const std::string number = line.substr(0, gap);
        const std::string name = trim(line.substr(gap));
        errno = 0;
        char* end = nullptr;
        const long entry = std::strtol(number.c_str(), &end, 10);
        if (errno != 0 || end == number.c_str() || *end != '\0' || entry < 0 || entry >= kLayoutNameTableEntries) {
            return fail(where, "entry number outside 0.." + std::to_string(kLayoutNameTableEntries - 1));
        }
        if (name.empty() || name.size() >= static_cast<size_t>(kLayoutNameEntryBytes)) {
            return fail(where, "a name has 1 to " + std::to_string(kLayoutNameEntryBytes - 1) + " bytes");
        }
        for (char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte <= 32 || byte == 127) return fail(where, "a name holds no blanks or control bytes");
        }
        if (!names[static_cast<size_t>(entry)].empty()) return fail(where, "entry " + number + " is given twice");
        names[static_cast<size_t>(entry)] = name;
    }
    for (int n = 0; n < kLayoutNameTableEntries; ++n) {
        std::string& name = names[static_cast<size_t>(n)];
        if (name.empty()) name = "entry" + std::to_string(n);
        const auto [at, added] = entryOf.emplace(name, n);
        if (!added) return fail(path, "entries " + std::to_string(at->second) + " and " + std::to_string(n) +
                                          " are both named " + name);
    }
    return true;
}

std::string tableSource(const std::vector<std::string>& names) {
    std::ostringstream out;
    out << "// Written by tools/layout_name_table from assets/layout-names.txt: do not edit.\n"
           "#include \"game/base/LayoutNameCipher.h\"\n\n"
           "namespace game::detail {\n\n"
           "unsigned char layoutNameTable[kLayoutNameTableEntries][kLayoutNameEntryBytes] = {\n";
    char hex[8];
    for (int n = 0; n < kLayoutNameTableEntries; ++n) {
        unsigned char entry[kLayoutNameEntryBytes] = {};
        const std::string& name = names[static_cast<size_t>(n)];
        for (size_t i = 0; i < name.size(); ++i) entry[i] = static_cast<unsigned char>(name[i]);
        game::applyLayoutNameCipher(entry, n);
        out << "    {";
        for (int i = 0; i < kLayoutNameEntryBytes; ++i) {
            std::snprintf(hex, sizeof hex, i == 0 ? "0x%02x" : ",0x%02x", entry[i]);
            out << hex;
        }
        out << "},\n";
    }
    out << "};\n\n}  // namespace game::detail\n";
    return out.str();
}

bool writeIfChanged(const std::string& path, const std::string& content) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == content) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) return fail(path, "cannot write");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: layout_name_table <names.txt> <out.cpp>\n");
        return 2;
    }
    std::vector<std::string> names;
    if (!readList(argv[1], names)) return 1;
    return writeIfChanged(argv[2], tableSource(names)) ? 0 : 1;
}
