/*
 * Builds the scene in which the tutorial guide is tested. SetUp writes two small layouts to a
 * directory, makes that directory searchable and only then creates the guide and adds it to the
 * running scene. The helpers add buttons that can log their touches, send taps through the
 * director's dispatcher and give a node's anchor in world coordinates.
 */
#include "tests/game/app/TutorialGuideFixture.h"

#include "engine/core/Director.h"
#include "engine/effects/RenderTexture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/services/FileUtils.h"
#include "game/app/GuideFeatureLinks.h"
#include "game/app/LayoutNames.h"

namespace tutorialtest {

namespace {

// The booster slot's layout: the slot's button is all the overlay and the popup press.
constexpr const char* kBoosterSlotLayout = R"({"version": 1, "root": {"name": "booster_slot", "size": [110, 110],
  "children": [{"type": "button", "name": "btn_use", "position": [55, 55], "size": [110, 110]}]}})";
constexpr const char* kWinStreakLayout = R"({"version": 1, "root": {"name": "win_streak", "size": [300, 80]}})";

}  // namespace

void TutorialGuideTest::SetUp() {
    EconomyTest::SetUp();
    // A failed ASSERT leaves SetUp at once, so the guide isn't created when a layout could not be
    // written.
    ASSERT_TRUE(fallbackLayouts_.ok());
    ASSERT_TRUE(fallbackLayouts_.write(game::layoutName(395) + ".layout.json", kBoosterSlotLayout));
    ASSERT_TRUE(fallbackLayouts_.write(game::layoutName(327) + ".layout.json", kWinStreakLayout));
    engine::FileUtils::instance().addSearchPath(fallbackLayouts_.path());
    game::resetGuideFeatureLinks();
    guide = game::LayerTutorialGuide::create();
    ASSERT_NE(guide, nullptr);
    runningScene()->addChild(guide, 1);
}

void TutorialGuideTest::TearDown() {
    // The rasterizer is set on the class, not on an object, so one installed by a test would stay
    // for the next.
    engine::RenderTexture::setRasterizer(nullptr);
    game::resetGuideFeatureLinks();
    EconomyTest::TearDown();
}

engine::Button* TutorialGuideTest::addButton(const engine::Vec2& worldCentre, std::vector<engine::TouchEventType>* log,
                                             engine::Node* parent) {
    engine::Node* host = parent ? parent : runningScene();
    engine::Button* button = engine::Button::create();
    button->setContentSize(engine::Size(100, 100));
    host->addChild(button);
    // The conversion uses the host's own space, so the button lands on the same world point
    // whichever parent it was given.
    button->setPosition(host->convertToNodeSpace(worldCentre));
    // The listener keeps the bare pointer: the log must outlive the button's last touch.
    if (log) button->addTouchEventListener([log](engine::Ref*, engine::TouchEventType type) { log->push_back(type); });
    return button;
}

void TutorialGuideTest::tapAt(const engine::Vec2& designPoint) {
    engine::EventDispatcher& input = director()->getEventDispatcher();
    input.dispatchTouchBegan(0, designPoint);
    input.dispatchTouchEnded(0, designPoint);
}

engine::Vec2 TutorialGuideTest::worldAnchor(const engine::Node* node) {
    return node->convertToWorldSpaceAR(engine::Vec2());
}

}  // namespace tutorialtest
