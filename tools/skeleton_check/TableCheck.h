#pragma once
// The two halves of the skeleton name check: what a source names must be on a line of the
// request table that lists the source, and what a line asks must be in the description the
// runtime tree holds.
#include <string>
#include <vector>

#include "tools/skeleton_check/CodeNames.h"
#include "tools/skeleton_check/RequestTable.h"

namespace skelcheck {

// One message per skeleton, animation or skin `source` names that no line listing the source
// has.
std::vector<std::string> unlistedNames(const std::string& source, const NamedInSource& named,
                                       const std::vector<Request>& requests);

// One message per thing the line asks that the description <runtimeDir>/<file> lacks: the
// file, a parse, art (slots with attachments; without, the labelled box is drawn), an
// animation, a skin, or an attachment's picture in the runtime tree.
std::vector<std::string> missingFromDescription(const Request& request, const std::string& runtimeDir);

}  // namespace skelcheck
