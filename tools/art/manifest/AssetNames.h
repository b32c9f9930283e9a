#pragma once
// The assets other than pictures the game can ask for, by kind: layouts, particle files, string
// tables, fonts, skeletons and atlases, sounds. Each is named as the runtime tree holds it
// (an editor path "a/b.csb" becomes "a/b.layout.json", a feature table "x.csv" "fast/x.csv"), so
// the manifest only has to look the file up.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

enum class AssetKind { kLayout, kParticle, kTable, kFont, kSkeleton, kAtlas, kSound };
inline constexpr AssetKind kAssetKinds[] = {AssetKind::kLayout, AssetKind::kParticle, AssetKind::kTable,
                                            AssetKind::kFont,   AssetKind::kSkeleton, AssetKind::kAtlas,
                                            AssetKind::kSound};
const char* kindName(AssetKind kind);  // "layouts", "particle files", ...

// The kind and runtime file of a quoted name, from its extension; false for a name of no
// asset kind (or only an extension, or with format marks).
bool assetFileOf(const std::string& name, AssetKind& kind, std::string& file);

struct AssetManifest {
    std::map<AssetKind, std::map<std::string, std::string>> namedBy;  // kind -> file -> first namer
    // Layout loads whose entry the code computes, as written ("layoutName(2964+c)", blanks
    // removed) -> the file that does; the patterns file must stand for each.
    std::map<std::string, std::string> computedLayouts;
    void add(AssetKind kind, const std::string& file, const std::string& by);
};

// Every quoted asset name of `text` (code without its comment lines, or JSON).
void collectQuotedAssets(const std::string& text, const std::string& by, AssetManifest& manifest);

struct NamePattern;

// Walks the code (game/, engine/, dev/gallery), the runtime tree's JSON, the layout-name table
// (assets/layout-names.txt) with the code's layout loads, the sound recipes with the code's
// sounds, the skeleton request table, the font map and the atlas list. What cannot be read
// goes to `errors`.
// The patterns of asset kinds (not pictures) are added too, and every computed layout load no
// pattern stands for is an error.
AssetManifest gatherAssetNames(const std::string& runtimeDir, const std::string& sourceDir,
                               const std::vector<NamePattern>& patterns, std::vector<std::string>& errors);

// The file as the game finds it, under the resource root or one of `folders` (each "" or
// ending in '/', in the order the game searches them); "" when it is in none.
std::string findInRuntime(const std::string& runtimeDir, const std::vector<std::string>& folders,
                          const std::string& file);

struct MissingAsset {
    AssetKind kind;
    std::string file;
    std::string namedBy;
};
// Every asset of the manifest the runtime tree lacks, by kind and then name.
std::vector<MissingAsset> missingAssets(const AssetManifest& manifest, const std::string& runtimeDir,
                                        const std::vector<std::string>& folders);

}  // namespace art
