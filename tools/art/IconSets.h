#pragma once
// The open icon sets the art is composed from, read from their Iconify JSON files (the npm
// packages installed by the set-up script). An icon is SVG markup for its own view box.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace art {

// What an icon set's own description says of it: the credits name these.
struct SetCredit {
    std::string name;
    std::string author;
    std::string licence;
    std::string url;  // the licence's
};

struct Icon {
    std::string body;  // inner SVG markup
    double width = 0;
    double height = 0;
};

class IconSets {
public:
    // Reads "<dir>/<set>/icons.json" for every set folder in `dir`. Missing sets are not an
    // error here: a recipe that asks for one fails with its name.
    explicit IconSets(const std::string& dir);

    // `ref` is "set:name" (aliases followed, at most a few steps). Empty when unknown.
    std::optional<Icon> find(const std::string& ref) const;
    // Whether the set `ref` ("set:name") belongs to was read.
    bool hasSetOf(const std::string& ref) const;
    // The sets read, by prefix.
    const std::map<std::string, SetCredit>& credits() const { return credits_; }

private:
    struct Set {
        std::map<std::string, Icon> icons;
        std::map<std::string, std::string> aliases;
    };
    std::map<std::string, Set> sets_;
    std::map<std::string, SetCredit> credits_;
};

// The error of a recipe line whose icon is of a set that is not installed.
std::string setNotInstalledError(const std::string& ref);
// Replaces every such error of `errors` by one line that names the sets, how many pictures
// need them and how to install them: without the npm packages every recipe with an icon
// fails, and one line says why better than a hundred.
void collapseMissingSets(std::vector<std::string>& errors, const std::string& iconDir);

}  // namespace art
