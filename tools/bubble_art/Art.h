#pragma once
// The bubble layouts and the die's box model. Their pictures are drawn by art_render (the
// bubble, board and die families under tools/art/families).
#include <string>
#include <vector>

namespace bubble_art {

// Writes every bubble layout under `outDir`. `names` holds the layout-name table (entry n at
// index n). False when a file could not be written.
bool writeLayouts(const std::string& outDir, const std::vector<std::string>& names);

// The layout-name table as the game builds it from its readable list: listed entries, and
// "entry<n>" for every other one. Empty when the list cannot be read.
std::vector<std::string> readLayoutNames(const std::string& listPath);

// Writes the die's box model under `outDir`. False when a file could not be written.
bool writeDie(const std::string& outDir);

// Creates the folders of `path` and writes `bytes`.
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace bubble_art
