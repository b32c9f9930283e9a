#pragma once
// A process-wide record of what layouts asked for and did not get: files that were missing or
// unreadable, children looked up by name and not found, node types nobody registered, and
// timeline ranges asked for by a name the timeline lacks. Scenario tests clear it, drive a
// panel, and assert it stayed empty. Each distinct miss is kept once, so a lookup repeated
// every frame does not grow it. Missing and unreadable files also reach the engine log, once
// per file for the life of the process, since a player only sees them as an empty screen.
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Node;

struct MissingChild {
    std::string layout;      // the layout file of the nearest ancestor that is a layout root ("" if none)
    std::string parentPath;  // names from the topmost ancestor down to the parent, '/'-separated
    std::string name;
    bool operator<(const MissingChild& o) const {
        return std::tie(layout, parentPath, name) < std::tie(o.layout, o.parentPath, o.name);
    }
};

class LayoutDiagnostics {
public:
    static LayoutDiagnostics& instance();

    void recordMissingFile(const std::string& name);
    void recordMalformedFile(const std::string& name, const std::string& reason);
    void recordMissingChild(const Node* parent, const std::string& name);
    void recordUnknownType(const std::string& layout, const std::string& type);
    void recordMissingAnimation(const std::string& timeline, const std::string& name);

    const std::vector<std::string>& missingFiles() const { return missingFiles_; }
    // "name: reason"
    const std::vector<std::string>& malformedFiles() const { return malformedFiles_; }
    const std::vector<MissingChild>& missingChildren() const { return missingChildren_; }
    // "layout: type"
    const std::vector<std::string>& unknownTypes() const { return unknownTypes_; }
    // "timeline: name"
    const std::vector<std::string>& missingAnimations() const { return missingAnimations_; }

    bool empty() const;
    void clear();
    // Everything recorded, one item a line, for a test's failure message.
    std::string report() const;

private:
    void addOnce(std::vector<std::string>& list, char kind, const std::string& entry);

    std::vector<std::string> missingFiles_;
    std::vector<std::string> malformedFiles_;
    std::vector<MissingChild> missingChildren_;
    std::vector<std::string> unknownTypes_;
    std::vector<std::string> missingAnimations_;
    std::set<std::string> seen_;
    std::set<MissingChild> seenChildren_;
};

// Child lookups for layout code: the direct child of that name (one level), or null — and a
// miss is recorded. A null parent gives null without a record (the miss above it was recorded).
Node* findChild(const Node* parent, const std::string& name);
// Follows "a/b/c" one level per step; records the first step that is missing.
Node* findPath(const Node* root, const std::string& path);

template <class T>
T* findChild(const Node* parent, const std::string& name) {
    Node* node = findChild(parent, name);
    T* typed = dynamic_cast<T*>(node);
    if (node && !typed) LayoutDiagnostics::instance().recordMissingChild(parent, name + " (of another type)");
    return typed;
}

}  // namespace engine
