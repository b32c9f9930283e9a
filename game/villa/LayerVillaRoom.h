#pragma once
// The villa room behind the lobby's map: the star balance that won levels fill and furniture
// spends, the choice of the room the lobby shows, and the room layer: the room's layout with
// its furniture (bought pieces shown, worn counterparts until they are replaced), the hint over
// the next piece with its info panel and buy button, the purchase with its star flight and the
// piece's reveal, room completion and dragging the room view.
//
// Layout (the room's file, VillaState::layoutFile; entries of the layout-name table): the root
// holds the full-room button #497 (tag 200) and the content #463, the view the player drags.
// The content holds "furniture_%d" (buttons, tag = piece), "furniture_old_%d", the companions
// (buttons tagged with their piece), the pet node #869 (tag 100), the hint node #811 with the
// hint button #811 (tag pieces + 1) holding "node_guide_%d" (1..5) with the silhouettes
// "guide_%d", and the info panel #812: body #811 holding #864 (tag pieces + 2) with the text
// #524 and the buy button #865 (tag pieces + 3) with the star #866 and the cost #868.
// Timelines: the hint's #815 (0..130 once), the panel's #816 (0..45 open, 45..145 open, 150
// closed, 155..175 closing).
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/economy/StarBalance.h"
#include "game/villa/VillaRoomPet.h"

namespace game {

class LayerVillaRoom : public engine::Layer {
public:
    static constexpr const char* kStarCountKey = StarBalance::kKey;
    static constexpr int kGuideStars = 3;
    static constexpr int kTagPet = 100;
    static constexpr int kTagRoom = 200;
    static constexpr int kStarSprites = 15;
    static constexpr int kContentEntry = 463;
    static constexpr int kRoomButtonEntry = 497;
    static constexpr int kHintEntry = 811;
    static constexpr int kPanelEntry = 812;
    static constexpr int kHintTimelineEntry = 815;
    static constexpr int kPanelTimelineEntry = 816;
    static constexpr int kPanelButtonEntry = 864;
    static constexpr int kPanelTextEntry = 524;
    static constexpr int kBuyEntry = 865;
    static constexpr int kCostEntry = 868;
    static constexpr int kPetEntry = 869;
    static constexpr int kStarCounterEntry = 879;
    static constexpr int kPanelTextRow = 304;
    static constexpr int kNotEnoughRow = 150;
    static constexpr const char* kOverviewName = "GameVillaView";
    // The pointing hand over the hint; the villa guide points with the same one.
    static constexpr const char* kHandSkeleton = "sus_young/sus_with/dq_doily_beenies.skel";
    static constexpr const char* kHandAtlas = "sus_young/sus_with/dq_doily_beenies.atlas";
    static constexpr const char* kHandAnimation = "animation";
    static constexpr float kHandScale = 1.2f;

    // The star balance (StarBalance), under the names the villa's callers know.
    static int starCount() { return StarBalance::count(); }
    static void setStarCount(int n) { StarBalance::set(n); }
    // The room (0..4) the villa shows.
    static int m_petIndex;
    // The room shown in the lobby, while one is.
    static LayerVillaRoom* instance;

    // Decides m_petIndex and whether the lobby shows the villa rather than the build areas
    // (VillaState::loadVillaState).
    static void loadVillaState();
    static bool isShow() { return isShow_; }
    // The stars a piece of the shown room costs.
    static int pieceCost();
    // The villa shows, three stars are at hand and the villa guide was never shown.
    static bool shouldShowGuide();

    // Control points of the star flight's curve: two fifths along from `from` to `to`, pushed
    // aside by 0.3 of the distance (to the right of the way, or to its left).
    static engine::Vec2 curveControlPoint(engine::Vec2 from, engine::Vec2 to);
    static engine::Vec2 curveControlPointLeft(engine::Vec2 from, engine::Vec2 to);
    // The info panel's x beside a hint at `x`: kept within the room's width.
    static float clampPanelX(int room, float x);
    // The content position after a drag, kept so the room covers the screen.
    static engine::Vec2 clampView(int room, engine::Vec2 position, engine::Vec2 anchor, bool tall);
    // A tap on `tag` asks to buy: the panel's body or buy button, or the hint while the panel
    // is open in rooms 0, 1 and 3.
    static bool isBuyRequest(int room, int tag, int pieces, bool panelOpen);

    // The lobby's full-screen touch blocker, as the lobby wires it (the room's own flag until
    // then).
    static bool (*isMapTouchable)();
    static void (*setMapTouchable)(bool touchable);
    // The pet's maker, given by the pet's own files.
    static void setPetFactory(VillaPetFactory factory);
    // Opens the villa overview on the lobby (the overview's own files give it).
    static void (*openOverview)(engine::Node& lobby);

