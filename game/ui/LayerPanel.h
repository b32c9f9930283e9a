#pragma once
// The shape the common popups share: one layout (layout-name entry) whose root is added to the
// layer, raised on tall screens, with its entry 1 dimmed and its timeline playing the opening
// frames; the panel is entry 4 of entry 3 of the root; its buttons all go to onButtonTouch,
// told apart by tag; and it closes once, by the closing frames and removal a third of a second
// later (or closeSeconds()). A panel that is closing ignores further releases, so a double tap acts once.
//
// A layout that cannot be read (missing, broken) puts up the load-failure panel in the panel's
// place instead: the panel still opens, empty, so whoever opened it goes on as usual, and the
// failure's one button does what the panel's close button (tag kCloseTag) does.
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "game/ui/PanelSupport.h"

namespace engine {
class Timeline;
}  // namespace engine

namespace game {

class LayerLoadFailure;

class LayerPanel : public engine::Layer {
public:
    // Layout-name entries of the common structure.
    static constexpr int kDimEntry = 1;
    static constexpr int kFrameEntry = 3;
    static constexpr int kContentEntry = 4;
    static constexpr int kCloseButtonEntry = 5;
    static constexpr int kTitleEntry = 17;
    // The tag of the button that closes a panel (or, for a panel without one, goes on).
    static constexpr int kCloseTag = 0;

    static constexpr int kCloseFirstFrame = 80;
    static constexpr int kCloseLastFrame = 100;

    virtual void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) = 0;

    // Plays firstFrame..lastFrame, removes the panel closeSeconds() later (running
    // `beforeRemoval` first, when given) and plays `sound` (none for null). Only the first call
    // counts.
    void close(const char* sound = kCloseSound, int firstFrame = kCloseFirstFrame, int lastFrame = kCloseLastFrame,
               std::function<void()> beforeRemoval = nullptr);

    engine::Node* root() const { return root_; }
    engine::Timeline* timeline() const { return timeline_; }
    // Entry 4 of entry 3 of the root, or the entry the panel names instead (null when the
    // layout lacks it).
    engine::Node* content() const { return content_; }
    bool isClosing() const { return closing_; }
    // The load-failure panel standing in for a layout that could not be read, or null.
    LayerLoadFailure* loadFailure() const { return loadFailure_; }

protected:
    // The open sound, then the layout of `layoutEntry` as loadLayout puts it up. False when the
    // layout is missing.
    bool openLayout(int layoutEntry, int openLastFrame, int contentEntry = kContentEntry, bool dim = true);
    // The layout file without the open sound: root added (raised by tallScreenShift() on tall
    // screens), entry 1 dimmed (unless `dim` is false), the timeline playing 0..openLastFrame
    // once, the content (entry `contentEntry` of entry 3) found. False when it cannot be read;
    // the load-failure panel is then up, and the panel's init returns showsLoadFailure() so the
    // panel opens with it.
    bool loadLayout(const std::string& file, int openLastFrame, int contentEntry = kContentEntry, bool dim = true);
    // Whether the load-failure panel is up (false only when even that could not be made).
    bool showsLoadFailure() const { return loadFailure_ != nullptr; }
    // The texts of the load-failure panel (a LayerLoadFailure kind).
    virtual int loadFailureKind() const;
    // How far the root is raised on tall screens.
    virtual float tallScreenShift() const;
    // From the closing frames to the removal: a third of a second.
    virtual double closeSeconds() const;
    // Gives the widget the tag and sends its touches to onButtonTouch; null for a non-widget.
    engine::Widget* bindButton(engine::Node* node, int tag);
    // Only sends the widget's touches to onButtonTouch, leaving its tag and touch state as the
    // layout has them; null for a non-widget.
    engine::Widget* listenTo(engine::Node* node);
    // The common press feedback; true for a release the panel should act on (not once it is
    // closing).
    bool takeRelease(engine::Ref* sender, engine::TouchEventType type);
    static int tagOf(engine::Ref* sender);

    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* content_ = nullptr;
    bool closing_ = false;

private:
    void showLoadFailure();

    LayerLoadFailure* loadFailure_ = nullptr;
};

}  // namespace game
