// Checks the skeletons the game plays against the request table and the runtime tree: every
// skeleton, animation and skin the code and the layouts name must be on the table, and every
// line of the table must have a description with art, its animations and skins, and pictures.
//
//   skeleton_check --runtime <runtime dir> --source <repository>
//
// Prints "skeleton names: N skeletons, M animations, K skins asked; X missing" and each missing
// thing on a line of its own. Exit 1 when anything is missing or the table does not parse.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/skeleton_check/TableCheck.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> filesUnder(const fs::path& dir, bool (*wanted)(const fs::path&)) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && wanted(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool isCode(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }
bool isJson(const fs::path& p) { return p.extension() == ".json"; }

}  // namespace

int main(int argc, char** argv) {
    std::string runtime, source;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runtime") runtime = argv[i + 1];
        else if (flag == "--source") source = argv[i + 1];
        else {
            std::fprintf(stderr, "skeleton_check: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    if (runtime.empty() || source.empty()) {
        std::fprintf(stderr, "usage: skeleton_check --runtime <dir> --source <repository>\n");
        return 2;
    }
    const fs::path table = fs::path(source) / "assets" / "skeletons" / "requests.tsv";
    std::vector<std::string> errors;
    if (!fs::is_regular_file(table)) errors.push_back("cannot read " + table.string());
    const std::vector<skelcheck::Request> requests = skelcheck::parseRequests(readAll(table), errors);
    for (std::string& e : errors) e = "requests.tsv:" + e;

    std::vector<std::string> missing;
    auto check = [&](const fs::path& file, bool layout) {
        skelcheck::NamedInSource named;
        const std::string text = readAll(file);
        const std::string shown = fs::relative(file, source).generic_string();
        if (layout && !skelcheck::gatherFromLayout(text, named)) errors.push_back(shown + ": does not parse");
        if (!layout) skelcheck::gatherFromCode(text, named);
        for (std::string& m : skelcheck::unlistedNames(shown, named, requests)) missing.push_back(std::move(m));
    };
    for (const char* top : {"game", "engine", "dev", "host"})
        for (const fs::path& f : filesUnder(fs::path(source) / top, isCode)) check(f, false);
    for (const fs::path& f : filesUnder(fs::path(source) / "assets" / "layouts", isJson)) check(f, true);

    size_t animations = 0, skins = 0;
    for (const skelcheck::Request& r : requests) {
        animations += r.animations.size();
        skins += r.skins.size();
        for (std::string& m : skelcheck::missingFromDescription(r, runtime)) missing.push_back(std::move(m));
    }
    std::printf("skeleton names: %zu skeletons, %zu animations, %zu skins asked; %zu missing\n", requests.size(),
                animations, skins, missing.size());
    for (const std::string& m : missing) std::printf("%s\n", m.c_str());
    for (const std::string& e : errors) std::fprintf(stderr, "skeleton_check: %s\n", e.c_str());
    return missing.empty() && errors.empty() ? 0 : 1;
}
