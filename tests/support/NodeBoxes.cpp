/*
 * Maps nodes' content rectangles into world space, compares such boxes, and walks or draws a
 * subtree to tell what shows. The comparisons take plain rectangles, so a caller first maps its
 * nodes with worldBox. A null node gives an empty result, or "(null)" from describeBox.
 */
#include "tests/support/NodeBoxes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace testsupport {

namespace {

void collectShown(const engine::Node* node, std::vector<const engine::Node*>& out) {
    for (const engine::Node* child : node->getChildren()) {
        // Skips the whole branch: a visible node under a hidden one does not show either.
        if (!child->isVisible()) continue;
        const engine::Size size = child->getContentSize();
        // A node without area is left out, yet its children are still searched, since they may
        // have a size of their own.
        if (size.width > 0 && size.height > 0) out.push_back(child);
        collectShown(child, out);
    }
}

}  // namespace

engine::Rect worldBox(const engine::Node* node) {
    if (!node) return {};
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
}

bool containsBox(const engine::Rect& outer, const engine::Rect& inner, float inset) {
    // With an outer box from 0 to 100 and inset 10, an inner one from 10 to 90 passes and one from
    // 9 to 90 does not.
    return inner.getMinX() >= outer.getMinX() + inset && inner.getMaxX() <= outer.getMaxX() - inset &&
           inner.getMinY() >= outer.getMinY() + inset && inner.getMaxY() <= outer.getMaxY() - inset;
}

bool boxesOverlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict on purpose of touching edges: for 0 to 10 and 10 to 20 this compares 10 > 10, which
    // is no overlap.
    return std::min(a.getMaxX(), b.getMaxX()) > std::max(a.getMinX(), b.getMinX()) &&
           std::min(a.getMaxY(), b.getMaxY()) > std::max(a.getMinY(), b.getMinY());
}

float horizontalGap(const engine::Rect& left, const engine::Rect& right) { return right.getMinX() - left.getMaxX(); }

std::vector<const engine::Node*> shownDescendants(const engine::Node* root) {
    std::vector<const engine::Node*> out;
    if (root) collectShown(root, out);
    return out;
}

std::vector<std::string> placeholdersDrawn(engine::Node* node) {
    std::vector<std::string> labels;
    if (!node) return labels;
    engine::Renderer renderer;
    renderer.enabled = true;
    // Drawing starts at this node, so the transform its ancestors would have passed down is
    // supplied here.
    const engine::Node* parent = node->getParent();
    node->visit(renderer, parent ? parent->getNodeToWorldTransform() : engine::AffineTransform::identity(), 255,
                engine::Color3B::white());
    for (const engine::DrawCommand& command : renderer.commands()) {
        if (command.kind == engine::DrawCommand::Kind::Placeholder) labels.push_back(command.text());
    }
    return labels;
}

std::string describeBox(const engine::Node* node) {
    if (!node) return "(null)";
    const engine::Rect box = worldBox(node);
    char text[160];
    std::snprintf(text, sizeof text, "%s (%.1f, %.1f, %.1f x %.1f)", node->getName().c_str(),
                  static_cast<double>(box.getMinX()), static_cast<double>(box.getMinY()),
                  static_cast<double>(box.size.width), static_cast<double>(box.size.height));
    return text;
}

}  // namespace testsupport
