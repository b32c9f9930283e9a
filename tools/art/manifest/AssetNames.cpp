/*
 * Gathers the files other than pictures that the game's code, JSON and tables name, then reports
 * those the runtime tree lacks. gatherAssetNames runs the sources one after another, and their
 * finds meet in AssetManifest::add, which keeps the first namer of a file, so the order of the
 * sources decides whom a report names. Quoted names pass through assetFileOf, which picks the kind
 * from the extension and rewrites the name to its runtime form, while sounds and listed files
 * build that form themselves. Problems are appended to the shared error list and the gathering
 * goes on. missingAssets then looks up the finished manifest.
 */
#include "tools/art/manifest/AssetNames.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tools/art/manifest/LayoutLoads.h"
#include "tools/art/manifest/PictureNames.h"
#include "tools/skeleton_check/CodeNames.h"
#include "tools/skeleton_check/RequestTable.h"
#include "tools/sound/Recipes.h"
#include "tools/sound/names/SoundNames.h"

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLayoutExtension = ".layout.json";
constexpr const char* kEditorExtension = ".csb";  // an editor path, read as our layout file
constexpr const char* kTableFolder = "fast/";
constexpr const char* kFontFolder = "throughout/";
constexpr const char* kAtlasList = "art/atlases.txt";
constexpr const char* kNoFiles = "-";  // a pattern line whose files come from a table in the code

// The size test is strict, so a string that is nothing but the tail does not count: ".csv" does
// not end with ".csv" here.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The stem before `tail` is a name of its own, not only a folder or nothing.
bool namedWith(const std::string& s, const std::string& tail) {
    // In "a/b.csv" the character looked at is 'b'; in "a/.csv" it is '/', so there is no stem.
    // endsWith has to be tested first, because its strict size test guarantees that this index
    // exists.
    return endsWith(s, tail) && s[s.size() - tail.size() - 1] != '/';
}

// A folder that cannot be opened sets `ec` and gives an empty list instead of an exception; an
// error while stepping on ends the walk with what was found so far.
std::vector<fs::path> filesUnder(const fs::path& dir, bool (*wanted)(const fs::path&)) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && wanted(it->path())) files.push_back(it->path());
    // Directory iteration has no fixed order, and the manifest keeps the first namer of a file, so
    // without the sort the reports could change from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

bool isCode(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }
// extension() sees only the last part, so "x.layout.json" passes as JSON, and atlas files have to
// be turned away by their longer ending.
bool isJson(const fs::path& p) { return p.extension() == ".json" && !endsWith(p.string(), ".atlas.json"); }

// The file's own stem, then the stems of the headers it includes: where its constants live.
std::vector<std::string> includedStems(const fs::path& file, const std::string& text) {
    // The own stem goes first because resolveEntry takes the first file that defines a name. A
    // header and its source share a stem, so Win.cpp reaches the constants of Win.h through this
    // entry alone.
    std::vector<std::string> stems{file.stem().string()};
    // An include of "game/win/Win.h" adds "Win", the key under which collectConstants stores that
    // header's constants. Includes in angle brackets do not match.
    const std::string marker = "#include \"";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const size_t end = text.find('"', at + marker.size());
        if (end != std::string::npos)
            stems.push_back(fs::path(text.substr(at + marker.size(), end - at - marker.size())).stem().string());
    }
    return stems;
}

