#pragma once
// The season passes' lobby icons as the bot sees them: an icon whose red dot shows has a
// reward waiting, so the bot opens the pass from it (where PanelAnswer claims what the panel
// lets it and closes the panel) before it plays on. Each icon is opened at most once a lobby
// visit: a pass whose dot stays after its panel closed (a claim out of the list's window, a
// track not bought) is not opened again and again.
//
// The icons are found by their type names and their parts by the layout-name entries their
// layouts use (the button 20 with its red dot 103), as the bot knows panels.
#include <array>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace bot {

class LobbyPasses {
public:
    static constexpr const char* kIconTypes[] = {"MonthlyPassIcon", "FarmPassIcon"};
    static constexpr int kIcons = 2;
    static constexpr int kButtonEntry = 20;
    static constexpr int kDotEntry = 103;

    // A new lobby visit: every icon may be opened once more.
    void newVisit() { opened_ = {}; }
    // Whether an icon not opened in this visit shows its red dot under `lobby`.
    bool anyWaiting(engine::Node* lobby) const { return find(lobby) >= 0; }
    // The button of the first such icon, marked opened; null for none. `type` gets its type name.
    engine::Widget* takeWaiting(engine::Node* lobby, const char*& type);

private:
    int find(engine::Node* lobby) const;
    std::array<bool, kIcons> opened_{};
};

}  // namespace bot
