#pragma once
// The ring under the shooter: it shows how many shots are left (a plain count above five, a
// pulsing warning count from five down) and its three position nodes fix where the shooter
// bubbles sit (LayerBoardPlay::bottomBubblePoses).
#include <string>

#include "game/ui/HudWidget.h"

namespace engine {
class Text;
}

namespace game {

class NodeBubbleBottomRing : public HudWidget {
public:
    static constexpr const char* kNodeName = "NodeBubbleBottomRing";
    static constexpr int kTimelineEntry = 156;
    static constexpr int kPlainLabelEntry = 157;
    static constexpr int kWarningLabelEntry = 158;
    static constexpr int kPositionEntry = 159;  // followed by 1, 2, 3
    // Above this many shots the plain label shows; at or below it the warning pulses.
    static constexpr int kWarningCount = 5;

    ENGINE_CREATE_FUNC(NodeBubbleBottomRing)
    const char* typeName() const override { return kNodeName; }

    // Shots left = max(0, shots left + delta), shown with a pulse unless quiet.
    void addBubblesLeft(int delta, bool quiet);
    // False hides both counts; true shows the right one again.
    void setCountShown(bool shown);

    int bubblesLeft() const { return bubblesLeft_; }
    engine::Text* plainLabel() const { return plain_; }
    engine::Text* warningLabel() const { return warning_; }

protected:
    // Takes the shooter positions from the position nodes and starts with the level's shot
    // count; without its node in the scene layout the ring still counts the shots.
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kNodeName; }
    bool joinsWithoutLayout() const override { return true; }

private:
    engine::Text* plain_ = nullptr;
    engine::Text* warning_ = nullptr;
    int bubblesLeft_ = 0;
};

}  // namespace game