// Turns layout loads by entry number into layout files. Loads whose number cannot be worked out go
// to computedLayouts, which gatherAssetNames checks against the patterns afterwards.
void addLayoutLoads(const std::vector<fs::path>& code, const std::string& sourceDir, AssetManifest& manifest,
                    std::vector<std::string>& errors) {
    const fs::path tablePath = fs::path(sourceDir) / "assets" / "layout-names.txt";
    if (!fs::is_regular_file(tablePath)) errors.push_back("cannot read " + tablePath.string());
    const std::map<int, std::string> table = parseLayoutNameTable(readAll(tablePath), errors);
    ConstantsByFile constants;
    std::vector<std::string> texts;
    // This pass has to finish before the next one starts, since a load may use a constant from a
    // file later in the list. `texts` stays parallel to `code`, so one index serves both.
    for (const fs::path& f : code) {
        texts.push_back(skelcheck::withoutComments(readAll(f)));
        collectConstants(texts.back(), f.stem().string(), constants);
    }
    for (size_t i = 0; i < code.size(); ++i) {
        LayoutLoads loads;
        gatherLayoutLoads(texts[i], includedStems(code[i], texts[i]), constants, loads);
        const std::string by = fs::relative(code[i], sourceDir).generic_string();
        for (int entry : loads.entries) {
            AssetKind kind;
            std::string file;
            // An entry the table lacks gets a name like "entry12", becomes "entry12.layout.json"
            // and so surfaces as a missing file unless one of that name exists.
            const std::string name = layoutEntryName(table, entry);
            // An entry naming an editor path maps like one; a plain name is a layout file stem.
            if (assetFileOf(name, kind, file) && kind == AssetKind::kLayout)
                manifest.add(kind, file, by);
            else
                manifest.add(AssetKind::kLayout, name + kLayoutExtension,
                             by + " (layout-name entry " + std::to_string(entry) + ")");
        }
        // Taken by value because the blanks are cut out: "layoutName(2964 + c)" is stored as
        // "layoutName(2964+c)", the spelling a pattern's format has to match.
        for (std::string c : loads.computed) {
            c.erase(std::remove(c.begin(), c.end(), ' '), c.end());
            manifest.computedLayouts.emplace(c, by);
        }
    }
}

// Sounds come from two places: the names gathered from the code, and the lines of built_names.txt,
// which are matched against the names of the recipes.
void addSounds(const std::string& sourceDir, AssetManifest& manifest, std::vector<std::string>& errors) {
    const fs::path recipesPath = fs::path(sourceDir) / "assets" / "sound" / "sounds.tsv";
    const sound::RecipeTable recipes = sound::parseRecipes(readAll(recipesPath));
    if (recipes.recipes.empty()) errors.push_back("cannot read the sound recipes " + recipesPath.string());
    // A recipe decides its own file name, whatever `music` says. A name without a recipe falls
    // back to the take folder: "x" becomes "take/x.ogg" as an effect and "take/x.mp3" as music.
    auto fileOf = [&recipes](const std::string& name, bool music) {
        for (const sound::Recipe& r : recipes.recipes)
            if (r.name == name) return r.fileName();
        return "take/" + name + (music ? ".mp3" : ".ogg");
    };
    // The folders sound_names reads: the engine's own test tones are no sounds of the game.
    for (const char* top : {"game", "dev"})
        for (const fs::path& f : filesUnder(fs::path(sourceDir) / top, isCode)) {
            sound::GatheredNames names;
            sound::gatherSoundNames(readAll(f), names);
            const std::string by = fs::relative(f, sourceDir).generic_string();
            for (const std::string& n : names.effects) manifest.add(AssetKind::kSound, fileOf(n, false), by);
            for (const std::string& n : names.music) manifest.add(AssetKind::kSound, fileOf(n, true), by);
        }
    std::istringstream built(readAll(fs::path(sourceDir) / "assets" / "sound" / "built_names.txt"));
    for (std::string line; std::getline(built, line);) {
        if (line.empty() || line[0] == '#') continue;
        // One line can stand for several sounds, so the loop does not stop at the first match. A
        // line that matches no recipe adds nothing.
        for (const sound::Recipe& r : recipes.recipes)
            if (sound::builtNameMatches(line.c_str(), r.name.c_str()))
                manifest.add(AssetKind::kSound, r.fileName(), "assets/sound/built_names.txt: " + line);
    }
}

