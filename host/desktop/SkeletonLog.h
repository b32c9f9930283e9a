#pragma once
// The skeleton requests of a run (engine/skeleton/SkeletonRequests), one a line, in first-asked
// order, tab separated:
//   described|missing  file|animation|skin  <skeleton file>  <name, - for a file>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonRequests.h"

namespace runner {

std::string formatSkeletonLog(const std::vector<engine::SkeletonRequests::Asked>& asked);
bool writeSkeletonLog(const std::vector<engine::SkeletonRequests::Asked>& asked, const std::string& path);

}  // namespace runner
