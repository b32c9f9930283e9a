#pragma once
// The look every bubble picture shares: the glossy body, the white symbol of each colour and a
// few marks drawn over many pictures. Pictures are drawn in a 120 x 120 view box (the game's
// bubble unit), the body centred with a radius of 55.
#include <optional>
#include <string>

#include "tools/art/IconSets.h"
#include "tools/art/Picture.h"

namespace art::bubble {

inline constexpr double kUnit = 120;  // a bubble's view box
inline constexpr double kCentre = 60;
inline constexpr double kRadius = 55;
inline constexpr int kColourCount = 8;  // 1 red .. 8 cyan; 9 is the colour nobody knows yet

// An SVG document under construction: gradients go into defs, shapes into body. `id` makes the
// gradient names of one helper call unique within the document.
struct Doc {
    std::string defs;
    std::string body;
    int ids = 0;
    std::string id(const char* stem) { return std::string(stem) + std::to_string(ids++); }
};

// "#RRGGBB" of a bubble colour (1..9).
std::string colourHex(int colour);
// `hex` mixed toward black (amount > 0) or white (amount < 0) by |amount| (0..1).
std::string shade(const std::string& hex, double amount);
// `hex` with its saturation taken down toward grey by `amount` (0..1).
std::string greyed(const std::string& hex, double amount);

// How the three art sets tell themselves apart.
enum class Finish { Plain, Ring, Glint };
Finish finishOfSet(int set);

// The glossy body of `hex` at (cx, cy) with radius r: a radial gradient with a darker rim, a
// soft shade inside the lower edge and a specular highlight top left. `glow` 0..1 lifts the
// highlight (1 the usual).
void body(Doc& doc, const std::string& hex, double cx = kCentre, double cy = kCentre, double r = kRadius,
          double glow = 1);
// The set's mark over a body: nothing, a faint inner ring or a star glint.
void finish(Doc& doc, Finish f, double cx = kCentre, double cy = kCentre, double r = kRadius);
// A four-pointed sparkle of radius r.
std::string sparkle(double cx, double cy, double r, const std::string& fill = "#FFFFFF", double opacity = 1);

// The white symbol of `colour` centred at (cx, cy), `size` across, with a soft shadow in the
// colour's dark shade so it reads on every body. `fill` replaces white (e.g. on a white lock).
void symbol(Doc& doc, int colour, double cx, double cy, double size, const std::string& fill = "#FFFFFF",
            double opacity = 1);

// An icon of the sets fitted into the box; `tint` colours a single-colour set's icon.
std::string icon(const IconSets& icons, const std::string& ref, double x, double y, double w, double h,
                 const std::string& tint = "#FFFFFF");

// A picture from a finished document.
Picture picture(const std::string& name, const Doc& doc, int width = 120, int height = 120, double vw = kUnit,
                double vh = kUnit);

}  // namespace art::bubble