// These names do not pass through assetFileOf, so the folder and extension a kind needs are put on
// here.
void addListed(const std::string& sourceDir, AssetManifest& manifest, std::vector<std::string>& errors) {
    std::vector<std::string> requestErrors;
    const auto requests =
        skelcheck::parseRequests(readAll(fs::path(sourceDir) / "assets" / "skeletons" / "requests.tsv"), requestErrors);
    for (const std::string& e : requestErrors) errors.push_back("assets/skeletons/requests.tsv:" + e);
    for (const skelcheck::Request& r : requests) {
        manifest.add(AssetKind::kSkeleton, r.file, "assets/skeletons/requests.tsv");
    }
    std::istringstream fonts(readAll(fs::path(sourceDir) / "assets" / "fonts.txt"));
    for (std::string line; std::getline(fonts, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The file name ends at the first tab. Without a tab find gives npos, and substr then
        // takes the whole line.
        manifest.add(AssetKind::kFont, kFontFolder + line.substr(0, line.find('\t')), "assets/fonts.txt");
    }
    // With `ec` a missing tables folder gives no entries instead of throwing. A source "x.tsv"
    // stands for the runtime file "fast/x.csv".
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(sourceDir) / "assets" / "tables", ec))
        if (e.path().extension() == ".tsv")
            manifest.add(AssetKind::kTable, kTableFolder + e.path().stem().string() + ".csv",
                         "assets/tables/" + e.path().filename().string());
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a kind without
// a case. The return after it serves values outside the enum.
const char* kindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::kLayout: return "layouts";
        case AssetKind::kParticle: return "particle files";
        case AssetKind::kTable: return "tables";
        case AssetKind::kFont: return "fonts";
        case AssetKind::kSkeleton: return "skeletons";
        case AssetKind::kAtlas: return "atlases";
        case AssetKind::kSound: return "sounds";
    }
    return "assets";
}

// `kind` and `file` are written only when the result is true; callers leave them uninitialised and
// must not read them after false. Format marks rule out names such as "x_%d.csb", which are
// completed at run time.
bool assetFileOf(const std::string& name, AssetKind& kind, std::string& file) {
    // An absolute path is a file of the system, not of the runtime tree.
    if (name.empty() || name.front() == '/' || name.find_first_of("%{}<> \t\\") != std::string::npos) return false;
    const std::string& path = name;
    // "a/b.csb" has 7 characters, 4 of them the extension; the first 3 are kept and give
    // "a/b.layout.json".
    if (namedWith(path, kEditorExtension)) {
        kind = AssetKind::kLayout;
        file = path.substr(0, path.size() - std::char_traits<char>::length(kEditorExtension)) + kLayoutExtension;
    } else if (namedWith(path, kLayoutExtension)) {
        kind = AssetKind::kLayout;
        file = path;
    } else if (namedWith(path, ".plist")) {
        kind = AssetKind::kParticle;
        file = path;
    } else if (namedWith(path, ".csv")) {
        kind = AssetKind::kTable;
        // Only a bare name gets the table folder: "x.csv" becomes "fast/x.csv", while "a/x.csv"
        // stays as it is.
        file = path.find('/') == std::string::npos ? kTableFolder + path : path;
    } else if (namedWith(path, ".ttf") || namedWith(path, ".otf")) {
        kind = AssetKind::kFont;
        file = path;
    } else if (namedWith(path, ".skel") && path.find('/') != std::string::npos) {
        // A bare "x.skel" is joined to a folder at run time: the skeleton request table has it.
        kind = AssetKind::kSkeleton;
        file = path;
    } else if (namedWith(path, ".atlas.json")) {
        // A skeleton's own ".atlas" is optional (docs/skeleton.md); the picture atlases are not.
        kind = AssetKind::kAtlas;
        file = path;
    } else {
        return false;
    }
    return true;
}

void AssetManifest::add(AssetKind kind, const std::string& file, const std::string& by) {
    // emplace leaves an existing entry alone, so a file named in ten places keeps its first namer
    // and is reported once.
    namedBy[kind].emplace(file, by);
}

