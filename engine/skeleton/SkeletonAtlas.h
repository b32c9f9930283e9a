#pragma once
// The atlas a skeleton is created with chooses the pictures it wears: one description can
// serve several looks (a bubble of every colour) when each look's atlas file maps the
// description's picture names to its own pictures. The file is optional; without it, or for a
// name it does not map, the description's picture is drawn. Format: docs/skeleton.md.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SkeletonAtlas {
public:
    // A map longer than this is no atlas we wrote.
    static constexpr size_t kMaxPictures = 256;

    // False (and an empty map) when the text is not a JSON object; unusable entries are skipped.
    static bool parse(std::string_view json, SkeletonAtlas& out);
    // An atlas file that does not exist is no fault (it is optional) and gives an empty map; one
    // that exists but cannot be read is logged.
    static void load(const std::string& atlasFile, SkeletonAtlas& out);
    // The same without the log: false when load would log the file as unreadable.
    static bool read(const std::string& atlasFile, SkeletonAtlas& out);
    static void logUnreadable(const std::string& atlasFile);

    // The picture to draw for the description's `image`.
    const std::string& picture(const std::string& image) const;
    size_t size() const { return pictures_.size(); }

private:
    std::map<std::string, std::string> pictures_;
};

}  // namespace engine