    ENGINE_CREATE_FUNC(LayerVillaRoom)
    const char* typeName() const override { return "LayerVillaRoom"; }
    bool init() override;
    ~LayerVillaRoom() override;

    void onRoomButtonTouch(engine::Ref* sender, engine::TouchEventType type);
    void placeHint();
    void placePetAndView(int mode);
    void playPurchase();
    // The info panel over the next piece's hint (the villa guide opens and closes it too).
    void openPanel();
    void closePanel();
    void onShowVillaView();
    // The lobby forwards its touches (world coordinates): the pet or the room view is dragged.
    void handleTouchBegan(const engine::Vec2& location);
    void handleTouchMoved(const engine::Vec2& location, engine::Touch* touch);
    void handleTouchEnded(const engine::Vec2& location);

    int room() const { return room_; }
    int boughtCount() const;
    int pieceCount() const { return pieceCount_; }
    bool panelOpen() const { return panelOpen_; }
    engine::Node* content() const { return content_.get(); }
    engine::Node* hintNode() const { return hintNode_.get(); }
    engine::Widget* hintButton() const { return hintButton_.get(); }
    engine::Node* panel() const { return panel_.get(); }
    engine::Widget* buyButton() const { return buyButton_.get(); }
    engine::Text* costText() const { return costText_.get(); }
    engine::Node* piece(int i) const;
    engine::Node* oldPiece(int i) const;
    engine::Node* petNode() const { return petNode_.get(); }
    engine::Node* notice() const { return notice_.get(); }
    const std::vector<std::pair<int, engine::RefPtr<engine::Node>>>& companions() const { return companions_; }
    int flyingStars() const;
    // The purchase flight's star i (null past the stars made).
    engine::Node* star(int i) const {
        return i >= 0 && i < static_cast<int>(stars_.size()) ? stars_[static_cast<size_t>(i)].get() : nullptr;
    }

private:
    enum class ViewMode { atOnce = 1, moving = 2 };

    void bindLayout();
    void bindCompanions();
    void showNotEnoughStars();
    void buy();
    void reveal(int piece);
    void finishPurchase(bool completed);
    void onPieceTouch(int tag, engine::TouchEventType type);
    std::vector<engine::Node*> tintedBy(int tag) const;
    engine::Node* companion(int entry) const;
    void jiggleButton(engine::Node* button);
    void popInButton(engine::Node* button, float delay, bool large);
    static void tintPressed(engine::TouchEventType type, engine::Node* node);
    void blockMap(bool blocked);
    // The lobby's child of that class (the star counter, the villa widget), or null.
    template <class T>
    T* findInLobby() const {
        if (!getParent()) return nullptr;
        for (engine::Node* child : getParent()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    static bool isShow_;
    static VillaPetFactory petFactory_;

    int room_ = 0;
    int pieceCount_ = 0;
    int maxPet_ = 0;
    bool panelOpen_ = false;
    bool firstStarArrived_ = false;
    bool completedPending_ = false;
    bool dragging_ = false;
    bool petDragging_ = false;
    engine::RefPtr<engine::Node> layout_;
    engine::RefPtr<engine::Node> content_;
    engine::RefPtr<engine::Node> hintNode_;
    engine::RefPtr<engine::Widget> hintButton_;
    engine::RefPtr<engine::Node> panel_;
    engine::RefPtr<engine::Widget> panelButton_;
    engine::RefPtr<engine::Widget> buyButton_;
    engine::RefPtr<engine::Text> panelText_;
    engine::RefPtr<engine::Text> costText_;
    engine::RefPtr<engine::Node> hand_;
    engine::RefPtr<engine::Node> petNode_;
    engine::RefPtr<engine::Timeline> hintTimeline_;
    engine::RefPtr<engine::Timeline> panelTimeline_;
    engine::RefPtr<engine::Node> notice_;
    engine::RefPtr<engine::Timeline> noticeTimeline_;
    std::vector<engine::RefPtr<engine::Widget>> pieces_;
    std::vector<engine::RefPtr<engine::Node>> oldPieces_;
    std::vector<engine::RefPtr<engine::Node>> silhouettes_;
    std::vector<std::pair<int, engine::RefPtr<engine::Node>>> companions_;
    std::vector<engine::RefPtr<engine::Node>> stars_;
    std::unique_ptr<VillaRoomPet> pet_;
};

}  // namespace game
