/*
 * Builds and runs the villa pet, a node on its button that carries the skeleton and the speech
 * bubble. attach or attachTo has to come first, as it sets the button and content pointers that
 * placement and dragging use. A drag runs through touchBegan, touchMoved and touchEnded, moving
 * the button within the room's bounds and storing the final spot. busy_ holds back the idle
 * restart during a reaction, and speechShowing_ holds back a second line while one is up.
 */
#include "game/villa/VillaPet.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/VillaPetRules.h"

namespace game {

namespace {

constexpr const char* kIdleFirst = "idle1";
constexpr const char* kIdleSecond = "idle2";
constexpr const char* kIdleThird = "idle3";

// The pet's button is the size of its grab box; the skeleton stands in it from its head down.
const engine::Size kPetNodeSize(villapet::kHitWidth, villapet::kHitHeight);
const engine::Vec2 kSkeletonPosition(65, 166);
const engine::Vec2 kSpeechPosition(270, 270);
// Near the screen's edges the bubble slides along to stay whole on screen.
constexpr float kSpeechHalfWidth = 180;
constexpr const char* kSpeechPlate = "speech_plate";
constexpr int kSpeechZ = 20;

// Bubble timeline: frame 0 hides it, 0..220 pops it up, holds it and lets it go.
constexpr int kSpeechHiddenFrame = 0;
constexpr int kSpeechLastFrame = 220;
const engine::Vec2 kSpeechBox(330, 75);
constexpr int kSpeechTwoLines = 2;

constexpr float kTickSeconds = 1.0f / 60;
constexpr const char* kTickKey = "villa_pet_tick";

// Which reaction a draw of the shared pool picks.
constexpr int kReactionKinds = 2;
constexpr int kDanceDraw = 1;

}  // namespace

bool VillaPet::init() {
    // The release listener set in attach finds the pet by this name.
    setName(kNodeName);
    return true;
}

engine::Widget* VillaPet::findOrMakePetNode(engine::Node* content) {
    // The room's layout may give the button; without one the pet brings its own.
    if (auto* found = content->getChildByName<engine::Widget>(layoutName(kPetNodeEntry))) return found;
    engine::Widget* made = engine::Widget::create();
    if (!made) return nullptr;
    // Carries the name searched for above, so a later call finds this button instead of making
    // another.
    made->setName(layoutName(kPetNodeEntry));
    // Has to be in the content before attachTo runs, which refuses a node without a parent.
    content->addChild(made);
    return made;
}

VillaPet* VillaPet::attach(engine::Node* content, int room, const engine::Vec2& tableSpot) {
    engine::Widget* petNode = content ? findOrMakePetNode(content) : nullptr;
    VillaPet* pet = attachTo(petNode, room);
    if (!pet) return nullptr;
    // Released on the pet: a line. A room that binds its own handler calls showSpeech itself.
    petNode->addTouchEventListener([petNode](engine::Ref*, engine::TouchEventType type) {
        if (type != engine::TouchEventType::Ended) return;
        // Looks the pet up at each release instead of capturing it, so a release after the pet was
        // taken off the button does nothing.
        if (auto* self = dynamic_cast<VillaPet*>(petNode->getChildByName(kNodeName))) self->showSpeech();
    });
    pet->placeOnTableSpot(tableSpot);
    return pet;
}

VillaPet* VillaPet::attachTo(engine::Node* petNode, int room) {
    engine::Node* content = petNode ? petNode->getParent() : nullptr;
    VillaPet* pet = content ? create() : nullptr;
    if (!pet) return nullptr;
    petNode->setTag(kButtonTag);
    // Scale 1 and the fixed size keep the button in step with hitsPet, whose box is built from
    // constants and knows no button scale.
    petNode->setScale(1.0f);
    petNode->setContentSize(kPetNodeSize);
    if (auto* button = dynamic_cast<engine::Widget*>(petNode)) {
        button->setTouchEnabled(true);
        // The lobby's listener must see a touch on the pet too: it starts the reaction or the drag.
        button->setSwallowTouches(false);
    }
    petNode->addChild(pet);
    pet->content_ = content;
    pet->petNode_ = petNode;
    pet->room_ = room;
    pet->buildSkeleton();
    pet->buildSpeechBubble();
    pet->playIdle();
    return pet;
}

// Use this or forwarded ticks, not both: secondTick would add the time twice and restart the idle
// cycle after about 8.4 s instead of 16.8.
void VillaPet::tickItself() {
    schedule([this](float dt) { secondTick(dt); }, kTickSeconds, kTickKey);
}

void VillaPet::placeOnTableSpot(const engine::Vec2& tableSpot) {
    if (!petNode_) return;
    moveTo(tableSpot);
    // Reads the position back after the move, so the clamped spot is stored: where the bounds end
    // at x 1550, a table spot at 1700 is kept as 1550. It replaces any spot stored earlier.
    villapet::storePosition(room_, petNode_->getPosition());
}

void VillaPet::buildSkeleton() {
    skeleton_ = engine::SkeletonNode::create(kSkeletonFile, kAtlasFile, 1.0f);
    // Without a skeleton the pet can still be dragged and speak; the animation code checks for it.
    if (!skeleton_) return;
    skeleton_->setPosition(kSkeletonPosition);
    addChild(skeleton_.get());
}

void VillaPet::buildSpeechBubble() {
    const std::string layout = layoutName(kSpeechLayoutEntry);
    speechBubble_ = engine::LayoutReader::createNode(layout);
    if (!speechBubble_) return;
    speechBubble_->setPosition(kSpeechPosition);
    addChild(speechBubble_.get(), kSpeechZ);
    speechTimeline_ = runLayoutTimeline(speechBubble_.get(), layout, kSpeechHiddenFrame, kSpeechHiddenFrame, false);
    // Stays on the hidden frame until showSpeech plays the timeline.
    if (speechTimeline_) speechTimeline_->gotoFrameAndPause(kSpeechHiddenFrame);
    speechText_ = dynamic_cast<engine::Text*>(childByEntry(speechBubble_.get(), kSpeechTextEntry));
    // The timer lives beside the text, so a reaction stopping the pet's actions keeps it.
    speechTimer_ = engine::Node::create();
    if (speechTimer_) addChild(speechTimer_.get());
}

void VillaPet::moveTo(const engine::Vec2& contentPosition) {
    if (petNode_) petNode_->setPosition(villapet::clampToRoom(room_, contentPosition));
}

void VillaPet::placeOnStoredSpot() {
    if (!petNode_) return;
    // The present position is the fallback, so with nothing stored the pet stays put, apart from
    // the clamp.
    moveTo(villapet::storedPosition(room_, petNode_->getPosition()));
}

// Queues idle1, idle2, idle1 and idle3 once each, then loops idle1 until secondTick starts the
// chain again.
void VillaPet::playIdle() {
    idleElapsed_ = 0;
    if (!skeleton_) return;
    skeleton_->setAnimation(0, kIdleFirst, false);
    skeleton_->addAnimation(0, kIdleSecond, false, 0);
    skeleton_->addAnimation(0, kIdleFirst, false, 0);
    skeleton_->addAnimation(0, kIdleThird, false, 0);
    skeleton_->addAnimation(0, kIdleFirst, true, 0);
}

void VillaPet::secondTick(float dt) {
    // Time is counted during a reaction too, but the playIdle at its end sets it back to zero. At
    // 60 ticks a second a full cycle is about 1010 ticks.
    idleElapsed_ += dt;
    if (idleElapsed_ >= kIdleCycleSeconds && !busy_) playIdle();
}

void VillaPet::react() {
    busy_ = true;
    // A draw of 7 leaves 1 and dances; a draw of 8 leaves 0 and smiles.
    const bool dance = RandomPool::next() % kReactionKinds == kDanceDraw;
    const float seconds = dance ? kDanceSeconds : kSmileSeconds;
    if (skeleton_) skeleton_->setAnimation(0, dance ? kDanceAnimation : kSmileAnimation, false);
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] {
                                           playIdle();
                                           busy_ = false;
                                       })));
}

