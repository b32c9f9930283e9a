/*
 * Stores a node's layout details in a user object and reads them back, giving null or an empty
 * string when the node is null or carries some other object.
 */
#include "engine/layout/LayoutNodeInfo.h"

#include "engine/core/Node.h"

namespace engine {

LayoutNodeInfo* LayoutNodeInfo::create(const std::string& custom, const std::string& layoutFile) {
    LayoutNodeInfo* info = createRef<LayoutNodeInfo>();
    if (info) {
        info->custom_ = custom;
        info->layoutFile_ = layoutFile;
    }
    return info;
}

LayoutNodeInfo* getLayoutNodeInfo(const Node* node) {
    return node ? dynamic_cast<LayoutNodeInfo*>(node->getUserObject()) : nullptr;
}

const std::string& getCustomProperty(const Node* node) {
    // Static because the returned reference must outlive the call.
    static const std::string kNone;
    LayoutNodeInfo* info = getLayoutNodeInfo(node);
    return info ? info->customProperty() : kNone;
}

const std::string& getLayoutFile(const Node* node) {
    static const std::string kNone;
    LayoutNodeInfo* info = getLayoutNodeInfo(node);
    return info ? info->layoutFile() : kNone;
}

}  // namespace engine
