#pragma once
// Where nodes end up on screen, for tests that check a panel's layout: boxes in world space
// (design points), how they sit against each other, and what drawing them leaves unfinished.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace testsupport {

// The node's content rectangle mapped through its own and every ancestor's transform.
engine::Rect worldBox(const engine::Node* node);
// `inner` lies inside `outer`, at least `inset` points from each of its edges.
bool containsBox(const engine::Rect& outer, const engine::Rect& inner, float inset = 0);
// The boxes share some area; boxes that only touch along an edge do not.
bool boxesOverlap(const engine::Rect& a, const engine::Rect& b);
// The horizontal room between two boxes side by side (negative when they overlap in x).
float horizontalGap(const engine::Rect& left, const engine::Rect& right);
// Every node below `root` that is shown (visible up to `root`) and has an area, in tree order.
std::vector<const engine::Node*> shownDescendants(const engine::Node* root);
// The labels of the missing-picture placeholders the node and its children draw (a window
// shows each as a tinted box with the file's name).
std::vector<std::string> placeholdersDrawn(engine::Node* node);
// "name (x, y, w x h)" for failure messages.
std::string describeBox(const engine::Node* node);

}  // namespace testsupport
