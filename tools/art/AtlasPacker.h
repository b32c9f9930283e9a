#pragma once
// Packs the pictures the game asks for as sprite frames into atlases: sheets of frames with our
// atlas description (engine/core/Atlas.h), so the board's many small pictures share a few
// textures. Which pictures go into which atlas is decided by their folder (atlasFor); the
// single files are written too, for the code that loads a picture as a file.
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace art {

// The atlas a picture belongs to ("art/<name>", written as art/<name>_<page>.atlas.json and
// .png), or "" for a picture kept as a file only.
std::string atlasFor(const std::string& pictureName);

class AtlasPacker {
public:
    ~AtlasPacker();
    // Keeps the surface (a reference is taken) for the atlas of `name`.
    void add(const std::string& atlas, const std::string& name, cairo_surface_t* surface);
    // Writes every atlas's pages under `outDir` and the list of atlas files the game loads
    // (art/atlases.txt). False with `errors` when a page cannot be written.
    bool write(const std::string& outDir, std::vector<std::string>& errors) const;

private:
    struct Entry {
        std::string atlas;
        std::string name;
        cairo_surface_t* surface;
    };
    std::vector<Entry> entries_;
};

}  // namespace art
