/*
 * Compares names in two directions. unlistedNames takes what a source names and looks for table
 * lines that list both that source and the name; missingFromDescription takes one table line and
 * looks in the JSON description and the runtime tree for what it asks. Both return messages, and
 * an empty result means nothing was missing.
 */
#include "tools/skeleton_check/TableCheck.h"

#include <cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace skelcheck {

namespace {

bool has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The source and the name have to match on the same request: a line with the right name but other
// sources does not count. `match` decides what equality means for the kind of name being checked.
template <typename Match>
void checkNames(const std::set<std::string>& names, const char* kind, const std::string& source,
                const std::vector<Request>& requests, Match match, std::vector<std::string>& out) {
    for (const std::string& name : names) {
        const bool listed = std::any_of(requests.begin(), requests.end(), [&](const Request& r) {
            return listsSource(r, source) && match(r, name);
        });
        if (!listed) out.push_back(source + " names " + kind + " \"" + name + "\": no line of the table lists it for this source");
    }
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives null when the key is absent or its value is not a string. The text belongs to the parsed
// tree and lives as long as that does.
const char* textOf(const cJSON* object, const char* key) {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(v) ? v->valuestring : nullptr;
}

}  // namespace

std::vector<std::string> unlistedNames(const std::string& source, const NamedInSource& named,
                                       const std::vector<Request>& requests) {
    std::vector<std::string> out;
    checkNames(named.skeletons, "skeleton", source, requests,
               [](const Request& r, const std::string& n) { return r.file == n; }, out);
    // A tail is the end of a path, matched from a slash: "hero.skel" fits "ui/hero.skel" but
    // neither "ui/superhero.skel" nor a bare "hero.skel". The size test comes first because it
    // keeps the start position from wrapping below zero.
    checkNames(named.tails, "skeleton", source, requests,
               [](const Request& r, const std::string& n) {
                   return r.file.size() > n.size() && r.file.compare(r.file.size() - n.size() - 1, n.size() + 1, "/" + n) == 0;
               },
               out);
    checkNames(named.animations, "animation", source, requests,
               [](const Request& r, const std::string& n) { return has(r.animations, n); }, out);
    checkNames(named.skins, "skin", source, requests, [](const Request& r, const std::string& n) { return has(r.skins, n); },
               out);
    return out;
}

std::vector<std::string> missingFromDescription(const Request& request, const std::string& runtimeDir) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(runtimeDir) / request.file;
    const std::string& file = request.file;
    if (!fs::is_regular_file(path)) return {file + ": no description in the runtime tree"};
    // The tree is freed on whichever return is taken. The cJSON pointers below point into it, so
    // messages and name sets copy the text they need.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(readAll(path).c_str()), cJSON_Delete);
    if (!cJSON_IsObject(root.get())) return {file + ": the description does not parse"};

    std::vector<std::string> out;
    const cJSON* slots = cJSON_GetObjectItemCaseSensitive(root.get(), "slots");
    const cJSON* skins = cJSON_GetObjectItemCaseSensitive(root.get(), "skins");
    std::set<std::string> skinNames;
    int attachments = 0;
    // Skins are an object keyed by name, then by slot, then by attachment, so the names come from
    // the keys; animations further down are entries with a "name" field.
    if (cJSON_IsObject(skins)) {
        const cJSON* skin = nullptr;
        cJSON_ArrayForEach(skin, skins) {
            skinNames.insert(skin->string);
            const cJSON* slot = nullptr;
            cJSON_ArrayForEach(slot, skin) {
                const cJSON* attachment = nullptr;
                cJSON_ArrayForEach(attachment, slot) {
                    // Counted before the image is looked at, so an attachment with a lost picture
                    // gets its own message and does not also trigger the one about missing art.
                    ++attachments;
                    const char* image = textOf(attachment, "image");
                    const std::string where = file + ": attachment " + skin->string + "/" + slot->string + "/" +
                                              (attachment->string ? attachment->string : "?");
                    if (!image) out.push_back(where + " has no image");
                    else if (!fs::is_regular_file(fs::path(runtimeDir) / image))
                        out.push_back(where + ": picture " + image + " is not in the runtime tree");
                }
            }
        }
    }
    if (!cJSON_IsArray(slots) || cJSON_GetArraySize(slots) == 0 || attachments == 0)
        out.push_back(file + ": no slots with attachments (it would draw the labelled box)");

    std::set<std::string> animationNames;
    const cJSON* animation = nullptr;
    // The loop runs zero times when "animations" is absent, which leaves the set empty and reports
    // each animation the request asks for.
    cJSON_ArrayForEach(animation, cJSON_GetObjectItemCaseSensitive(root.get(), "animations")) {
        if (const char* name = textOf(animation, "name")) animationNames.insert(name);
    }
    for (const std::string& a : request.animations)
        if (!animationNames.count(a)) out.push_back(file + ": no animation \"" + a + "\"");
    for (const std::string& s : request.skins)
        if (!skinNames.count(s)) out.push_back(file + ": no skin \"" + s + "\"");
    return out;
}

}  // namespace skelcheck
