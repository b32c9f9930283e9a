/*
 * Sets up a tutorial overlay for each test and lets the test touch the scene through the real
 * event dispatcher. SetUp puts the overlay at z order 1, above buttons added later at the default
 * order. The feature links are state shared by the process, so SetUp saves them and TearDown puts
 * them back, with the rasterizer cleared too.
 */
#include "tests/game/tutorial/TutorialGuideFixture.h"

#include "engine/core/Director.h"
#include "engine/effects/RenderTexture.h"
#include "engine/input/EventDispatcher.h"

namespace tutorialtest {

void TutorialGuideTest::SetUp() {
    EconomyTest::SetUp();
    launchLinks_ = game::guideFeatureLinks();
    guide = game::LayerTutorialGuide::create();
    ASSERT_NE(guide, nullptr);
    runningScene()->addChild(guide, 1);
}

void TutorialGuideTest::TearDown() {
    // The links the launch made, for the tests that run after this one in the same process.
    game::guideFeatureLinks() = launchLinks_;
    engine::RenderTexture::setRasterizer(nullptr);
    EconomyTest::TearDown();
}

engine::Button* TutorialGuideTest::addButton(const engine::Vec2& worldCentre, std::vector<engine::TouchEventType>* log,
                                             engine::Node* parent) {
    engine::Node* host = parent ? parent : runningScene();
    engine::Button* button = engine::Button::create();
    button->setContentSize(engine::Size(100, 100));
    host->addChild(button);
    // Converting through the host keeps the button on the same screen point under a moved or
    // scaled parent.
    button->setPosition(host->convertToNodeSpace(worldCentre));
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
