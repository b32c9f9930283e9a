#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/NineSlice.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/LayoutParser.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

constexpr std::string_view kNestedType = "nested";
constexpr std::string_view kNodeType = "node";

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Node* makeNode(const LayoutNodeDesc&) { return Node::create(); }

Node* makeSprite(const LayoutNodeDesc& desc) {
    // A frame name or a file: the frame cache falls back to the file of that name.
    Sprite* sprite = nullptr;
    if (std::optional<CapInsets> insets = desc.insets("capInsets")) {
        NineSliceSprite* sliced = NineSliceSprite::create();
        if (sliced) {
            sliced->setCapInsets(*insets);
            if (!desc.image.empty()) sliced->setSpriteFrame(desc.image);
        }
        sprite = sliced;
    } else {
        sprite = desc.image.empty() ? Sprite::create() : Sprite::createWithSpriteFrameName(desc.image);
    }
    if (!sprite) return nullptr;
    sprite->setFlippedX(desc.boolean("flipX"));
    sprite->setFlippedY(desc.boolean("flipY"));
    if (desc.string("blend") == "additive") sprite->setBlendMode(BlendMode::Additive);
    return sprite;
}

struct Registry {
    // Shared so that a build holds on to the factory it runs while that factory registers
    // types itself (even its own), without copying the function for every node.
    std::unordered_map<std::string, std::shared_ptr<const LayoutReader::Factory>> factories;
    std::map<std::string, std::shared_ptr<const LayoutFile>> files;  // by full path
    // By the name callers ask for, null for a name no file answers: bubbles made by the
    // hundred ask for the same few layouts, and a found name needs no path search again.
    // Valid while FileUtils' lookups are (byNameGeneration) and the prefixes stay.
    std::unordered_map<std::string, std::shared_ptr<const LayoutFile>> byName;
    uint64_t byNameGeneration = 0;
    // Counts the times remembered answers were dropped for a reason that can change them, so
    // that answers kept outside (FileSlot) know when to ask again.
    uint64_t lookupEpoch = 1;
    std::vector<std::string> prefixes{""};
    // While "node" keeps its built-in factory, plain nodes (most of every bubble's look) are
    // made without the lookup and the call through the registry.
    bool builtinNode = true;

    Registry() {
        factories["node"] = std::make_shared<const LayoutReader::Factory>(makeNode);
        factories["sprite"] = std::make_shared<const LayoutReader::Factory>(makeSprite);
    }

