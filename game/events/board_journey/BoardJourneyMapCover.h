#pragma once
// What the journey's map hides under itself. Once the map has faded in, its opaque landscape
// fills the screen, so the lobby's screens drawn below it cost a frame's drawing and show
// nothing. While that holds, the siblings drawn before the map are hidden; they come back as
// soon as it stops holding (the map closing, fading, moving off the screen or leaving), before
// the next frame draws. Siblings drawn above the map (the journey's other screens, flights,
// popups) and any sibling with a global z, which may draw above it, are left alone.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace game {

class BoardJourneyMapCover {
public:
    BoardJourneyMapCover() = default;
    BoardJourneyMapCover(const BoardJourneyMapCover&) = delete;
    BoardJourneyMapCover& operator=(const BoardJourneyMapCover&) = delete;
    ~BoardJourneyMapCover() { uncover(); }

    // `layer` is the map's own node in its host, `screen` the opaque node that has to fill the
    // screen; `covers` is false whenever the map must not hide anything (closing, for one).
    void update(engine::Node& layer, const engine::Node* screen, bool covers);
    // Shows again everything this hid.
    void uncover();
    bool hides(const engine::Node* node) const;
    size_t hiddenCount() const { return hidden_.size(); }

    // Whether `screen` is drawn whole, fully opaque, over the whole visible screen.
    static bool fillsScreen(const engine::Node& screen);

private:
    void hideBelow(engine::Node& layer);

    std::vector<engine::RefPtr<engine::Node>> hidden_;
    const engine::Node* host_ = nullptr;
    size_t hostChildren_ = 0;
};

}  // namespace game
