#pragma once
// Panels that a lower floor opens but a higher one defines: the chest icons open the chest,
// the settings open the mailbox and the leave-level confirmation, the pause button the
// extra-shots offer, the quest its reward popup, the lobby the level start. The features and
// scenes that define them are registered by the application at launch; the opener keeps
// choosing the host, the z-order and the node name, so a panel opened through the directory
// stands where it stood when the opener created it itself.
#include <string>

namespace engine {
class Node;
}

namespace game {

enum class PanelId {
    levelChestOpen,
    starChestOpen,
    mailbox,
    quitLevelConfirm,
    extraShotsOffer,
    levelStart,
    questReward,
};

// The node names the openers look for and add these panels under.
inline constexpr const char* kChestOpenNodeName = "layerChestOpen";
inline constexpr const char* kMailboxNodeName = "LayerInbox";
inline constexpr const char* kQuitLevelConfirmNodeName = "LayerQuitLevel";

class PanelDirectory {
public:
    // A new autoreleased panel, or null when it cannot be made.
    using Factory = engine::Node* (*)();
    // Whether the panel is to be offered now.
    using Check = bool (*)();

    PanelDirectory() = delete;

    // Registering an id again replaces its entry, so a relaunch or a test may register as
    // often as it likes. A panel without a check can always be opened.
    static void add(PanelId id, Factory create, Check canOpen = nullptr);
    // Registered, and its check (if any) passes.
    static bool canOpen(PanelId id);
    // A new panel; null when none is registered or it cannot be made.
    static engine::Node* create(PanelId id);
    // Creates the panel and adds it to `host` at `z` under `name`; null (nothing added) when
    // there is no host or no panel.
    static engine::Node* open(PanelId id, engine::Node* host, int z, const std::string& name);
};

}  // namespace game