    // Drops the remembered answers once FileUtils' lookups have changed.
    void followFiles() {
        const uint64_t generation = FileUtils::instance().cacheGeneration();
        if (generation != byNameGeneration) {
            forgetNames();
            byNameGeneration = generation;
        }
    }
    void forgetNames() {
        byName.clear();
        ++lookupEpoch;
    }
    // The remembered answer for `name`, or null when there is none yet.
    const std::shared_ptr<const LayoutFile>* remembered(const std::string& name) {
        followFiles();
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : &it->second;
    }
    void remember(const std::string& name, std::shared_ptr<const LayoutFile> file) {
        if (byName.size() >= FileUtils::kMaxCachedPaths) byName.clear();
        byName[name] = std::move(file);
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

// One tree being built: the files on the way down, to stop a layout that includes itself.
// Bubbles build one per look, so it holds no copies and allocates nothing.
struct Build {
    const std::string& source;
    std::array<const LayoutFile*, LayoutReader::kMaxNesting + 1> files{};
    size_t depth = 0;

    bool isOnTheWay(const LayoutFile* file) const {
        return std::find(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(depth), file) !=
               files.begin() + static_cast<std::ptrdiff_t>(depth);
    }
};

void applyCommon(Node* node, const LayoutNodeDesc& d) {
    if (!d.name.empty()) node->setName(d.name);
    if (d.tag) node->setTag(*d.tag);
    if (d.anchor) node->setAnchorPoint(*d.anchor);
    if (d.size) node->setContentSize(*d.size);
    if (d.position) node->setPosition(*d.position);
    if (d.scale) {
        node->setScaleX(d.scale->x);
        node->setScaleY(d.scale->y);
    }
    if (d.rotation) node->setRotation(*d.rotation);
    if (d.visible) node->setVisible(*d.visible);
    if (d.opacity) node->setOpacity(*d.opacity);
    if (d.color) node->setColor(*d.color);
    if (d.globalZ) node->setGlobalZOrder(*d.globalZ);
}

// A new info of these fields, held by the caller alone (not through the pool).
RefPtr<LayoutNodeInfo> makeInfo(const std::string& custom, const std::string& layoutFile) {
    auto* info = new (std::nothrow) LayoutNodeInfo();
    if (!info) return {};
    if (!custom.empty()) info->setCustomProperty(custom);
    if (!layoutFile.empty()) info->setLayoutFile(layoutFile);
    RefPtr<LayoutNodeInfo> held(info);
    info->release();
    return held;
}

void attachInfo(Node* node, const std::string& custom, const std::string& layoutFile) {
    if (custom.empty() && layoutFile.empty()) return;
    if (LayoutNodeInfo* info = getLayoutNodeInfo(node)) {
        // A nested layout's root already carries its own file; the outer description adds to it.
        // An info shared by the roots of one look is never written: this node gets its own.
        if (info->getReferenceCount() > 1) {
            RefPtr<LayoutNodeInfo> own = makeInfo(info->customProperty(), info->layoutFile());
            node->setUserObject(own.get());
            info = own.get();
        }
        if (!info) return;
        if (!custom.empty()) info->setCustomProperty(custom);
        if (!layoutFile.empty()) info->setLayoutFile(layoutFile);
        return;
    }
    node->setUserObject(makeInfo(custom, layoutFile).get());
}

Node* buildTree(const LayoutNodeDesc& desc, Build& build);

// A description the build turns into a plain node and nothing else: the built-in node type,
// none of the fields applyCommon or attachInfo write, no children. (A root's own z is never
// read; a node's image, text and extra fields are read only by other types' factories.)
bool isBareNode(const LayoutNodeDesc& d) {
    return d.type == kNodeType && d.name.empty() && !d.tag && !d.anchor && !d.size && !d.position && !d.scale &&
           !d.rotation && !d.visible && !d.opacity && !d.color && !d.globalZ && d.custom.empty() &&
           d.children.empty();
}

Node* buildNested(const LayoutNodeDesc& desc, Build& build) {
    if (desc.file.empty()) {
        LayoutDiagnostics::instance().recordUnknownType(build.source, "nested (no file)");
        return nullptr;
    }
    std::shared_ptr<const LayoutFile> file = LayoutReader::loadFile(desc.file);
    if (!file) return nullptr;
    if (!file->root) {
        LayoutDiagnostics::instance().recordMalformedFile(desc.file, "no root node");
        return nullptr;
    }
    bool cycle = build.isOnTheWay(file.get());
    if (cycle || static_cast<int>(build.depth) >= LayoutReader::kMaxNesting) {
        LayoutDiagnostics::instance().recordMalformedFile(desc.file, cycle ? "includes itself" : "nested too deeply");
        return nullptr;
    }
    build.files[build.depth++] = file.get();
    Node* node = buildTree(*file->root, build);
    --build.depth;
    if (node) attachInfo(node, "", desc.file);
    return node;
}

Node* buildTree(const LayoutNodeDesc& desc, Build& build) {
    Node* node = nullptr;
    Registry& r = registry();
    if (desc.type == kNestedType) {
        node = buildNested(desc, build);
    } else if (r.builtinNode && desc.type == kNodeType) {
        node = makeNode(desc);
    } else {
        auto it = r.factories.find(desc.type);
        if (it != r.factories.end()) {
            const std::shared_ptr<const LayoutReader::Factory> factory = it->second;
            node = (*factory)(desc);
            if (!node) LayoutDiagnostics::instance().recordUnknownType(build.source, desc.type + " (failed to build)");
        } else {
            LayoutDiagnostics::instance().recordUnknownType(build.source, desc.type);
        }
    }
    // Whatever went wrong, a node of the same name keeps the tree's shape for lookups.
    if (!node) node = Node::create();
    if (!node) return nullptr;
    applyCommon(node, desc);
    attachInfo(node, desc.custom, "");
    if (!desc.children.empty()) node->reserveChildren(node->getChildrenCount() + desc.children.size());
    for (const LayoutNodeDesc& childDesc : desc.children) {
        if (Node* child = buildTree(childDesc, build)) node->addChild(child, childDesc.z);
    }
    return node;
}

}  // namespace

void LayoutReader::registerType(const std::string& type, Factory factory) {
    if (type.empty() || type == kNestedType || !factory) return;
    if (type == kNodeType) registry().builtinNode = false;
    registry().factories[type] = std::make_shared<const Factory>(std::move(factory));
}

void LayoutReader::unregisterType(const std::string& type) {
    if (type == kNodeType) registry().builtinNode = false;
    registry().factories.erase(type);
}

bool LayoutReader::isTypeRegistered(const std::string& type) {
    return type == "nested" || registry().factories.count(type) != 0;
}

std::string LayoutReader::fileNameFor(const std::string& name) {
    if (name.empty()) return "";
    if (endsWith(name, kEditorExtension)) return name.substr(0, name.size() - 4) + kFileExtension;
    if (endsWith(name, ".json")) return name;
    return name + kFileExtension;
}

std::shared_ptr<const LayoutFile> LayoutReader::loadFile(const std::string& name) {
    LayoutDiagnostics& diagnostics = LayoutDiagnostics::instance();
    Registry& r = registry();
    if (const std::shared_ptr<const LayoutFile>* known = r.remembered(name)) {
        if (!*known) diagnostics.recordMissingFile(name);
        return *known;
    }
    std::string mapped = fileNameFor(name);
    std::string full;
    FileUtils& files = FileUtils::instance();
    if (!mapped.empty()) {
        for (const std::string& prefix : r.prefixes) {
            full = files.fullPathForFilename(prefix + mapped);
            if (!full.empty()) break;
        }
    }
    if (full.empty()) {
        r.remember(name, nullptr);
        diagnostics.recordMissingFile(name);
        return nullptr;
    }
    auto& cache = r.files;
    auto it = cache.find(full);
    if (it != cache.end()) {
        r.remember(name, it->second);
        return it->second;
    }
    std::string bytes = files.getDataFromFile(full);
    if (bytes.size() > kMaxFileBytes) {
        diagnostics.recordMalformedFile(name, "too large");
        return nullptr;
    }
    auto file = std::make_shared<LayoutFile>();
    std::string error;
    if (!parseLayout(bytes, *file, error)) {
        diagnostics.recordMalformedFile(name, error);
        return nullptr;
    }
    cache[full] = file;
    r.remember(name, file);
    return file;
}

namespace {

// `slot`, when given, lends every root that has no info of its own the one info of its name:
// the same fields a fresh one would have, without a new object per bubble look.
Node* buildFile(const std::string& name, const std::shared_ptr<const LayoutFile>& file,
                LayoutReader::FileSlot* slot = nullptr) {
    if (!file) return nullptr;
    if (!file->root) {
        LayoutDiagnostics::instance().recordMalformedFile(name, "no root node");
        return nullptr;
    }
    Build build{name};
    build.files[build.depth++] = file.get();
    Node* root = buildTree(*file->root, build);
    if (!root) return nullptr;
    if (slot && !name.empty() && !getLayoutNodeInfo(root)) {
        if (!slot->rootInfo) slot->rootInfo = makeInfo("", name).get();
        root->setUserObject(slot->rootInfo.get());
    } else {
        attachInfo(root, "", name);
    }
    return root;
}

}  // namespace

Node* LayoutReader::createNode(const std::string& name) { return buildFile(name, loadFile(name)); }

Node* LayoutReader::createNode(const std::string& name, FileSlot& slot) {
    Registry& r = registry();
    r.followFiles();
    if (slot.epoch == r.lookupEpoch) {
        if (!slot.file) LayoutDiagnostics::instance().recordMissingFile(name);
        // The empty cell's look, made for every free cell, is such a root: what buildFile
        // would make of it, without the walk.
        if (slot.bareRoot && r.builtinNode && !name.empty() && slot.rootInfo) {
            Node* root = Node::create();
            if (root) root->setUserObject(slot.rootInfo.get());
            return root;
        }
        return buildFile(name, slot.file, &slot);
    }
    std::shared_ptr<const LayoutFile> file = loadFile(name);
    // Only an answer the reader remembers is kept: a damaged file is read and reported anew.
    if (r.byName.count(name) != 0) {
        slot.file = file;
        slot.epoch = r.lookupEpoch;
        slot.bareRoot = file && file->root && isBareNode(*file->root);
    }
    return buildFile(name, file, &slot);
}

Node* LayoutReader::createNodeFromData(const std::string& bytes, const std::string& sourceName) {
    LayoutFile file;
    std::string error;
    if (bytes.size() > kMaxFileBytes || !parseLayout(bytes, file, error)) {
        LayoutDiagnostics::instance().recordMalformedFile(sourceName, error.empty() ? "too large" : error);
        return nullptr;
    }
    if (!file.root) {
        LayoutDiagnostics::instance().recordMalformedFile(sourceName, "no root node");
        return nullptr;
    }
    Build build{sourceName};
    Node* root = buildTree(*file.root, build);
    if (root) attachInfo(root, "", sourceName);
    return root;
}

void LayoutReader::purgeCache() {
    registry().files.clear();
    registry().forgetNames();
}

void LayoutReader::addSearchPrefix(const std::string& prefix) {
    std::string p = prefix;
    if (p.empty()) return;
    if (p.back() != '/') p += '/';
    auto& prefixes = registry().prefixes;
    if (std::find(prefixes.begin(), prefixes.end(), p) != prefixes.end()) return;
    prefixes.push_back(p);
    // A name missing so far may be found under the new prefix.
    registry().forgetNames();
}

void LayoutReader::clearSearchPrefixes() {
    registry().prefixes = {""};
    registry().forgetNames();
}

}  // namespace engine
