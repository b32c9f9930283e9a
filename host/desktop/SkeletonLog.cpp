/*
 * Turns the recorded skeleton requests into tab-separated text, one line per entry in the given
 * order, and hands that text to the shared output writer, whose result is returned.
 */
#include "host/desktop/SkeletonLog.h"

#include "host/desktop/OutputFile.h"

namespace runner {

std::string formatSkeletonLog(const std::vector<engine::SkeletonRequests::Asked>& asked) {
    using Kind = engine::SkeletonRequests::Kind;
    std::string out;
    for (const engine::SkeletonRequests::Asked& a : asked) {
        const char* kind = a.kind == Kind::File ? "file" : a.kind == Kind::Animation ? "animation" : "skin";
        // The dash keeps four columns for a file request: "missing", "file", the path, "-".
        out += std::string(a.described ? "described" : "missing") + "\t" + kind + "\t" + a.file + "\t" +
               (a.kind == Kind::File ? "-" : a.name) + "\n";
    }
    return out;
}

bool writeSkeletonLog(const std::vector<engine::SkeletonRequests::Asked>& asked, const std::string& path) {
    return writeOutputFile(path, formatSkeletonLog(asked));
}

}  // namespace runner
