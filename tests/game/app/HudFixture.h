#pragma once
// The HUD widgets' tests: the economy fixture (store, clock, tables, the game's layouts) with
// the widgets' class statics put back, and helpers that build a widget's own layout in the
// running scene, bind the widget to it and check that it found every child it looks up.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/LayoutNames.h"
#include "tests/game/app/EconomyFixture.h"

namespace hudtest {

class HudTest : public economytest::EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The layout of `entry`, added to the running scene at `position`.
    engine::Node* placeLayout(int entry, const engine::Vec2& position = engine::Vec2(360, 640));
    // A new widget bound to its layout (the running scene as host); null when either is missing.
    template <class W>
    W* bind(int entry, const engine::Vec2& position = engine::Vec2(360, 640)) {
        engine::Node* node = placeLayout(entry, position);
        W* widget = node ? W::create() : nullptr;
        if (widget) widget->attachToLayout(node, runningScene());
        return widget;
    }
    // A press and release on the widget's centre, as a finger would.
    void press(engine::Node* widget) { tap(widget); }
    // A touch somewhere else on the screen.
    void touchAt(const engine::Vec2& point);

    // Every child, layout, animation and skeleton looked up since SetUp was there.
    void expectEverythingFound() const;
};

}  // namespace hudtest
