/*
 * Raises a popup from its layout and takes it down again. openLayout resolves the file name and
 * hands over to loadLayout, which fills root_, timeline_ and content_; both fall back to
 * showLoadFailure and return false when there is nothing to load. Touches on bound widgets go
 * through listenTo to the derived class's onButtonTouch, which can filter them with takeRelease
 * and tagOf. close() sets closing_, and from then on takeRelease refuses releases.
 */
#include "game/ui/LayerPanel.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/LayerLoadFailure.h"

namespace game {

namespace {

constexpr double kCloseSeconds = 1.0 / 3.0;
// Over anything the panel's init still adds.
constexpr int kLoadFailureZ = 1000;

}  // namespace

// The sound comes before the name is looked up, so a panel that ends up showing the load failure
// is heard opening as well.
bool LayerPanel::openLayout(int layoutEntry, int openLastFrame, int contentEntry, bool dim) {
    playSoundEffect(kOpenSound);
    const std::string file = layoutName(layoutEntry);
    if (!file.empty()) return loadLayout(file, openLastFrame, contentEntry, dim);
    showLoadFailure();
    return false;
}

bool LayerPanel::loadLayout(const std::string& file, int openLastFrame, int contentEntry, bool dim) {
    root_ = engine::LayoutReader::createNode(file);
    if (!root_) {
        showLoadFailure();
        return false;
    }
    addChild(root_);
    if (isTallScreen()) root_->setPositionY(root_->getPositionY() + tallScreenShift());
    if (dim) addDimLayer(childByEntry(root_, kDimEntry));
    timeline_ = runLayoutTimeline(root_, file, 0, openLastFrame, false);
    content_ = childByEntries(root_, {kFrameEntry, contentEntry});
    return true;
}

// The failure's button passes an Ended touch to onButtonTouch with itself as sender. Its tag
// equals kCloseTag, so a handler that tells buttons apart by tag takes its close path and needs no
// case for a failed layout.
void LayerPanel::showLoadFailure() {
    if (loadFailure_) return;
    static_assert(LayerLoadFailure::kButtonTag == kCloseTag, "the failure's button stands for the close button");
    // The failure is this panel's child, so its button cannot call back after the panel is gone;
    // the panel stays alive until its handler returns, even when that removes it at once.
    LayerLoadFailure* failure = LayerLoadFailure::create(loadFailureKind(), [this] {
        engine::RefPtr<LayerPanel> keep(this);
        onButtonTouch(loadFailure_->button(), engine::TouchEventType::Ended);
    });
    // loadFailure_ stays null here, so an init that returns showsLoadFailure() reports failure
    // instead of opening an empty panel.
    if (!failure) return;
    addChild(failure, kLoadFailureZ);
    loadFailure_ = failure;
}

int LayerPanel::loadFailureKind() const { return LayerLoadFailure::kPanelNotLoaded; }

float LayerPanel::tallScreenShift() const { return kTallScreenShift; }

double LayerPanel::closeSeconds() const { return kCloseSeconds; }

engine::Widget* LayerPanel::bindButton(engine::Node* node, int tag) {
    engine::Widget* button = listenTo(node);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setTouchEnabled(true);
    return button;
}

engine::Widget* LayerPanel::listenTo(engine::Node* node) {
    auto* button = dynamic_cast<engine::Widget*>(node);
    if (!button) return nullptr;
    // The button is part of this panel's tree, so it cannot call back after the panel is gone.
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
    return button;
}

// The feedback is shown for each touch type, even on a closing panel; closing_ affects the result
// alone.
bool LayerPanel::takeRelease(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    return type == engine::TouchEventType::Ended && !closing_;
}

// -1 for a null sender or one that is not a node, which cannot be mistaken for kCloseTag (0).
int LayerPanel::tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}

void LayerPanel::close(const char* sound, int firstFrame, int lastFrame, std::function<void()> beforeRemoval) {
    if (closing_) return;
    closing_ = true;
    // After a failed load there is no timeline; the removal below still runs after the same delay.
    if (timeline_) timeline_->gotoFrameAndPlay(firstFrame, lastFrame, false);
    // Runs before RemoveSelf, so the callback still finds the panel in the tree. An empty function
    // takes its place when none is given, keeping the sequence at three steps.
    engine::FiniteTimeAction* last = engine::CallFunc::create(beforeRemoval ? std::move(beforeRemoval) : [] {});
    runAction(engine::Sequence::create(engine::DelayTime::create(closeSeconds()), last, engine::RemoveSelf::create()));
    if (sound) playSoundEffect(sound);
}

}  // namespace game
