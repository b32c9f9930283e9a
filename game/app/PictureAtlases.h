#pragma once
// The board's pictures come packed in atlases (the art tool writes them and lists them in
// "art/atlases.txt"); loading them at launch lets every frame name resolve to its atlas.
// Without the list, or with an atlas missing, the frames load from their single files as
// before, which the art tool writes too.
namespace game {

// Reads the list under the resource root and adds each atlas to the sprite frame cache.
// Returns how many atlases were added. Lines starting with '#' and blank lines are skipped.
int loadPictureAtlases();

inline constexpr const char* kPictureAtlasList = "art/atlases.txt";

}  // namespace game
