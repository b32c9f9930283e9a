// Writes the asset manifest, every picture, layout, particle file, table, font, skeleton,
// atlas and sound the game can ask for with what provides it, and checks it against the
// runtime tree: an asset missing from the tree, or a picture there without coming from the art
// sources, fails the check.
//
//   art_manifest --runtime <runtime dir> --source <repository> [--search a,b]
//
// --search names the resource folders the game also looks files up in. Writes
// <runtime>/art/manifest.tsv. Exit 1 on any missing asset or unlisted name format.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/art/manifest/AssetNames.h"
#include "tools/art/manifest/PictureNames.h"

namespace {

namespace fs = std::filesystem;

// Splits each line at its first tab, so the value may hold further tabs. A repeated key keeps its
// last line. An unreadable file gives an empty map, and then each picture that is found counts as
// not coming from the art sources.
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

// Gathers the names first, then writes the manifest while counting what is missing, and prints
// errors and totals last. Exit 2 means a bad command line; exit 1 means the check itself failed.
int main(int argc, char** argv) {
    std::string runtime, source, search;
    // Flags are read in pairs, and the bound guarantees that a value follows each flag looked at.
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
    // The empty prefix stands for the runtime root. "a,b" gives "", "a/" and "b/"; empty pieces
    // are dropped, as they would turn into a bare "/".
    std::vector<std::string> folders{""};
    std::istringstream list(search);
    for (std::string f; std::getline(list, f, ',');)
        if (!f.empty()) folders.push_back(f + "/");

    std::vector<std::string> errors;
    // Both gather calls below take these patterns, and all three calls append to the same
    // `errors`, so one run reports every problem together.
    const auto patterns = art::readPatterns(source + "/assets/art/patterns.tsv", errors);
    const art::PictureManifest pictures = art::gatherPictureNames(runtime, source, patterns, errors);
    const art::AssetManifest assets = art::gatherAssetNames(runtime, source, patterns, errors);
    const auto provided = readProvided(runtime + "/art/provided.tsv");

    // The stream creates no folders, so <runtime>/art must exist. A failed open is not reported
    // here but makes the exit status 1 at the end.
    std::ofstream out(fs::path(runtime) / "art" / "manifest.tsv");
    out << "# kind\tasset\tprovided by\tnamed by (written by art_manifest)\n";
    int missingPictures = 0, unmade = 0;
    for (const auto& [name, namedBy] : pictures.namedBy) {
        const std::string found = art::findInRuntime(runtime, folders, name);
        // Looks up the path that was found, not the name asked for, so the keys of provided.tsv
        // must be written the way findInRuntime returns them.
        const auto by = provided.find(found);
        // The order of the tests matters: `by` is read only once it is known to point at an entry.
        out << "pictures\t" << name << '\t'
            << (found.empty()          ? "MISSING"
                : by == provided.end() ? "not from the art sources"
                                       : by->second)
            << '\t' << namedBy << '\n';
        if (found.empty()) {
            ++missingPictures;
            std::fprintf(stderr, "missing picture: %s (named by %s)\n", name.c_str(), namedBy.c_str());
        } else if (by == provided.end()) {
            ++unmade;
            std::fprintf(stderr, "not from the art sources: %s (named by %s)\n", found.c_str(), namedBy.c_str());
        }
    }
    std::map<art::AssetKind, int> missingOfKind;
    for (const art::MissingAsset& m : art::missingAssets(assets, runtime, folders)) {
        ++missingOfKind[m.kind];
        std::fprintf(stderr, "missing %s: %s (named by %s)\n", art::kindName(m.kind), m.file.c_str(),
                     m.namedBy.c_str());
    }
    // Assets of these kinds show the path they were found at in the third column, where pictures
    // show their origin.
    for (const auto& [kind, files] : assets.namedBy)
        for (const auto& [file, namedBy] : files) {
            const std::string found = art::findInRuntime(runtime, folders, file);
            out << art::kindName(kind) << '\t' << file << '\t' << (found.empty() ? "MISSING" : found) << '\t' << namedBy
                << '\n';
        }
    for (const std::string& e : errors) std::fprintf(stderr, "art_manifest: %s\n", e.c_str());
    int missing = missingPictures;
    std::printf("asset manifest: %zu pictures, %d missing, %d not from the art sources\n", pictures.namedBy.size(),
                missingPictures, unmade);
    // Walks the fixed list of kinds and not the map, so a kind nobody names still gets its line
    // with 0. Indexing missingOfKind likewise creates a zero for a kind with no misses.
    for (art::AssetKind kind : art::kAssetKinds) {
        const auto named = assets.namedBy.find(kind);
        std::printf("asset manifest: %zu %s, %d missing\n", named == assets.namedBy.end() ? 0 : named->second.size(),
                    art::kindName(kind), missingOfKind[kind]);
        missing += missingOfKind[kind];
    }
    // Passes only with nothing missing, no unmade picture, no error and a stream still good: a
    // single picture from outside the art sources gives exit 1 even when nothing is missing.
    return missing == 0 && unmade == 0 && errors.empty() && out ? 0 : 1;
}
