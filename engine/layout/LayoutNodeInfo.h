#pragma once
// What a node keeps from its layout file: the custom property string and, for the root of a
// file (and every nested layout), the file it came from. Carried as the node's user object;
// the reader attaches one only to nodes that have either.
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class LayoutNodeInfo : public Ref {
public:
    static LayoutNodeInfo* create(const std::string& custom, const std::string& layoutFile);
    bool init() { return true; }

    const std::string& customProperty() const { return custom_; }
    // Non-empty on the root node of a layout file: the name the layout was asked for by.
    const std::string& layoutFile() const { return layoutFile_; }

    void setCustomProperty(const std::string& custom) { custom_ = custom; }
    void setLayoutFile(const std::string& file) { layoutFile_ = file; }

private:
    std::string custom_;
    std::string layoutFile_;
};

// The node's info, or null when it has none (not from a layout, or nothing to keep).
LayoutNodeInfo* getLayoutNodeInfo(const Node* node);
// The custom property string of a layout node; "" when it has none.
const std::string& getCustomProperty(const Node* node);
// The layout file a root node came from; "" otherwise.
const std::string& getLayoutFile(const Node* node);

}  // namespace engine
