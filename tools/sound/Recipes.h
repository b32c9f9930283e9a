#pragma once
// The recipe table (assets/sound/sounds.tsv): one sound a line, `name<TAB>kind<TAB>key=value
// ...<TAB>comment`. Reading never throws: a line that cannot be read is reported with its line
// number and left out, and the caller decides whether that fails the build.
#include <map>
#include <string>
#include <vector>

namespace sound {

// The instruments; kMusic is the looping track, every other kind a one-shot effect.
enum class Kind { kClick, kPop, kBounce, kWhoosh, kChime, kCoin, kThud, kExplosion, kMagic, kZap, kCrack,
                  kFanfare, kSad, kMusic };

struct Recipe {
    std::string name;
    Kind kind = Kind::kClick;
    std::map<std::string, float> numbers;          // pitch=440
    std::map<std::string, std::vector<float>> lists;  // notes=0,4,7
    std::string comment;
    int line = 0;

    float number(const std::string& key, float fallback) const;
    std::vector<float> list(const std::string& key, const std::vector<float>& fallback) const;
    bool isMusic() const { return kind == Kind::kMusic; }
    // "take/<name>.ogg", or ".mp3" for the music: the file the game asks for.
    std::string fileName() const;
};

struct RecipeTable {
    std::vector<Recipe> recipes;
    std::vector<std::string> errors;  // "line 12: ..."
};

bool kindFromName(const std::string& name, Kind& out);
RecipeTable parseRecipes(const std::string& text);

}  // namespace sound
