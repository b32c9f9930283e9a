// sound_names: every sound the code can ask for must have a recipe and a file in the runtime
// tree. Prints "sound names: N effects, M music; X missing" and fails when X is not 0.
// Names the code builds at run time are listed in a patterns file (one a line, '*' matching
// any run of characters); each pattern must match at least one recipe.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sound/Recipes.h"
#include "tools/sound/names/SoundNames.h"

namespace fs = std::filesystem;

namespace {

// A path that cannot be opened gives an empty string and no error, so a caller cannot tell it from
// an empty file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    // Arguments are taken in flag and value pairs. A last flag without a value is dropped, and
    // when a flag is given twice the later value stays.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (!args.count("--source") || !args.count("--recipes") || !args.count("--runtime")) {
        std::fprintf(stderr, "usage: sound_names --source <repo> --recipes <sounds.tsv> --runtime <dir> [--patterns <file>]\n");
        return 2;
    }
    sound::GatheredNames names;
    for (const char* floor : {"game", "dev"}) {
        std::error_code ec;
        const fs::path root = fs::path{args["--source"]} / floor;
        // The error_code forms keep a folder that cannot be read from throwing: the walk of that
        // floor ends there and the next floor is still searched.
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (ext == ".cpp" || ext == ".h") sound::gatherSoundNames(readFile(it->path()), names);
        }
    }
    const sound::RecipeTable table = sound::parseRecipes(readFile(args["--recipes"]));
    for (const std::string& e : table.errors) std::printf("recipes: %s\n", e.c_str());
    std::map<std::string, const sound::Recipe*> byName;
    // The pointers lead into table.recipes, which is const and lives until main returns, so they
    // stay valid. Of two recipes with one name the later is kept.
    for (const sound::Recipe& r : table.recipes) byName[r.name] = &r;

    // Starting from the recipe errors makes a malformed recipe list fail the run even when each
    // name the code asks for is found.
    int missing = static_cast<int>(table.errors.size());
    // Tests the recipe, then its kind, then its file, and returns at the first failure, so one
    // call adds at most 1 to `missing`.
    const auto need = [&](const std::string& name, bool music) {
        auto it = byName.find(name);
        if (it == byName.end()) {
            std::printf("missing recipe: %s\n", name.c_str());
            ++missing;
            return;
        }
        if (it->second->isMusic() != music) {
            std::printf("%s is played as %s but its recipe makes %s\n", name.c_str(), music ? "music" : "an effect",
                        it->second->fileName().c_str());
            ++missing;
            return;
        }
        const fs::path file = fs::path(args["--runtime"]) / it->second->fileName();
        // The order matters: this form of file_size throws when the file does not exist, so
        // is_regular_file has to come first. A file of zero bytes counts as missing.
        if (!fs::is_regular_file(file) || fs::file_size(file) == 0) {
            std::printf("missing file: %s\n", file.string().c_str());
            ++missing;
        }
    };
    for (const std::string& n : names.effects) need(n, false);
    for (const std::string& n : names.music) need(n, true);

    std::set<std::string> built;  // recipes a pattern stands for
    if (args.count("--patterns")) {
        std::istringstream in(readFile(args["--patterns"]));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            bool any = false;
            for (const sound::Recipe& r : table.recipes)
                if (sound::builtNameMatches(line.c_str(), r.name.c_str())) {
                    any = true;
                    // insert reports true only the first time, so a recipe that two patterns match
                    // is checked and counted once. A pattern does not tell how its sound is
                    // played, so the recipe's own kind is passed.
                    if (built.insert(r.name).second) need(r.name, r.isMusic());
                }
            if (!any) {
                std::printf("no recipe matches the built name %s\n", line.c_str());
                ++missing;
            }
        }
    }
    // An unused recipe is only a note: it leaves `missing`, and with it the exit code, as it was.
    for (const sound::Recipe& r : table.recipes)
        if (!names.effects.count(r.name) && !names.music.count(r.name) && !built.count(r.name))
            std::printf("note: %s has a recipe the code does not name\n", r.name.c_str());
    std::printf("sound names: %zu effects, %zu music; %d missing\n", names.effects.size(), names.music.size(), missing);
    return missing == 0 ? 0 : 1;
}
