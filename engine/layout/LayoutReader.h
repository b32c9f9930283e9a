#pragma once
// Builds node trees from layout files (docs/layout-format.md).
//
// Names: a literal path in the UI editor's form "zoo/univ_wood.csb" reads our file
// "zoo/univ_wood.layout.json"; a name ending in ".json" is read as it is; any other name (a
// layout-name entry such as "ui_shell_quit") reads "<name>.layout.json". Files are found
// through FileUtils, under each search prefix in turn ("" first).
//
// Every call builds new nodes; parsed files are cached read-only, so a layout loaded twice
// gives two independent trees. The cache is asked by the requested name first, so a layout
// made for every bubble is neither searched for nor parsed again; a missing name is
// remembered as missing until FileUtils' lookups change (FileUtils::cacheGeneration), the
// prefixes change or purgeCache(). A missing or unreadable file gives null and is recorded in
// LayoutDiagnostics each time it is asked for; nothing here throws or crashes on bad bytes.
//
// Node types are made by factories registered by type name. "node" and "sprite" are built
// in and "nested" (a child that stands for another layout file) is handled here; widgets,
// particles and skeletons register theirs from their own folders. A type nobody registered
// becomes a plain node with the same name and geometry, and is recorded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutDesc.h"

namespace engine {

class Node;

class LayoutReader {
public:
    // Makes the node for one description (autoreleased), or null on failure. The reader then
    // applies the common fields (name, tag, geometry, look) and adds the children.
    using Factory = std::function<Node*(const LayoutNodeDesc&)>;

    static constexpr const char* kFileExtension = ".layout.json";
    static constexpr const char* kEditorExtension = ".csb";
    // Beyond this a file is taken as damaged rather than parsed.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    // Nested layouts deeper than this are cut off (and recorded) rather than followed.
    static constexpr int kMaxNesting = 16;

    // Registers or replaces the factory of `type`.
    static void registerType(const std::string& type, Factory factory);
    static void unregisterType(const std::string& type);
    static bool isTypeRegistered(const std::string& type);

    // The root of a new tree built from the named layout, or null.
    static Node* createNode(const std::string& name);
    // What a caller that asks for one name again and again (the look of every bubble of a
    // kind) keeps of the answer: while lookups stay as they are, the name is not looked up.
    struct FileSlot {
        std::shared_ptr<const LayoutFile> file;
        uint64_t epoch = 0;  // of the lookups the answer came from; 0 for none yet
        // The info of a root built for this name that carries nothing but the name, shared by
        // all such roots; the reader gives a node its own before writing to it.
        RefPtr<Ref> rootInfo;
        // Whether the file's root is a bare node (no fields, no children): its tree is then one
        // new node with rootInfo, made without walking the description.
        bool bareRoot = false;
    };
    // The same as createNode(name), `slot` kept for `name` alone.
    static Node* createNode(const std::string& name, FileSlot& slot);
    // The same from bytes in memory; `sourceName` names the layout in diagnostics.
    static Node* createNodeFromData(const std::string& bytes, const std::string& sourceName = "<memory>");

    // The file name a layout name maps to ("" for an empty name).
    static std::string fileNameFor(const std::string& name);
    // The parsed file (shared, read-only), or null, recording a missing or unreadable file.
    static std::shared_ptr<const LayoutFile> loadFile(const std::string& name);
    // Forgets parsed files and remembered names (tests that rewrite a file under the same path).
    static void purgeCache();

    // Folders (relative to the resource root or search paths) tried after "" when looking for
    // a layout file, e.g. "layouts/".
    static void addSearchPrefix(const std::string& prefix);
    static void clearSearchPrefixes();
};

}  // namespace engine
