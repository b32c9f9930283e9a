// Writes the bubble layouts into the runtime tree, named through the layout-name table's
// readable list, and the die's box model.
//
//   bubble_art --names assets/layout-names.txt --out <runtime dir>
//
// Exit 1 when the list cannot be read or a file cannot be written; 2 for bad arguments.
#include <cstdio>
#include <string>

#include "tools/bubble_art/Art.h"

int main(int argc, char** argv) {
    std::string names, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--names") names = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else {
            std::fprintf(stderr, "bubble_art: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    if (names.empty() || out.empty()) {
        std::fprintf(stderr, "usage: bubble_art --names <layout-names.txt> --out <dir>\n");
        return 2;
    }
    const auto table = bubble_art::readLayoutNames(names);
    if (table.empty()) {
        std::fprintf(stderr, "bubble_art: cannot read %s\n", names.c_str());
        return 1;
    }
    if (!bubble_art::writeLayouts(out, table) || !bubble_art::writeDie(out)) {
        std::fprintf(stderr, "bubble_art: cannot write under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
