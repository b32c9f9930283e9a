#pragma once
// The shape every HUD widget and lobby icon shares: a controller node that its host creates,
// binds to a node of the host's layout and adds to itself. The common binding keeps the layout
// node, joins the host (moved there from any other parent, named hostName() when it has a
// name) and lets the widget find its parts in bindLayout; a widget that works without its look
// (joinsWithoutLayout) also joins when the layout node is missing, and binds a null node. A
// widget with another binding overrides attachToLayout. Buttons bound through bindButton call back into the widget only
// until the next binding or the widget's end, so a layout that outlives its controller never
// reaches a deleted one.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Widget.h"

namespace game {

class HudWidget : public engine::Node {
public:
    ~HudWidget() override;

    // Nothing when the host is null, nor when the layout node is unless the widget joins
    // without one (in the common binding).
    virtual void attachToLayout(engine::Node* layoutNode, engine::Node* host);
    virtual void refreshView() {}
    virtual void updateVisibility() {}
    virtual void show() {}
    virtual void hide() {}
    // The touches of buttons bound without a listener of their own.
    virtual void onButtonTouch(engine::Ref*, engine::TouchEventType) {}

    engine::Node* layoutNode() const { return layoutNode_.get(); }
    engine::Timeline* timeline() const { return timeline_.get(); }

protected:
    // Finds the widget's parts under the layout node, after the widget joined its host.
    virtual void bindLayout(engine::Node*) {}
    // The name the widget takes when it joins a host; none by default.
    virtual std::string hostName() const { return {}; }
    // True for a widget that joins its host and counts even when its host's layout lacks its
    // node; bindLayout then gets null.
    virtual bool joinsWithoutLayout() const { return false; }

    // Moves the widget under `host` (named hostName() there) unless it is there already.
    void joinHost(engine::Node* host);
    // Stops the timeline run before, then runs the layout of `layoutEntry` on the layout node,
    // playing 0..lastFrame; kept as timeline().
    engine::Timeline* playLayoutTimeline(int layoutEntry, int lastFrame = 0, bool loop = false);
    // Sends the button's touches to `listener`, or to onButtonTouch; null stays null.
    engine::Widget* bindButton(engine::Widget* button, engine::Widget::TouchCallback listener = nullptr);
    // Detaches every button bound so far.
    void unbindButtons();

    engine::RefPtr<engine::Node> layoutNode_;
    engine::RefPtr<engine::Timeline> timeline_;

private:
    std::vector<engine::RefPtr<engine::Widget>> buttons_;
};

}  // namespace game
