/*
 * Keeps a level's tickets in a shared channel and, when it has a picture and time left, shows them
 * on a plate. The stored count and the display run apart: flyTicketsIn() adds to the channel at
 * once, while the label is written again only when the flight ends. Binding clears the channel and
 * builds the plate, and a plate that was never built simply means counting unseen. Since the label
 * reads the channel's total, it needs no count of its own.
 */
#include "game/hud/NodeTicketCounter.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/TicketChannel.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

constexpr const char* kIconName = "icon";
constexpr const char* kLabelName = "Text";
constexpr int kPulseLastFrame = 40;
constexpr float kFlyingScale = 0.8f;
constexpr int kFlyingZ = 5;

// Scales evenly by the tighter side, so the picture keeps its proportions: an 80 x 50 picture in a
// 40 x 40 box gets min(0.5, 0.8) = 0.5 and becomes 40 x 25. An empty size returns early, as it
// would divide by zero.
void fitInto(engine::Node* node, const engine::Size& box) {
    const engine::Size size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    node->setScale(std::min(box.width / size.width, box.height / size.height));
}

}  // namespace

NodeTicketCounter* NodeTicketCounter::create(int channel, const char* picture, int (*remainingSeconds)()) {
    NodeTicketCounter* counter = engine::createRef<NodeTicketCounter>();
    if (!counter) return nullptr;
    counter->channel_ = channel;
    // Only the pointer is kept, so the string must outlive the counter; flyTicketsIn() still reads
    // it.
    counter->picture_ = picture;
    counter->remainingSeconds_ = remainingSeconds;
    return counter;
}

int NodeTicketCounter::count() const { return TicketChannel::count(channel_); }

void NodeTicketCounter::bindLayout(engine::Node* layoutNode) {
    // Comes before the early returns, so a channel without a picture or a running feature starts
    // from zero too. The test of look_ below keeps a second binding from adding a second plate.
    TicketChannel::clear(channel_);
    if (!layoutNode || !picture_ || look_) return;
    // A counter shows only while its run gives tickets; outside it the level drops none.
    if (remainingSeconds_ && remainingSeconds_() < 1) {
        setVisible(false);
        return;
    }
    look_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    if (!look_) return;
    addChild(look_);
    if (auto* icon = dynamic_cast<engine::Sprite*>(look_->getChildByName(kIconName))) {
        // The feature's ticket in the box the layout gives the icon, whatever its picture's size.
        const engine::Size box = icon->getContentSize();
        if (icon->setTexture(picture_)) fitInto(icon, box);
    }
    label_ = dynamic_cast<engine::Text*>(look_->getChildByName(kLabelName));
    if ((timeline_ = engine::Timeline::create(layoutName(kLayoutEntry)))) {
        look_->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    refreshView();
}

void NodeTicketCounter::refreshView() {
    if (label_) label_->setString("x" + std::to_string(count()));
}

void NodeTicketCounter::flyTicketsIn(const engine::Vec2& from, int n) {
    // The tickets count before anything is drawn, so the hidden and failing cases below lose none.
    // Past the next check picture_ can't be null, because look_ is built only with a picture.
    TicketChannel::add(channel_, n);
    if (!look_ || !isVisible()) return;
    engine::Sprite* ticket = engine::Sprite::create(picture_);
    if (!ticket) {
        refreshView();
        return;
    }
    const engine::Vec2 start = convertToNodeSpace(from);
    // It lands on the counter's own ticket.
    const engine::Node* icon = look_->getChildByName(kIconName);
    // The icon's position is relative to the plate, so it goes through world space into the
    // counter's own space, where the flying sprite lives.
    const engine::Vec2 end = icon ? look_->convertToWorldSpace(icon->getPosition()) : convertToWorldSpace({0, 0});
    const engine::Vec2 landing = convertToNodeSpace(end);
    ticket->setPosition(start);
    ticket->setScale(kFlyingScale);
    addChild(ticket, kFlyingZ);
    const engine::BezierConfig curve{ItemInventory::curveControlPoint(start, landing),
                                     ItemInventory::curveControlPoint(start, landing), landing};
    // One sprite flies per call, whatever n is.
    ticket->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve),
                                               engine::CallFunc::create([this] {
                                                   if (timeline_)
                                                       timeline_->gotoFrameAndPlay(0, kPulseLastFrame, false);
                                                   // Shows the channel's total, not this flight's
                                                   // share: if 3 and then 2 tickets are on their way,
                                                   // the first landing already shows x5.
                                                   refreshView();
                                               }),
                                               engine::RemoveSelf::create()));
}

}  // namespace game