// The whole literal has to be a name, as assetFileOf refuses blanks. Code must come in without
// comments, or a file mentioned only in a comment would count as asked for.
void collectQuotedAssets(const std::string& text, const std::string& by, AssetManifest& manifest) {
    for (const std::string& s : skelcheck::stringLiterals(text)) {
        AssetKind kind;
        std::string file;
        if (assetFileOf(s, kind, file)) manifest.add(kind, file, by);
    }
}

// The check of computed layouts has to stay behind addLayoutLoads, which fills computedLayouts.
// Moving the other steps changes only which namer is kept for a file that several sources name.
AssetManifest gatherAssetNames(const std::string& runtimeDir, const std::string& sourceDir,
                               const std::vector<NamePattern>& patterns, std::vector<std::string>& errors) {
    AssetManifest manifest;
    std::vector<fs::path> code;
    for (const char* top : {"game", "engine", "dev/gallery"})
        for (const fs::path& f : filesUnder(fs::path(sourceDir) / top, isCode)) code.push_back(f);
    for (const fs::path& f : code)
        collectQuotedAssets(skelcheck::withoutComments(readAll(f)), fs::relative(f, sourceDir).generic_string(),
                            manifest);
    for (const fs::path& f : filesUnder(runtimeDir, isJson))
        collectQuotedAssets(readAll(f), "runtime/" + fs::relative(f, runtimeDir).generic_string(), manifest);
    addLayoutLoads(code, sourceDir, manifest, errors);
    addSounds(sourceDir, manifest, errors);
    addListed(sourceDir, manifest, errors);
    // The list is itself an asset, added before it is read, so missingAssets reports it when it is
    // not there.
    manifest.add(AssetKind::kAtlas, kAtlasList, "game/app/PictureAtlases.cpp");
    std::istringstream atlases(readAll(fs::path(runtimeDir) / kAtlasList));
    for (std::string line; std::getline(atlases, line);)
        if (!line.empty() && line[0] != '#') manifest.add(AssetKind::kAtlas, line, kAtlasList);
    for (const NamePattern& p : patterns)
        for (const std::string& n : expandRanges(p.pattern)) {
            // Such a line still counts in the computed-layout check below, which looks at its
            // format and not at its files.
            if (n == kNoFiles) continue;
            // Picture names are passed over silently, since this manifest holds none; other names
            // without an asset kind are mistakes in the patterns.
            AssetKind kind;
            std::string file;
            if (assetFileOf(n, kind, file))
                manifest.add(kind, file, "assets/art/" + p.where);
            else if (!endsWith(n, ".png") && !endsWith(n, ".jpg"))
                errors.push_back(p.where + ": " + n + " is no asset name");
        }
    for (const auto& entry : manifest.computedLayouts) {
        const std::string& computed = entry.first;
        if (std::none_of(patterns.begin(), patterns.end(),
                         [&computed](const NamePattern& p) { return p.format == computed; }))
            errors.push_back(entry.second + " loads the layout " + computed +
                             ": list the files it can be in assets/art/patterns.tsv");
    }
    return manifest;
}

// The first hit wins, so the order of `folders` matters, and the root itself is tried only when ""
// is among them. Folder and file are joined as plain text: "a/" and "b.ttf" give "a/b.ttf", but
// "a" would give "ab.ttf". The result includes the folder.
std::string findInRuntime(const std::string& runtimeDir, const std::vector<std::string>& folders,
                          const std::string& file) {
    for (const std::string& folder : folders)
        if (fs::is_regular_file(fs::path(runtimeDir) / (folder + file))) return folder + file;
    return "";
}

// The order of the result comes from the nested maps: kinds as the enum declares them, then file
// names.
std::vector<MissingAsset> missingAssets(const AssetManifest& manifest, const std::string& runtimeDir,
                                        const std::vector<std::string>& folders) {
    std::vector<MissingAsset> missing;
    for (const auto& [kind, files] : manifest.namedBy)
        for (const auto& [file, by] : files)
            if (findInRuntime(runtimeDir, folders, file).empty()) missing.push_back({kind, file, by});
    return missing;
}

}  // namespace art