bool VillaPet::touchBegan(const engine::Vec2& location) {
    // Cleared first, so a touch that misses the pet cannot carry on an earlier drag.
    dragging_ = false;
    if (!petNode_ || !content_) return false;
    // The button's position is in the content's coordinates, so the content converts it to the
    // world space of the touch.
    const engine::Vec2 petWorld = content_->convertToWorldSpace(petNode_->getPosition());
    if (!villapet::hitsPet(petWorld, location)) return false;
    dragging_ = true;
    // A pet in mid-reaction can still be picked up; its running reaction is just not restarted.
    if (!busy_) react();
    return true;
}

bool VillaPet::touchMoved(const engine::Vec2& delta) {
    if (!dragging_) return false;
    // Each step starts from the clamped position, so overshoot is not remembered: at a limit of x
    // 1550 a move of +100 stays at 1550, and a following -30 gives 1520.
    moveTo(petNode_->getPosition() + delta);
    return true;
}

bool VillaPet::touchEnded() {
    if (!dragging_) return false;
    dragging_ = false;
    // Written once per drag, not on each move. The store drops fractions, so 412.8 is kept as 412.
    villapet::storePosition(room_, petNode_->getPosition());
    return true;
}

void VillaPet::placeSpeechBubble() {
    const engine::Director* director = engine::Director::getInstance();
    const float screenLeft = director->getVisibleOrigin().x;
    const float screenRight = screenLeft + director->getVisibleSize().width;
    // Starts from the fixed offset beside the pet, not from the bubble's last place, so earlier
    // slides do not add up.
    const engine::Vec2 wanted = convertToWorldSpace(kSpeechPosition);
    // On a screen from 0 to 720 the centre stays within 180 and 540, so a wanted x of 600 becomes
    // 540. The inner max matters below a width of 360: std::clamp needs its upper bound not to be
    // under the lower one, and the bubble then keeps to the left limit.
    const float centre = std::clamp(wanted.x, screenLeft + kSpeechHalfWidth,
                                    std::max(screenLeft + kSpeechHalfWidth, screenRight - kSpeechHalfWidth));
    speechBubble_->setPosition(convertToNodeSpace({centre, wanted.y}));
    // The tail points at the pet from whichever side the bubble ended up on.
    const float petCentre = convertToWorldSpace({villapet::kHitWidth / 2, 0}).x;
    if (engine::Node* plate = speechBubble_->getChildByName(kSpeechPlate))
        plate->setScaleX(centre < petCentre ? -1.0f : 1.0f);
}

void VillaPet::showSpeech() {
    if (speechShowing_ || !speechBubble_) return;
    // Placed anew for each line, since the pet may have been dragged since the last one.
    placeSpeechBubble();
    if (speechTimeline_) speechTimeline_->gotoFrameAndPlay(kSpeechHiddenFrame, kSpeechLastFrame, false);
    speechShowing_ = true;
    if (speechTimer_) {
        // The timer node has its own actions, so stopping them leaves a running reaction alone.
        speechTimer_->stopAllActions();
        speechTimer_->runAction(engine::Sequence::create(engine::DelayTime::create(kSpeechSeconds),
                                                         engine::CallFunc::create([this] { speechShowing_ = false; })));
    }
    // speechLine folds any draw, negative ones included, into the valid line numbers: -1 becomes
    // the last line.
    const int line = villapet::speechLine(RandomPool::next());
    if (!speechText_) return;
    if (villapet::speechTakesTwoLines(line)) {
        setLocalizedText(speechText_.get(), villapet::speechRow(line), kSpeechTwoLines);
        fitTextToBox(speechText_.get(), kSpeechBox);
    } else {
        setLocalizedText(speechText_.get(), villapet::speechRow(line), kSpeechBox);
    }
}

}  // namespace game
