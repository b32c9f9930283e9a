#pragma once
// Self-removing burst effects built from a layout: the children of the layout's entry 177
// (the pieces) scatter, spin, shrink and fade, then the effect removes itself. NodeFlightPath
// moves each piece outwards itself; NodeAnimatedFlightPath leaves the movement to the layout's
// own timeline.
//
// Parameters come from the custom property of entry 177: keys and values alternating, each
// followed by "*" ("time*40*start*60*end*10*distance*80*"):
//   time      base flight time in frames of 1/60 s   (default 1)
//   start     start scale of a piece in percent; a piece starts at half of it  (30)
//   end       end scale of a piece in percent          (0)
//   distance  extra outward distance, NodeFlightPath only  (50)
// A property shorter than 3 characters or of fewer than 2 parts keeps every default; other
// keys are ignored; a key given twice keeps the last value.
#include <string>

#include "engine/core/Node.h"

namespace game {

struct FlightPathParams {
    int time = 1;
    int start = 30;
    int end = 0;
    int distance = 50;

    static FlightPathParams parse(const std::string& property);
    // Base time T0 in seconds (a negative time counts as 0).
    double baseSeconds() const { return time > 0 ? time / 60.0 : 0.0; }
};

class NodeFlightPath : public engine::Node {
public:
    // Layout-name entry of the node whose children are the pieces.
    static constexpr int kPiecesEntry = 177;
    // The effect removes itself this long after the base time.
    static constexpr double kLingerSeconds = 0.3;

    ENGINE_CREATE_FUNC(NodeFlightPath)
    const char* typeName() const override { return "NodeFlightPath"; }

    // Loads the layout, adds this effect (positioned by the caller) to `parent` and starts the
    // burst. Nothing when the layout is missing or there is no parent.
    void buildFromLayout(const std::string& layoutFile, engine::Node* parent);

    engine::Node* layoutNode() const { return layout_; }

private:
    engine::Node* layout_ = nullptr;
};

class NodeAnimatedFlightPath : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeAnimatedFlightPath)
    const char* typeName() const override { return "NodeAnimatedFlightPath"; }

    // As NodeFlightPath, with the layout's timeline playing frames 0..60 once carrying the
    // pieces; each piece only scales, spins and fades.
    void buildFromLayout(const std::string& layoutFile, engine::Node* parent);

    engine::Node* layoutNode() const { return layout_; }

private:
    engine::Node* layout_ = nullptr;
};

}  // namespace game
