#pragma once
// A fresh engine per test: a 720 x 1280 design view, an empty running scene, no leftovers
// from the previous test. Time moves only through step().
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace test_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    engine::Scene* scene() const;
    engine::Director* director() const { return engine::Director::getInstance(); }
    // Advances whole frames of 1/60 s.
    void step(double seconds) { director()->step(seconds); }
    void stepFrames(long frames) { director()->stepFrames(frames); }
};

// Resets the Director and installs a design view; used by EngineTest and by tests that need
// their own scene setup.
void resetEngine(float designWidth = 720, float designHeight = 1280);

}  // namespace test_support
