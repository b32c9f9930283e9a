/*
 * Collects layout misses in one process-wide object and formats them as text. The record methods
 * filter repeats through two sets and append new misses to ordered lists, while findChild and
 * findPath look nodes up and report a miss as they go.
 */
#include "engine/layout/LayoutDiagnostics.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutNodeInfo.h"

namespace engine {

LayoutDiagnostics& LayoutDiagnostics::instance() {
    static LayoutDiagnostics diagnostics;
    return diagnostics;
}

// insert tells whether the key was new, so a list keeps the order of first sighting without being
// searched.
void LayoutDiagnostics::addOnce(std::vector<std::string>& list, char kind, const std::string& entry) {
    // One set serves every string list: entries are prefixed by the list they belong to.
    if (seen_.insert(kind + entry).second) list.push_back(entry);
}

void LayoutDiagnostics::recordMissingFile(const std::string& name) {
    addOnce(missingFiles_, 'f', name);
    // Called for a repeated miss too; only the list entry is filtered here.
    logAssetFailure(kAssetLayout, name, "missing");
}

void LayoutDiagnostics::recordMalformedFile(const std::string& name, const std::string& reason) {
    addOnce(malformedFiles_, 'm', name + ": " + reason);
    logAssetFailure(kAssetLayout, name, reason);
}

void LayoutDiagnostics::recordUnknownType(const std::string& layout, const std::string& type) {
    addOnce(unknownTypes_, 't', layout + ": " + type);
}

void LayoutDiagnostics::recordMissingAnimation(const std::string& timeline, const std::string& name) {
    addOnce(missingAnimations_, 'a', timeline + ": " + name);
}

void LayoutDiagnostics::recordMissingChild(const Node* parent, const std::string& name) {
    MissingChild miss;
    miss.name = name;
    std::vector<std::string> names;
    // Walking up from the parent makes the first layout file found the nearest one, but collects
    // the names bottom first. Reversed and joined, a node "list" in "panel" in an unnamed scene
    // gives "?/panel/list".
    for (const Node* n = parent; n; n = n->getParent()) {
        names.push_back(n->getName().empty() ? std::string("?") : n->getName());
        if (miss.layout.empty()) miss.layout = getLayoutFile(n);
    }
    std::reverse(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i) miss.parentPath += (i ? "/" : "") + names[i];
    // insert copies the miss, which leaves it intact to be moved into the list afterwards.
    if (seenChildren_.insert(miss).second) missingChildren_.push_back(std::move(miss));
}

bool LayoutDiagnostics::empty() const {
    return missingFiles_.empty() && malformedFiles_.empty() && missingChildren_.empty() && unknownTypes_.empty() &&
           missingAnimations_.empty();
}

void LayoutDiagnostics::clear() {
    missingFiles_.clear();
    malformedFiles_.clear();
    missingChildren_.clear();
    unknownTypes_.clear();
    missingAnimations_.clear();
    // The sets go with the lists: a key left behind would keep the same miss from being listed
    // again.
    seen_.clear();
    seenChildren_.clear();
}

std::string LayoutDiagnostics::report() const {
    std::string out;
    for (const std::string& f : missingFiles_) out += "missing file: " + f + "\n";
    for (const std::string& f : malformedFiles_) out += "unreadable file: " + f + "\n";
    for (const MissingChild& c : missingChildren_)
        out += "missing child: " + c.name + " under " + c.parentPath + (c.layout.empty() ? "" : " (" + c.layout + ")") +
               "\n";
    for (const std::string& t : unknownTypes_) out += "unknown node type: " + t + "\n";
    for (const std::string& a : missingAnimations_) out += "missing animation: " + a + "\n";
    return out;
}

Node* findChild(const Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    Node* child = parent->getChildByName(name);
    if (!child) LayoutDiagnostics::instance().recordMissingChild(parent, name);
    return child;
}

Node* findPath(const Node* root, const std::string& path) {
    const Node* node = root;
    size_t start = 0;
    // A failed step makes node null and ends the loop, so the steps below it are neither looked up
    // nor recorded. For "a/b" the first pass takes "a" and sets start to 2, and the second takes
    // "b" and breaks. An empty path or a doubled slash asks for a child with an empty name.
    while (node) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = findChild(node, part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(node);
}

}  // namespace engine
