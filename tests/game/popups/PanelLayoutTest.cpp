// How the lobby's money and lives panels and the settings panel sit on screen: contents on
// the panel's own background, nothing unfinished drawn, labels inside their buttons and apart.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/economy/LayerLives.h"
#include "game/popups/LayerCoinStore.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using testsupport::containsBox;
using testsupport::describeBox;
using testsupport::worldBox;

// Room a label keeps from the edges of the button it is on.
constexpr float kButtonInset = 8;

// Declared ahead because the two types need each other: a case takes the fixture as an argument,
// and the fixture takes the case as its parameter.
class PanelLayoutTest;

// One panel in one state. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct PanelCase {
    const char* name;
    // Sets the state up, opens the panel in the running scene and returns its layout root.
    std::function<engine::Node*(PanelLayoutTest&)> open;
};

// GoogleTest finds this by its name and argument and prints the case's name in messages. Without
// it the raw bytes of the struct would be printed.
void PrintTo(const PanelCase& panelCase, std::ostream* out) { *out << panelCase.name; }

// The helpers are public because the case functions are lambdas outside the class and reach the
// fixture only through a reference.
class PanelLayoutTest : public popuptest::PopupTest, public ::testing::WithParamInterface<PanelCase> {
public:
    // Adds the panel to the running scene; its layout root, or null when it was not made.
    template <class T>
    engine::Node* openRoot(T* panel) {
        T* opened = open(panel, "panel");
        return opened ? opened->root() : nullptr;
    }
    // The stored values mean "off": 0 turns sound and music on, 1 turns both off. Call it before
    // creating the panel, as the cases below do.
    void setSwitches(int off) const {
        setStored(game::kSoundOffKey, off);
        setStored(game::LayerSettings::kMusicOffKey, off);
    }
};

// Starts at the parent and returns the nearest button above, or null for a node that is on no
// button.
const engine::Button* buttonAbove(const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
        if (auto* button = dynamic_cast<const engine::Button*>(up)) return button;
    }
    return nullptr;
}

TEST_P(PanelLayoutTest, ContentsSitOnThePanelAndLabelsInsideTheirButtonsApart) {
    engine::Node* root = GetParam().open(*this);
    ASSERT_NE(root, nullptr);
    // Boxes are measured in world coordinates, so the panel has to be at rest first.
    step(0.6);  // the opening motion
    auto* panel = dynamic_cast<engine::Layout*>(root->findByPath("content/panel"));
    ASSERT_NE(panel, nullptr) << "the contents have no panel of their own behind them";
    // Full alpha keeps the scene behind from showing through the contents.
    EXPECT_EQ(panel->getBackgroundColor().a, 255);
    const engine::Rect panelBox = worldBox(panel);

    std::vector<const engine::Text*> texts;
    for (const engine::Node* node : testsupport::shownDescendants(panel)) {
        // Checks every shown node, including texts that are empty. Being an EXPECT, it reports all
        // the nodes that stick out in one run.
        EXPECT_TRUE(containsBox(panelBox, worldBox(node))) << describeBox(node) << " off " << describeBox(panel);
        auto* text = dynamic_cast<const engine::Text*>(node);
        // An empty text draws nothing, so it is left out of the button and overlap checks.
        if (!text || text->getString().empty()) continue;
        texts.push_back(text);
        if (const engine::Button* button = buttonAbove(text)) {
            // The inset applies at each edge: on a button 200 wide, a label may take up at most
            // 200 - 2 * 8 = 184.
            EXPECT_TRUE(containsBox(worldBox(button), worldBox(text), kButtonInset))
                << describeBox(text) << " against the edge of " << describeBox(button);
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no text with itself: three texts give
        // three comparisons.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(testsupport::boxesOverlap(worldBox(texts[i]), worldBox(texts[j])))
                << describeBox(texts[i]) << " runs into " << describeBox(texts[j]);
        }
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // placeholders that were found.
    EXPECT_EQ(testsupport::placeholdersDrawn(root), std::vector<std::string>{});
}

// Each case stores its state before it creates the panel, so the layout is checked as it opens in
// that state. Lives and settings come in more than one state because the shown contents can differ
// between them.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelLayoutTest,
    ::testing::Values(
        PanelCase{"CoinStore", [](PanelLayoutTest& f) { return f.openRoot(game::LayerCoinStore::create()); }},
        PanelCase{"LivesPanelFull",
                  [](PanelLayoutTest& f) {
                      // With all lives present there is no countdown to show, in contrast to the
                      // next case.
                      game::LayerLives::setLives(game::LayerLives::kMaxLives);
                      return f.openRoot(game::LayerLives::create());
                  }},
        PanelCase{"LivesPanelCountingDown",
                  [](PanelLayoutTest& f) {
                      game::LayerLives::setLives(4);  // spending the first life starts the countdown
                      return f.openRoot(game::LayerLives::create());
                  }},
        PanelCase{"LivesRefill",
                  [](PanelLayoutTest& f) {
                      game::LayerLives::setLives(0);
                      return f.openRoot(game::LayerLivesRefill::create());
                  }},
        PanelCase{"SettingsSwitchedOn",
                  [](PanelLayoutTest& f) {
                      f.setSwitches(0);
                      return f.openRoot(game::LayerSettings::create());
                  }},
        PanelCase{"SettingsSwitchedOff",
                  [](PanelLayoutTest& f) {
                      // Same panel as the case before, now with both switches stored as off.
                      f.setSwitches(1);
                      return f.openRoot(game::LayerSettings::create());
                  }}),
    [](const ::testing::TestParamInfo<PanelCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
