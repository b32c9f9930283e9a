/*
 * Points file lookup, caches and sprite frames at the test fixtures before a test runs and puts
 * the old paths back afterwards. Touches go straight to the director's event dispatcher, and
 * widgets or plain nodes answer through callbacks that append to an EventLog. One log can serve
 * several receivers, so its order shows who was reached first. The callbacks keep a pointer or
 * reference to the log, so it must outlive the touches sent to them.
 */
#pragma once
// Widget tests: a running scene, the widget types registered with the layout reader, the
// fixtures as resource root (layouts under "layouts/"), and taps in design points.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/SpriteFrame.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

inline const char* eventName(engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began: return "began";
        case engine::TouchEventType::Moved: return "moved";
        case engine::TouchEventType::Ended: return "ended";
        case engine::TouchEventType::Canceled: return "canceled";
    }
    // Reached only for a value outside the four cases above.
    return "?";
}

// Collects "who:event" entries from any number of widgets and listeners.
struct EventLog {
    std::vector<std::string> entries;
    engine::Widget::TouchCallback recorder(const std::string& who) {
        // Copies who but keeps a plain pointer to this log, so the log must stay where it is while
        // the widget can still be touched.
        return [this, who](engine::Ref*, engine::TouchEventType type) { entries.push_back(who + ":" + eventName(type)); };
    }
    void add(const std::string& entry) { entries.push_back(entry); }
    void clear() { entries.clear(); }
};

class UiTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        test_support::EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::instance();
        // Read before the lines below overwrite them; TearDown has no other record of the old
        // values.
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDefaultResourceRoot(std::string(GAME_TEST_FIXTURES) + "/");
        files.setSearchPaths({"layouts/"});
        // Purged after the paths change, so that nothing cached under the same name from another
        // root is used. Removing the sprite frames has to come before the sheet is loaded, or the
        // new frames would go too.
        engine::LayoutReader::purgeCache();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::instance().removeAll();
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/sheet.atlas.json");
        engine::registerWidgetLayoutTypes();
        // Cleared last, so that reports made during set-up don't count against the test.
        engine::LayoutDiagnostics::instance().clear();
    }
    void TearDown() override {
        engine::LayoutDiagnostics::instance().clear();
        engine::LayoutReader::purgeCache();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::instance().removeAll();
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        test_support::EngineTest::TearDown();
    }

    engine::EventDispatcher& input() const { return director()->getEventDispatcher(); }
    // The touch id is 0 throughout, so these helpers act as one finger: a press, its moves and its
    // release belong together.
    void press(engine::Vec2 p) const { input().dispatchTouchBegan(0, p); }
    void moveTo(engine::Vec2 p) const { input().dispatchTouchMoved(0, p); }
    void release(engine::Vec2 p) const { input().dispatchTouchEnded(0, p); }
    void tap(engine::Vec2 p) const {
        press(p);
        release(p);
    }

    // A button without pictures, `size` large, centred on `at` in `parent`.
    static engine::Button* addButton(engine::Node* parent, engine::Vec2 at, engine::Size size = {100, 50},
                                     int z = 0) {
        engine::Button* b = engine::Button::create();
        b->setContentSize(size);
        b->setPosition(at);
        parent->addChild(b, z);
        return b;
    }

    // A node-level listener that claims every touch, for "did the touch get through?".
    engine::Node* addCatcher(engine::Node* parent, EventLog& log, const std::string& who, int z = 0) {
        engine::Node* node = engine::Node::create();
        parent->addChild(node, z);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The position is not looked at, so the node needs no size. Returning true claims the
        // touch, which is what brings the matching end to this listener.
        listener->onTouchBegan = [&log, who](engine::Touch*, engine::Event*) {
            log.add(who + ":began");
            return true;
        };
        listener->onTouchEnded = [&log, who](engine::Touch*, engine::Event*) { log.add(who + ":ended"); };
        input().addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    static engine::LayoutDiagnostics& diagnostics() { return engine::LayoutDiagnostics::instance(); }

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace ui_test
