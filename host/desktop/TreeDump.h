#pragma once
// The scene tree as JSON, for scripted runs to check what is on screen. Each node is
//   {"type", "name", "tag", "visible", "position": {"x", "y"}, "opacity", "text"?, "children": [...]}
// with "text" only for nodes that show text; children in drawing order.
#include <string>

namespace engine {
class Node;
}

namespace runner {

// Pretty-printed JSON of the subtree; "null" for a null node.
std::string dumpTree(engine::Node* root);
bool writeTreeDump(engine::Node* root, const std::string& path);

}  // namespace runner
