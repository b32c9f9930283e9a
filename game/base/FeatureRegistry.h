#pragma once
// The features the shared floors know only by description: each timed event, sale and side
// game registers one descriptor at launch (game/app/FeatureList.cpp), and the hubs (the
// scheduler, the arrival queue, the lobby's panels and icons, purchase delivery, the quit
// warning, the HUD, the board's ticket bubbles, the level-complete panels) walk the registry
// instead of naming features. A hook left null means the feature does not take part in that
// hub. The lobby learns what it shows behind its map (the room-building area or the villa
// room) the same way, through the sceneries. Descriptors are kept in registration order, which is the order the
// scheduler rebuilds its list in; the arrival queue and delivery, whose orders interleave features with the lobby's own
// steps, sort by the rank each entry carries.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"

namespace engine {
class Node;
class Touch;
}

namespace game {

class TimedEventEnd;

// What kind of feature a descriptor describes. A lobby panel is a feature outside the
// scheduler that only brings panels, icons, arrivals or products to the lobby.
enum class FeatureKind { timedEvent, sale, sideGame, lobbyPanel };

// A panel the lobby opens on request (requestLobbyPanel): its id, the layout-name entry its
// node is named by, and its factory (null result: nothing opens).
struct LobbyPanel {
    int id = -1;
    int nameEntry = 0;
    engine::Node* (*create)() = nullptr;
};

// An icon of the lobby, bound to the layout node named by `nodeEntry`; `refreshed` icons are
// redrawn when the language changes. The factory makes a FeatureIcon.
struct LobbyIcon {
    int nodeEntry = 0;
    bool refreshed = false;
    engine::Node* (*create)() = nullptr;
};

// One candidate of the arrival popups. `rank` places it among every lobby's candidates
// (ascending). A null due test asks the descriptor's shouldShow; a null open marks the
// feature shown and requests its first panel. `oncePerVisit` keeps it from opening again in
// the same lobby visit, for a popup whose due test can still hold after it opened (a panel
// that opens by itself at several stages, all of them reached while the player was away).
// `isDueIn`, when set, is asked instead of isDue: the due test of a guide step that looks at
// the lobby (a guide over one of its nodes shows itself there; its open then does nothing).
struct ArrivalCandidate {
    const char* name = "";
    int rank = 0;
    bool notAtLaunch = true;
    bool (*isDue)() = nullptr;
    void (*open)(engine::Node& lobby) = nullptr;
    bool oncePerVisit = false;
    bool (*isDueIn)(engine::Node& lobby) = nullptr;
};

// What a feature shows behind the lobby's map. At each build of a lobby, and again when build
// mode ends, the lobby takes the scenery that shows now: the first by ascending rank whose
// isShown holds (a null test always holds), asked afresh each time. The lobby then puts the
// scenery's layer behind its map at z -2 (named by the layout-name entry `layerEntry`, none for
// 0) unless it holds one of it already, and binds the scenery's controller to its build slot,
// removing the controller bound there before first. A scenery may leave out either part.
struct LobbyScenery {
    int rank = 0;
    bool (*isShown)() = nullptr;
    int layerEntry = 0;
    engine::Node* (*createLayer)() = nullptr;
    // Binds a new controller to `slot` with the lobby as its host; returns it (null: none).
    engine::Node* (*bindSlot)(engine::Node& slot, engine::Node& lobby) = nullptr;
    // Redraws the controller bound by this scenery (a language change, the end of build mode).
    void (*refreshSlot)(engine::Node& controller) = nullptr;
    // The lobby's touches, passed to every scenery that takes them whether it shows or not;
    // the lobby claims every touch that begins.
    void (*touchBegan)(const engine::Vec2& location) = nullptr;
    void (*touchMoved)(const engine::Vec2& location, engine::Touch* touch) = nullptr;
    void (*touchEnded)(const engine::Vec2& location) = nullptr;
    // Build mode (notify::kEnterBuildMode, kLeaveBuildMode) on this scenery's layer in the
    // lobby. A scenery that leaves build mode is one the player builds in: while it still
    // shows after build mode, the first levels' lobby opens the level start.
    void (*enterBuildMode)(engine::Node& layer) = nullptr;
    void (*leaveBuildMode)(engine::Node& layer) = nullptr;

    bool isScenery() const { return createLayer || bindSlot; }
};

// The delivery of the products firstProduct..lastProduct: takes what is pending, grants it,
// adds its panel and refreshes the open panels. Rows are delivered by ascending rank.
struct ProductRow {
    int firstProduct = 0;
    int lastProduct = 0;
    int rank = 0;
    void (*deliver)(engine::Node& host) = nullptr;
};

// An item whose count a feature keeps itself (the dice of a board event). `count` null: the
// inventory's own counter is read; `altLook` true: the item's icon shows its other picture.
struct ItemHook {
    GameItem item = GameItem::none;
    int (*count)() = nullptr;
    void (*add)(int n) = nullptr;
    bool (*altLook)() = nullptr;
};

// The feature's strip in the won level's column of event panels. The column takes the
// features by ascending rank; `create` answers null when the feature shows nothing for this
// win (its run is over, it won nothing), and the strip then takes no slot. The strip only
// shows what the win's payment (payWin) stored; its node is named by the layout-name entry
// `nameEntry`.
struct WinPanel {
    int rank = 0;
    int nameEntry = 0;
    engine::Node* (*create)() = nullptr;
};

struct FeatureDescriptor {
    // A short name for logs and tests ("magic pair").
    const char* name = "";
    FeatureKind kind = FeatureKind::timedEvent;
    // The stored type number of a timed event or sale (EActivitiesType); -1 for others.
    int type = -1;

