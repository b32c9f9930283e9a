#pragma once
// The shapes the landscape pictures are built from: rolling hills, clouds, trees of several
// kinds, sun and moon, stars, waves. Each returns SVG markup in the scene's own units; anything
// scattered takes its places from the scene's seeded generator, so a picture comes out the same
// on every build.
#include <cstdint>
#include <string>

namespace art::scenery {

// A small deterministic generator (xorshift): the same seed gives the same scene.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1u) {}
    // A value in [low, high).
    double between(double low, double high);

private:
    uint32_t state_;
};

// A vertical gradient from `top` to `bottom` under the id `id`.
std::string verticalGradient(const std::string& id, const std::string& top, const std::string& bottom);
// A radial glow of `colour`, opaque in the middle and clear at the rim.
std::string glowGradient(const std::string& id, const std::string& colour, double opacity);

// A band of hills across the whole width: a smooth ridge around `ridgeY` that rises and falls
// by up to `swing` through `bumps` points, seeded by `seed`. at(x) is where the ridge is, for
// planting things on it.
struct Ridge {
    double width, ridgeY, swing;
    int bumps;
    uint32_t seed;
    double at(double x) const;
};
// The hills filled from the ridge down to `floorY`.
std::string hills(const Ridge& ridge, double floorY, const std::string& fill);

std::string cloud(double x, double y, double scale, double opacity);
std::string sun(double x, double y, double radius, const std::string& colour, const std::string& glowId);
std::string crescentMoon(double x, double y, double radius, const std::string& colour, const std::string& sky);
std::string stars(Random& random, double width, double top, double bottom, int count, double opacity);

// Trees and plants standing with their foot at (x, y); `size` is about their height.
std::string roundTree(double x, double y, double size, const std::string& leaves, const std::string& trunk);
std::string pineTree(double x, double y, double size, const std::string& needles, const std::string& snow);
std::string palmTree(double x, double y, double size, const std::string& leaves);
std::string cactus(double x, double y, double size, const std::string& colour);
std::string lollipop(double x, double y, double size, const std::string& colour);
std::string seaweed(double x, double y, double size, const std::string& colour);
std::string flower(double x, double y, double size, const std::string& petals);
std::string rock(double x, double y, double radius, const std::string& colour);
std::string planet(double x, double y, double radius, const std::string& colour, bool ring);

// Soft wave lines across a water surface.
std::string waves(double width, double top, double bottom, int rows, const std::string& colour);

}  // namespace art::scenery
