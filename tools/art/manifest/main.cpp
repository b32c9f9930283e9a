// Writes the art manifest, every picture the game can ask for with what provides it, and checks
// it against the runtime tree: a picture missing from the tree, or there without coming from
// the art sources, fails the check.
//
//   art_manifest --runtime <runtime dir> --source <repository> [--search a,b]
//
// --search names the resource folders the game also looks pictures up in. Writes
// <runtime>/art/manifest.tsv. Exit 1 on any missing picture or unlisted name format.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/art/manifest/PictureNames.h"

namespace {

std::map<std::string, std::string> readProvided(const std::string& path) {
    std::map<std::string, std::string> provided;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) provided[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return provided;
}

}  // namespace

int main(int argc, char** argv) {
    std::string runtime, source, search;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runtime") runtime = argv[i + 1];
        else if (flag == "--source") source = argv[i + 1];
        else if (flag == "--search") search = argv[i + 1];
        else {
            std::fprintf(stderr, "art_manifest: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    if (runtime.empty() || source.empty()) {
        std::fprintf(stderr, "usage: art_manifest --runtime <dir> --source <repository> [--search a,b]\n");
        return 2;
    }
    std::vector<std::string> folders{""};
    std::istringstream list(search);
    for (std::string f; std::getline(list, f, ',');)
        if (!f.empty()) folders.push_back(f + "/");

    std::vector<std::string> errors;
    const auto patterns = art::readPatterns(source + "/assets/art/patterns.tsv", errors);
    const art::PictureManifest manifest = art::gatherPictureNames(runtime, source, patterns, errors);
    const auto provided = readProvided(runtime + "/art/provided.tsv");

    std::ofstream out(std::filesystem::path(runtime) / "art" / "manifest.tsv");
    out << "# picture\tprovided by\tnamed by (written by art_manifest)\n";
    int missing = 0, unmade = 0;
    for (const auto& [name, namedBy] : manifest.namedBy) {
        std::string found;
        for (const std::string& folder : folders)
            if (std::filesystem::is_regular_file(std::filesystem::path(runtime) / (folder + name))) {
                found = folder + name;
                break;
            }
        const auto by = provided.find(found);
        out << name << '\t' << (found.empty() ? "MISSING" : by == provided.end() ? "not from the art sources" : by->second)
            << '\t' << namedBy << '\n';
        if (found.empty()) {
            ++missing;
            std::fprintf(stderr, "missing: %s (named by %s)\n", name.c_str(), namedBy.c_str());
        } else if (by == provided.end()) {
            ++unmade;
            std::fprintf(stderr, "not from the art sources: %s (named by %s)\n", found.c_str(), namedBy.c_str());
        }
    }
    for (const std::string& e : errors) std::fprintf(stderr, "art_manifest: %s\n", e.c_str());
    std::printf("art manifest: %zu pictures, %d missing, %d not from the art sources\n", manifest.namedBy.size(),
                missing, unmade);
    return missing == 0 && unmade == 0 && errors.empty() && out ? 0 : 1;
}
