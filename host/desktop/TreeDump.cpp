/*
 * Walks a node tree depth first into a cJSON tree that mirrors it, then prints that to a string
 * and frees it. A failed allocation gives "null" or leaves out the part concerned, so the result
 * is still a string.
 */
#include "host/desktop/TreeDump.h"

#include <cjson/cJSON.h>

#include "engine/core/Label.h"
#include "engine/core/Node.h"
#include "host/desktop/OutputFile.h"

namespace runner {

namespace {

// Deep trees are cut rather than recursing without bound.
constexpr int kMaxDepth = 200;

// The caller owns the returned object: a parent's array takes over a child's, and dumpTree deletes
// the root, which frees the whole tree.
cJSON* describe(engine::Node* node, int depth) {
    cJSON* json = cJSON_CreateObject();
    if (!json) return nullptr;
    cJSON_AddStringToObject(json, "type", node->typeName());
    cJSON_AddStringToObject(json, "name", node->getName().c_str());
    cJSON_AddNumberToObject(json, "tag", node->getTag());
    cJSON_AddBoolToObject(json, "visible", node->isVisible());
    cJSON* position = cJSON_AddObjectToObject(json, "position");
    if (position) {
        cJSON_AddNumberToObject(position, "x", node->getPositionX());
        cJSON_AddNumberToObject(position, "y", node->getPositionY());
    }
    cJSON_AddNumberToObject(json, "opacity", node->getOpacity());
    std::string text = node->describeText();
    if (!text.empty()) cJSON_AddStringToObject(json, "text", text.c_str());
    cJSON* children = cJSON_AddArrayToObject(json, "children");
    // The root has depth 0, so a node at depth 200 is still written, but with an empty children
    // array.
    if (children && depth < kMaxDepth) {
        // Sorting first makes getChildren give the drawing order; it acts on the live node.
        node->sortAllChildren();
        for (engine::Node* child : node->getChildren())
            if (cJSON* c = describe(child, depth + 1)) cJSON_AddItemToArray(children, c);
    }
    return json;
}

}  // namespace

std::string dumpTree(engine::Node* root) {
    if (!root) return "null";
    cJSON* json = describe(root, 0);
    if (!json) return "null";
    // cJSON allocates this buffer separately from the tree, so both need freeing.
    char* text = cJSON_Print(json);
    std::string out = text ? text : "null";
    cJSON_free(text);
    cJSON_Delete(json);
    return out;
}

bool writeTreeDump(engine::Node* root, const std::string& path) { return writeOutputFile(path, dumpTree(root) + "\n"); }

}  // namespace runner
