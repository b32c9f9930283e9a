#pragma once
// The lobby's full-screen touch blocker, found by its layout name among the lobby's children
// (a feature cannot name the lobby): while it is enabled the map takes no touches. The villa
// room's notice and the villa guide hold the map still with it for a moment.
namespace engine {
class Node;
}

namespace game {

inline constexpr int kLobbyBlockerEntry = 3219;

// True without a lobby or without a blocker: nothing then holds the map.
bool isLobbyMapTouchable(const engine::Node* lobby);
void setLobbyMapTouchable(engine::Node* lobby, bool touchable);

}  // namespace game
