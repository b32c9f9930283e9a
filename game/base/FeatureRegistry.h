#pragma once
// The features the shared floors know only by description: each timed event, sale and side
// game registers one descriptor at launch (game/app/FeatureList.cpp), and the hubs (the
// scheduler, the arrival queue, the lobby's panels and icons, purchase delivery, the quit
// warning, the HUD, the board's ticket bubbles, the level-complete panels) walk the registry
// instead of naming features. A hook left null means the feature does not take part in that
// hub. Descriptors are kept in registration order, which is the order the hubs walk them.
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class TimedEventEnd;

// What kind of feature a descriptor describes.
enum class FeatureKind { timedEvent, sale, sideGame };

struct FeatureDescriptor {
    // A short name for logs and tests ("magic pair").
    const char* name = "";
    FeatureKind kind = FeatureKind::timedEvent;
    // The stored type number of a timed event or sale (EActivitiesType); -1 for others.
    int type = -1;

    // Scheduling: the run's stored end (its key and run length have one source there), the
    // level the feature opens at, the pause after a run, and the reset of a new run.
    TimedEventEnd* end = nullptr;
    int startLevel = 0;
    int cooldownSeconds = 0;
    void (*reset)() = nullptr;

    // Tickets collected while playing a level (the ticket channel, the HUD's counter, the
    // board's ticket bubbles, the quit warning's row). A channel of -1 collects none.
    struct Tickets {
        int channel = -1;
        // The HUD layout entry the counter sits on; -1 keeps the counter out of sight.
        int hudEntry = -1;
        // Place in the stack of counters on the HUD's right edge, lowest first.
        int hudSlot = 0;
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
    // The descriptor of a stored type; null when none is registered.
    static const FeatureDescriptor* ofType(int type);
    static const FeatureDescriptor* named(const std::string& name);
    // Drops every descriptor (tests).
    static void clear();
};

}  // namespace game
