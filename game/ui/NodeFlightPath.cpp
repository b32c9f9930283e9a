/*
 * Builds burst effects from a layout's pieces. loadEffect attaches the layout, reads the
 * parameters and collects the pieces; each piece then gets a random starting look and its own
 * action sequence that ends by removing it. One class computes an outward target for each piece,
 * the other plays the layout's timeline and adds only scale, spin and fade. Both finish by
 * scheduling the removal of the whole effect.
 */
#include "game/ui/NodeFlightPath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/StoredValues.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// A decimal number as atoi reads it (malformed gives 0), within the int range.
int readNumber(const std::string& text) {
    // strtol saturates at the limits of long on overflow, so an overlong number also ends up at
    // one of the bounds below.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > 1000000) return 1000000;
    if (value < -1000000) return -1000000;
    return static_cast<int>(value);
}

// Loads the layout under the effect and adds the effect to the parent; the pieces are a
// snapshot of the holder's children, kept alive for the set-up.
engine::Node* loadEffect(engine::Node* effect, const std::string& layoutFile, engine::Node* parent,
                         std::vector<engine::RefPtr<engine::Node>>& pieces, FlightPathParams& params) {
    if (!parent) return nullptr;
    engine::Node* layout = engine::LayoutReader::createNode(layoutFile);
    if (!layout) return nullptr;
    effect->addChild(layout, 0);
    // Reached only once the layout has loaded, so a failed load leaves the parent unchanged.
    parent->addChild(effect);
    engine::Node* holder = childByEntry(layout, NodeFlightPath::kPiecesEntry);
    // Without a holder the empty string yields the default parameters and no pieces are collected;
    // the effect still removes itself on time.
    params = FlightPathParams::parse(holder ? engine::getCustomProperty(holder) : std::string());
    if (holder) {
        for (engine::Node* piece : holder->getChildren()) pieces.emplace_back(piece);
    }
    return layout;
}

// The piece's look at the start: scale, rotation and opacity, three draws in that order.
void startLook(engine::Node* piece, const FlightPathParams& params) {
    // With start 30 the base is 0.15 and the draw adds 0 to 0.2, so the scale begins between 0.15
    // and 0.35.
    piece->setScale(static_cast<float>(params.start / 100.0 / 2.0 + 0.05 * (std::rand() % 5)));
    piece->setRotation(static_cast<float>(std::rand() % 360));
    // The result lies between 128 and 254, so it fits in uint8_t and a piece begins at least half
    // opaque.
    piece->setOpacity(static_cast<uint8_t>(128 + std::rand() % 127));
}

// Scale, spin and the eased fade over `seconds` (two draws: the end scale, then the spin).
engine::FiniteTimeAction* scaleSpinFade(double seconds, const FlightPathParams& params) {
    auto* scale = engine::ScaleTo::create(seconds, static_cast<float>(params.end / 100.0 + 0.01 * (std::rand() % 6)));
    // Gives -500 to 450 degrees in steps of 50; a draw of 10 means no spin.
    auto* spin = engine::RotateBy::create(seconds, static_cast<float>((std::rand() % 20) * 50 - 500));
    auto* fade = engine::EaseSineIn::create(engine::FadeTo::create(seconds, 0));
    return engine::Spawn::create(scale, spin, fade);
}

void removeAfter(engine::Node* effect, double seconds) {
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

}  // namespace

FlightPathParams FlightPathParams::parse(const std::string& property) {
    FlightPathParams params;
    if (property.size() < 3) return params;
    // Empty pieces (the closing "*", doubled separators) carry nothing.
    const std::vector<std::string> parts = splitString(property, kListSeparator, true);
    if (parts.size() < 2) return params;
    // The i + 1 bound ignores a last key that has no value after it.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& key = parts[i];
        const int value = readNumber(parts[i + 1]);
        if (key == "time") {
            params.time = value;
        } else if (key == "start") {
            params.start = value;
        } else if (key == "end") {
            params.end = value;
        } else if (key == "distance") {
            params.distance = value;
        }
    }
    return params;
}

void NodeFlightPath::buildFromLayout(const std::string& layoutFile, engine::Node* parent) {
    std::vector<engine::RefPtr<engine::Node>> pieces;
    FlightPathParams params;
    layout_ = loadEffect(this, layoutFile, parent, pieces, params);
    if (!layout_) return;
    const double t0 = params.baseSeconds();

    // Radii in whole points, from positions cut to whole points.
    auto radiusOf = [](const engine::Node* piece) {
        const int x = static_cast<int>(piece->getPositionX());
        const int y = static_cast<int>(piece->getPositionY());
        return static_cast<int>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    };
    int maxR = 0;
    for (const auto& piece : pieces) maxR = std::max(maxR, radiusOf(piece.get()));

    for (const auto& holder : pieces) {
        engine::Node* piece = holder.get();
        const int r = radiusOf(piece);
        // A piece at the origin has no direction to fly in: its radius stays 0.
        const int ratio = r > 0 ? maxR / r : 0;
        // The integer ratio pushes inner pieces harder. With maxR 100 and distance 50, a piece at
        // radius 40 has ratio 2 and gets 2 * 0.8 * 50 + 40 = 120, while the outermost has ratio 1
        // and gets 140.
        const int outward = static_cast<int>(ratio * 0.8 * params.distance + r);
        const double a = std::atan2(piece->getPositionY(), piece->getPositionX());
        // The factor, 0.5 to 0.9, is drawn separately for x and y, so a piece can veer off the
        // straight line from the origin.
        const double tx = (0.5 + 0.1 * (std::rand() % 5)) * outward * std::cos(a);
        const double ty = (0.5 + 0.1 * (std::rand() % 5)) * outward * std::sin(a);
        const int k = std::rand();
        // Adds 0 to 0.25 s, which stays below kLingerSeconds, so the flights are timed to end
        // before the effect goes. With time 40 the base is about 0.67 s, the longest flight 0.92 s
        // and the removal comes at 0.97 s.
        const double seconds = t0 + 0.05 * (k % 6);
        startLook(piece, params);
        auto* move = engine::MoveTo::create(seconds, engine::Vec2(static_cast<float>(tx), static_cast<float>(ty)));
        piece->runAction(engine::Sequence::create(engine::Spawn::create(move, scaleSpinFade(seconds, params)),
                                                  engine::RemoveSelf::create()));
    }
    removeAfter(this, t0 + kLingerSeconds);
}

void NodeAnimatedFlightPath::buildFromLayout(const std::string& layoutFile, engine::Node* parent) {
    std::vector<engine::RefPtr<engine::Node>> pieces;
    FlightPathParams params;
    layout_ = loadEffect(this, layoutFile, parent, pieces, params);
    if (!layout_) return;
    runLayoutTimeline(layout_, layoutFile, 0, 60, false);
    const double t0 = params.baseSeconds();
    for (const auto& holder : pieces) {
        engine::Node* piece = holder.get();
        const int k = std::rand();
        const double seconds = t0 + 0.05 * (k % 6);
        startLook(piece, params);
        piece->runAction(engine::Sequence::create(scaleSpinFade(seconds, params), engine::RemoveSelf::create()));
    }
    // This time depends on the base time alone, not on the timeline reaching frame 60.
    removeAfter(this, t0 + NodeFlightPath::kLingerSeconds);
}

}  // namespace game
