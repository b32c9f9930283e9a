#pragma once
// The open icon sets the art is composed from, read from their Iconify JSON files (the npm
// packages installed by the set-up script). An icon is SVG markup for its own view box.
#include <map>
#include <optional>
#include <string>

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

}  // namespace art
