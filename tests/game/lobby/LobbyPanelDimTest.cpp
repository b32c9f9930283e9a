// Every panel opened over the lobby darkens the whole screen behind it: its black layer of
// opacity 200 is drawn after the map and before the panel's own pictures and words, on the
// standard and on the tall screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/View.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/base/CommonHelpers.h"
#include "game/lobby/SceneLobby.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/popups/LayerSettings.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/ui/PanelDirectory.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::SceneLobby;

// Compared exactly with the alpha of each vertex, so a panel that dims by any other amount is not
// recognised.
constexpr unsigned char kDimAlpha = 200;

// The name becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
struct Screen {
    const char* name;
    bool tall;
};

// Drawing is checked through the renderer's list of commands, not through pixels. The renderer is
// enabled for a single frame per panel, and the position of a command in the list tells what lies
// over what.
class LobbyPanelDimTest : public economytest::EconomyTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        height_ = GetParam().tall ? game::GameApplication::kTallDesignHeight : game::GameApplication::kDesignHeight;
        view_ =
            engine::View::createWithRect("lobby-dim", engine::Rect(0, 0, game::GameApplication::kDesignWidth, height_));
        // The view and the design have the same size, so ExactFit scales by one and a design point
        // equals a view point.
        view_->setDesignResolutionSize(game::GameApplication::kDesignWidth, height_,
                                       engine::ResolutionPolicy::ExactFit);
        director()->setOpenGLView(view_.get());
        game::setTallScreen(GetParam().tall ? 1 : 0);
        setLevel(5);
        // Marks the daily reward as already shown, so that the lobby does not bring one by itself
        // beside the panel under test.
        game::LayerDailyReward::hasShow = true;
    }
    void TearDown() override {
        director()->getRenderer().enabled = false;
        game::setTallScreen(0);
        EconomyTest::TearDown();
        // The director lets go of the view before the fixture's own reference to it ends with the
        // test object.
        director()->setOpenGLView(nullptr);
    }

    // The words a node and its shown children draw.
    static void collectTexts(const engine::Node* node, std::set<std::string>& out) {
        // A set, so words that several labels share count once. Empty labels are left out, as they
        // have no words to look for in the commands.
        for (const engine::Node* shown : testsupport::shownDescendants(node)) {
            if (const auto* text = dynamic_cast<const engine::Text*>(shown); text && !text->getString().empty())
                out.insert(text->getString());
        }
    }

    // A plain black layer at the dimming's opacity that spans the whole screen.
    bool isScreenDim(const engine::DrawCommand& c) const {
        if (c.kind != engine::DrawCommand::Kind::Triangles || c.texture || c.vertices().empty()) return false;
        // The bounds start inverted, so the first vertex replaces all four and the rest only widen
        // them.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::Vertex& v : c.vertices()) {
            if (v.color.r != 0 || v.color.g != 0 || v.color.b != 0 || v.color.a != kDimAlpha) return false;
            left = std::min(left, v.pos.x);
            right = std::max(right, v.pos.x);
            bottom = std::min(bottom, v.pos.y);
            top = std::max(top, v.pos.y);
        }
        // The layer may reach past the screen but not fall short of it. One of the standard height
        // would fail on the tall screen, where height_ is larger.
        return left <= 0 && bottom <= 0 && right >= game::GameApplication::kDesignWidth && top >= height_;
    }

    float height_ = 0;
    engine::RefPtr<engine::View> view_;
};

TEST_P(LobbyPanelDimTest, APanelOverTheLobbyDimsTheWholeScreenBetweenTheMapAndItself) {
    struct Case {
        const char* name;
        std::function<engine::Node*()> make;
    };
    // Factories, not nodes: each panel is made only after its own lobby is running. Settings first
    // sets the static type, so that its panel does not depend on an earlier test.
    const Case cases[] = {
        {"mailbox", [] { return game::PanelDirectory::create(game::PanelId::mailbox); }},
        {"settings",
         [] {
             game::LayerSettings::type = 0;
             return game::LayerSettings::create();
         }},
        {"lives refill", [] { return game::LayerLivesRefill::create(); }},
        {"daily reward", [] { return game::LayerDailyReward::create(); }},
        {"lives confirmation",
         [] { return game::LayerLayoutPopup::create(game::LayerLivesRefill::kConfirmationLayout, 8, 0, 2, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        ASSERT_NE(lobby, nullptr);
        run(lobby);
        step(1.0);
        engine::Node* panel = c.make();
        ASSERT_NE(panel, nullptr);
        lobby->addChild(panel, 0);
        step(1.0);
        std::set<std::string> panelTexts;
        collectTexts(panel, panelTexts);
        ASSERT_FALSE(panelTexts.empty());
        ASSERT_NE(lobby->playLabel(), nullptr);
        const std::string mapText = lobby->playLabel()->getString();
        // The map is recognised by the play label's words. If the panel showed the same words, a
        // match in the command list could belong to either.
        ASSERT_EQ(panelTexts.count(mapText), 0u);

        director()->getRenderer().enabled = true;
        // One frame with the renderer enabled fills the command list that is searched below.
        director()->stepFrames(1);
        const std::vector<engine::DrawCommand>& commands = director()->getRenderer().commands();
        // -1 stands for not found and also fails the checks: with the map at 40 and no black
        // layer, dim stays -1 and is not greater than 40.
        int map = -1, dim = -1, ownText = -1;
        for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
            const engine::DrawCommand& command = commands[static_cast<size_t>(i)];
            const bool text = command.kind == engine::DrawCommand::Kind::Text;
            // Three stages in drawing order: the last map text before the black layer, the first
            // full black layer after it, then the first panel text after that. Commands 40, 57 and
            // 60 would pass; a black layer drawn before the map's text is not taken.
            if (text && command.text() == mapText && dim < 0) map = i;
            if (map >= 0 && dim < 0 && isScreenDim(command)) dim = i;
            if (dim >= 0 && text && panelTexts.count(command.text()) && ownText < 0) ownText = i;
        }
        director()->getRenderer().enabled = false;
        EXPECT_GE(map, 0) << "the map's play button is drawn";
        EXPECT_GT(dim, map) << "a black layer over the whole screen after the map";
        EXPECT_GT(ownText, dim) << "the panel's words after the black layer";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyPanelDimTest, ::testing::Values(Screen{"standard", false}, Screen{"tall", true}),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

}  // namespace
