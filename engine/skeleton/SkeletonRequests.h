#pragma once
// What the running game asked of its skeletons: every skeleton file created and every
// animation and skin asked for, each once in first-asked order, with whether the description
// had it. A run's log of these shows the names a screen needs that nobody described.
#include <string>
#include <vector>

namespace engine {

class SkeletonRequests {
public:
    enum class Kind { File, Animation, Skin };
    struct Asked {
        Kind kind;
        std::string file;
        std::string name;  // "" for a file
        bool described;
    };

    static void noteFile(const std::string& file, bool described);
    static void noteAnimation(const std::string& file, const std::string& name, bool described);
    // The default skin ("") is always there and is not noted.
    static void noteSkin(const std::string& file, const std::string& name, bool described);

    static const std::vector<Asked>& all();
    static void clear();
};

}  // namespace engine
