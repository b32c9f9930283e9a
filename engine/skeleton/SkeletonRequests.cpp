/*
 * Keeps a process-wide record of the skeleton files, animations and skins asked for, in the order
 * first asked, and whether each was described. The public functions share one list through note().
 */
#include "engine/skeleton/SkeletonRequests.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<SkeletonRequests::Asked>& asked() {
    static std::vector<SkeletonRequests::Asked> list;
    return list;
}

void note(SkeletonRequests::Kind kind, const std::string& file, const std::string& name, bool described) {
    std::vector<SkeletonRequests::Asked>& list = asked();
    // `described` is not compared, so the first answer for a kind, file and name stands until
    // clear().
    const bool known = std::any_of(list.begin(), list.end(), [&](const SkeletonRequests::Asked& a) {
        return a.kind == kind && a.file == file && a.name == name;
    });
    if (!known) list.push_back({kind, file, name, described});
}

}  // namespace

void SkeletonRequests::noteFile(const std::string& file, bool described) { note(Kind::File, file, "", described); }

void SkeletonRequests::noteAnimation(const std::string& file, const std::string& name, bool described) {
    note(Kind::Animation, file, name, described);
}

void SkeletonRequests::noteSkin(const std::string& file, const std::string& name, bool described) {
    // An empty name selects the default skin, so it is not recorded.
    if (!name.empty()) note(Kind::Skin, file, name, described);
}

const std::vector<SkeletonRequests::Asked>& SkeletonRequests::all() { return asked(); }

void SkeletonRequests::clear() { asked().clear(); }

}  // namespace engine
