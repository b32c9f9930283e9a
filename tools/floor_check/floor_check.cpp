// Fails when a source file of the game includes a header of a higher floor, or a header of
// another unit of a unit row (see game/floors.txt). Prints one line per offending include.
//
//   floor_check <repository root>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Folder {
    std::string path;   // "game/events" for "game/events/*"
    bool eachSubfolder; // each subfolder is a unit of its own
    int floor;
    bool units;
};

struct Place {
    int floor = 0;
    bool units = false;
    std::string unit;  // the unit's folder, for a unit row
};

std::vector<Folder> readFloors(const fs::path& file, bool& ok) {
    std::vector<Folder> folders;
    std::ifstream in(file);
    if (!in) {
        std::cerr << "floor_check: cannot read " << file << "\n";
        ok = false;
        return folders;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream head(line.substr(0, colon));
        std::string word, name, flag;
        int floor = 0;
        head >> word >> floor >> name >> flag;
        if (word != "floor" || floor <= 0) {
            std::cerr << "floor_check: bad line: " << line << "\n";
            ok = false;
            continue;
        }
        std::istringstream rest(line.substr(colon + 1));
        std::string path;
        while (rest >> path) {
            const bool each = path.size() > 2 && path.compare(path.size() - 2, 2, "/*") == 0;
            if (each) path.resize(path.size() - 2);
            folders.push_back({path, each, floor, flag == "units"});
        }
    }
    return folders;
}

bool startsWithFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The place of a path under game/; floor 0 for a path outside every listed folder.
Place placeOf(const std::string& path, const std::vector<Folder>& folders) {
    const Folder* best = nullptr;
    for (const Folder& f : folders)
        if (startsWithFolder(path, f.path) && (!best || f.path.size() > best->path.size())) best = &f;
    Place place;
    if (!best) return place;
    place.floor = best->floor;
    place.units = best->units;
    if (best->units) {
        place.unit = best->path;
        if (best->eachSubfolder) {
            const size_t next = path.find('/', best->path.size() + 1);
            place.unit = next == std::string::npos ? path : path.substr(0, next);
        }
    }
    return place;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    bool ok = true;
    const std::vector<Folder> folders = readFloors(root / "game" / "floors.txt", ok);
    if (folders.empty()) return 1;

    const std::regex include(R"re(^\s*#\s*include\s*"(game/[^"]+)")re");
    int files = 0, includes = 0, faults = 0;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        const std::string path = fs::relative(source, root).generic_string();
        const Place from = placeOf(path, folders);
        ++files;
        if (from.floor == 0) {
            std::cout << path << ": in no floor of game/floors.txt\n";
            ++faults;
            continue;
        }
        std::ifstream in(source);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            ++includes;
            const std::string target = m[1];
            const Place to = placeOf(target, folders);
            std::string why;
            if (to.floor == 0) why = "a header in no floor";
            else if (to.floor > from.floor) why = "a higher floor";
            else if (to.units && to.floor == from.floor && to.unit != from.unit) why = "another unit of its row";
            if (why.empty()) continue;
            std::cout << path << ":" << number << ": includes " << target << " (" << why << ")\n";
            ++faults;
        }
    }
    std::cout << "floor_check: " << files << " files, " << includes << " game includes, " << faults
              << " faults\n";
    return ok && faults == 0 ? 0 : 1;
}
