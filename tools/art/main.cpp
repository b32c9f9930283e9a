// Renders the game's pictures into the runtime tree: the recipe files' pictures and the code
// families', each SVG drawn at its pixel size with librsvg. Also writes what provides every
// picture (art/provided.tsv, read by the manifest check), the credits of the icon sets and of
// the fonts in <art>/font_credits.tsv (art/credits.tsv, shown by the credits panel), and packs
// the board's frames into atlases (art/atlases.txt lists them for the game to load).
//
//   art_render --art assets/art --icons <folder of the icon sets> --out <runtime dir>
//
// Exit 1 when a recipe cannot be made, two sources give one picture, or a file cannot be
// written; 2 for bad arguments.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/art/AtlasPacker.h"
#include "tools/art/Families.h"
#include "tools/art/IconSets.h"
#include "tools/art/Recipes.h"
#include "tools/art/SvgRender.h"

int main(int argc, char** argv) {
    std::string artDir, iconDir, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--art") artDir = argv[i + 1];
        else if (flag == "--icons") iconDir = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else {
            std::fprintf(stderr, "art_render: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    if (artDir.empty() || iconDir.empty() || out.empty()) {
        std::fprintf(stderr, "usage: art_render --art <assets/art> --icons <icon sets> --out <dir>\n");
        return 2;
    }
    const art::IconSets icons(iconDir);
    std::vector<std::string> errors;
    art::Pictures pictures = art::readRecipes(artDir + "/pictures", artDir + "/svg", icons, errors);
    art::collapseMissingSets(errors, iconDir);
    for (const art::Family& family : art::families())
        for (art::Picture& p : family.make(icons)) {
            p.source = std::string("family ") + family.name + (p.source.empty() ? "" : " (" + p.source + ")");
            pictures.push_back(std::move(p));
        }
    std::map<std::string, std::string> provider;
    for (const art::Picture& p : pictures) {
        const auto [it, fresh] = provider.emplace(p.name, p.source);
        if (!fresh) errors.push_back(p.name + ": given by " + it->second + " and by " + p.source);
    }
    int written = 0;
    art::AtlasPacker atlases;
    for (const art::Picture& p : pictures) {
        const std::filesystem::path path = std::filesystem::path(out) / p.name;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string error;
        cairo_surface_t* surface = art::drawSvg(p.svg, p.width, p.height, error);
        if (surface && art::writeSurface(surface, path.string(), error)) {
            ++written;
            if (const std::string atlas = art::atlasFor(p.name); !atlas.empty()) atlases.add(atlas, p.name, surface);
        } else {
            errors.push_back(p.name + " (" + p.source + "): " + error);
        }
        if (surface) cairo_surface_destroy(surface);
    }
    std::filesystem::create_directories(std::filesystem::path(out) / "art");
    atlases.write(out, errors);
    std::ofstream list(std::filesystem::path(out) / "art" / "provided.tsv");
    list << "# picture\tprovided by (written by art_render)\n";
    for (const auto& [name, source] : provider) list << name << '\t' << source << '\n';
    std::ofstream credits(std::filesystem::path(out) / "art" / "credits.tsv");
    credits << "# icon set or font\tauthor\tlicence\tlicence url\n";
    for (const auto& [prefix, c] : icons.credits())
        credits << c.name << '\t' << c.author << '\t' << c.licence << '\t' << c.url << '\n';
    // The bundled fonts' credits are written by hand beside the art: no font file says it.
    std::ifstream fonts(artDir + "/font_credits.tsv");
    for (std::string line; std::getline(fonts, line);)
        if (!line.empty() && line[0] != '#') credits << line << '\n';
    for (const std::string& e : errors) std::fprintf(stderr, "art_render: %s\n", e.c_str());
    std::printf("art_render: %d pictures written under %s\n", written, out.c_str());
    return errors.empty() && list && credits ? 0 : 1;
}
