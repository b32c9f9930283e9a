#pragma once
// Pictures listed in recipe files: each line names a picture, its pixel size and an SVG
// template of ours that draws it, with the values the template's slots take.
//
//   # picture            size     template            values
//   hud/coin.png         96x96    icon.svg            icon=twemoji:coin
//   panels/green.png     160x96   ui/button.svg       fill=#47C24A rim=#2E8A31
//
// In a template, "{{key}}" is the line's value of key ("{{key|default}}" when it may be left
// out) and "{{icon key x y w h}}" places the icon the value of key names ("set:name") in that
// box of the template's view box, centred and kept in proportion. docs/art.md has the rest.
#include <string>
#include <vector>

#include "tools/art/IconSets.h"
#include "tools/art/Picture.h"

namespace art {

// Reads every "*.tsv" under `recipeDir` (sorted by name, so the output is stable) and fills
// each template from `templateDir`. Lines that cannot be made are reported in `errors`.
Pictures readRecipes(const std::string& recipeDir, const std::string& templateDir, const IconSets& icons,
                     std::vector<std::string>& errors);

// Fills one template; false with `error` when a slot has no value or an icon is unknown.
bool fillTemplate(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values,
                  const IconSets& icons, std::string& out, std::string& error);

// An icon as a nested SVG element fitted into the box.
std::string placeIcon(const Icon& icon, double x, double y, double w, double h);

}  // namespace art