    // Scheduling: the run's stored end (its key and run length have one source there), the
    // level the feature opens at, the pause after a run, and the reset of a new run. A
    // feature with a start rule of its own (startRun) is not held to the scheduler's rules.
    TimedEventEnd* end = nullptr;
    int startLevel = 0;
    int cooldownSeconds = 0;
    void (*reset)() = nullptr;
    bool (*startRun)() = nullptr;

    // Whether the feature's arrival popup is due, and the note that it was shown.
    bool (*shouldShow)() = nullptr;
    void (*markShown)() = nullptr;

    // The lobby: panels opened by id, icons bound to layout nodes, arrival candidates.
    std::vector<LobbyPanel> panels;
    std::vector<LobbyIcon> icons;
    std::vector<ArrivalCandidate> arrivals;
    // What it shows behind the lobby's map; none unless it has a layer or a slot controller.
    LobbyScenery scenery;

    // Purchase delivery, and the channel of a shop that pays this feature's tickets
    // (PendingPurchases' ticket shops; -1: none) with the grant of those tickets.
    std::vector<ProductRow> products;
    int ticketShop = -1;
    void (*addShopTickets)(int n) = nullptr;

    // Items the feature counts itself.
    std::vector<ItemHook> items;

    // The rewarded video the lobby pays for this feature (VideoRewardWatcher's request type;
    // -1: none), and the payment. The lobby calls it inside the store batch that takes the
    // host's report of the video, once per report: what it stores before it returns is paid
    // together with the report, and anything it shows afterwards only displays.
    int videoRequest = -1;
    void (*videoRewarded)(engine::Node& lobby) = nullptr;

    // A won level and its stars: what the feature adds to the win's payment, stored inside the
    // win's batch before its paid mark (so a kill neither loses nor doubles it); and the popup it puts up
    // on `parent` before the level-complete layer, which runs `done` when it goes. False: no
    // popup, the level-complete layer opens at once.
    void (*payWin)(int level, int stars) = nullptr;
    bool (*showWinPopup)(engine::Node& parent, std::function<void()> done) = nullptr;
    // Its strip in the level-complete panel's column (none without a factory).
    WinPanel winPanel;

    // What the feature keeps in statics between screens (a restart flag, tables read once),
    // put back to its launch value; the tests' reset of the game walks it.
    void (*resetStatics)() = nullptr;

    // Tickets collected while playing a level (the ticket channel, the HUD's counter, the
    // board's ticket bubbles, the quit warning's row). A channel of -1 collects none.
    struct Tickets {
        int channel = -1;
        // The HUD layout entry the counter sits on; -1 keeps the counter out of sight.
        int hudEntry = -1;
        // Place in the stack of counters on the HUD's right edge, lowest first.
        int hudSlot = 0;
        // The ticket's picture: the counter shows itself with it while the run lasts (none:
        // the counter counts unseen).
        const char* hudPicture = nullptr;
        // Ticket bubbles, none without bubbleTickets: the order the board places them in
        // (lowest first), the ticket card of the bubble that carries them, the tickets one
        // bubble gets from a random draw, and the seconds left of the run that gives them.
        int bubbleOrder = 0;
        int bubbleCard = -1;
        int (*bubbleTickets)(int draw) = nullptr;
        int (*remainingSeconds)() = nullptr;
        // The quit warning's row (its place in the list) and the row's layout entry; a row
        // of -1 leaves the tickets out of the warning.
        int quitRow = -1;
        int quitRowLayout = -1;
    } tickets;
};

class FeatureRegistry {
public:
    FeatureRegistry() = delete;

    // Adds a descriptor; a second descriptor of a name already registered replaces the first,
    // so registering twice (a test, a relaunch) leaves one of each.
    static void add(const FeatureDescriptor& descriptor);
    static const std::vector<FeatureDescriptor>& all();
    // Raised by every add: what is worked out from the descriptors is still right while it stays.
    static unsigned revision();
    // The descriptor of a stored type; null when none is registered.
    static const FeatureDescriptor* ofType(int type);
    static const FeatureDescriptor* named(const std::string& name);
    // The lookups of the hubs; null when no feature registered one.
    static const LobbyPanel* panel(int id);
    static const LobbyIcon* iconAt(int nodeEntry);
    static const ItemHook* itemHook(GameItem item);
    static const FeatureDescriptor* ofTicketShop(int shop);
    static const FeatureDescriptor* ofVideoRequest(int request);
    // The feature whose scenery shows now (LobbyScenery); null when none does.
    static const FeatureDescriptor* shownScenery();
    // Every product row of every feature, by ascending rank.
    static std::vector<ProductRow> productRows();
};

}  // namespace game
