#pragma once
// The panda that lives in every villa room: it idles, dances or smiles when touched, says a
// line when tapped, and can be dragged about the room, which keeps where it was left.
//
// The room layer hosts it on its content node and forwards the lobby's touches: touchBegan,
// touchMoved and touchEnded answer whether the pet took the touch (when not, the room drags
// its view), secondTick is the room's 1/60 s tick (or the pet ticks itself), and the room's
// button handler calls showSpeech when the pet's button (tag kButtonTag) is released.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace game {

class VillaPet : public engine::Node {
public:
    // The pet's button among the room content's children, and the bubble's layout and text.
    static constexpr int kPetNodeEntry = 869;
    static constexpr int kSpeechLayoutEntry = 870;
    static constexpr int kSpeechTextEntry = 524;
    static constexpr int kButtonTag = 100;
    static constexpr const char* kNodeName = "villa_pet";

    static constexpr const char* kSkeletonFile = "sus_young/sus_height/panda_pet.skel";
    static constexpr const char* kAtlasFile = "sus_young/sus_height/panda_pet.atlas";
    static constexpr const char* kDanceAnimation = "dance";
    static constexpr const char* kSmileAnimation = "smile";

    static constexpr float kIdleCycleSeconds = 16.8333f;
    static constexpr float kDanceSeconds = 1.53333f;
    static constexpr float kSmileSeconds = 1.333333f;
    static constexpr float kSpeechSeconds = 3.8333f;

    // Puts the pet on `content`'s button #869 (made when the room's layout has none), on the
    // room's table spot, which becomes its stored spot; a release on the button says a line.
    // Null without content.
    static VillaPet* attach(engine::Node* content, int room, const engine::Vec2& tableSpot);
    // Puts the pet on a pet node the room made and bound itself (the room's button handler
    // calls showSpeech); the room places it next. Null without a node in a content node.
    static VillaPet* attachTo(engine::Node* petNode, int room);
    // Ticks itself every 1/60 s, for a host that has no tick of its own to forward.
    void tickItself();

    // The first placement of a room layer: on the table spot of the room's bought count.
    void placeOnTableSpot(const engine::Vec2& tableSpot);
    // After a purchase the room is laid out again: the pet goes back where it was left.
    void placeOnStoredSpot();

    // A touch in world coordinates; true when it landed on the pet, which then reacts and
    // follows the touch until it ends.
    bool touchBegan(const engine::Vec2& location);
    // The touch moved by `delta`; true while the pet follows it.
    bool touchMoved(const engine::Vec2& delta);
    // Stores where a followed touch left the pet; true when the pet was following.
    bool touchEnded();
    void secondTick(float dt);

    void playIdle();
    // One random line in the bubble, unless a line is still showing.
    void showSpeech();

    bool isDragging() const { return dragging_; }
    bool isBusy() const { return busy_; }
    bool isSpeaking() const { return speechShowing_; }
    int room() const { return room_; }
    engine::Node* petNode() const { return petNode_; }
    engine::SkeletonNode* skeleton() const { return skeleton_.get(); }
    engine::Text* speechText() const { return speechText_.get(); }
    engine::Node* speechBubble() const { return speechBubble_.get(); }

    const char* typeName() const override { return "VillaPet"; }

    ENGINE_CREATE_FUNC(VillaPet)
    bool init() override;

private:
    static engine::Widget* findOrMakePetNode(engine::Node* content);
    void buildSkeleton();
    void buildSpeechBubble();
    void placeSpeechBubble();
    void react();
    void moveTo(const engine::Vec2& contentPosition);

    int room_ = 0;
    engine::Node* content_ = nullptr;
    // The pet's button, this node's parent: alive as long as this node is.
    engine::Node* petNode_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> skeleton_;
    engine::RefPtr<engine::Node> speechBubble_;
    engine::RefPtr<engine::Timeline> speechTimeline_;
    engine::RefPtr<engine::Text> speechText_;
    engine::RefPtr<engine::Node> speechTimer_;

    bool dragging_ = false;
    bool busy_ = false;
    bool speechShowing_ = false;
    float idleElapsed_ = 0;
};

}  // namespace game
