#pragma once
// What the panels of this folder share: finding layout children by layout-name entry, the
// dimmed background, running a layout's timeline and the common way a panel closes (frames
// 80..100, removed a third of a second later).
#include <initializer_list>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Text;
class Timeline;
}  // namespace engine

namespace game {

// The direct child named layout-name entry `entry`; null when the parent is null, the entry
// has no name or there is no such child (an empty name never matches unnamed children). A
// miss is recorded in the layout diagnostics.
engine::Node* childByEntry(const engine::Node* parent, int entry);
// Follows the entries one level each: childByEntries(root, {3, 4}) is entry 4 of entry 3.
engine::Node* childByEntries(const engine::Node* parent, std::initializer_list<int> entries);
template <class T>
T* childByEntryAs(const engine::Node* parent, int entry) {
    return dynamic_cast<T*>(childByEntry(parent, entry));
}
// The child "Text" of a node, as a text widget.
engine::Text* textChild(const engine::Node* parent);

// Gives `target` a black layer of opacity 200 of its own size, below its other children; being
// a ModalDim, it tells the screen underneath that a panel covers it.
void addDimLayer(engine::Node* target);
// Runs the timeline of `file` on `node` playing from..to; null when either is missing.
engine::Timeline* runLayoutTimeline(engine::Node* node, const std::string& file, int from, int to, bool loop);

inline constexpr const char* kOpenSound = "kvx_pla_compile";
inline constexpr const char* kClickSound = "kvx_cai_cool";
inline constexpr const char* kCloseSound = "kvx_cha_search";

}  // namespace game
