#pragma once
// Layout JSON to its description (see docs/layout-format.md). Never throws and never trusts
// the bytes: bad syntax, a top level that is not an object, nothing to build, or nesting deeper
// than kMaxLayoutDepth fail; a field of the wrong kind or out of range is ignored and the
// default stays.
#include <string>

#include "engine/layout/LayoutDesc.h"

namespace engine {

constexpr int kMaxLayoutDepth = 64;
// Keyframes and ranges beyond this are dropped (the longest motion we use is about 1450).
constexpr int kMaxTimelineFrame = 1000000;

// Fills `out` and returns true, or returns false with a short reason in `error`.
bool parseLayout(const std::string& bytes, LayoutFile& out, std::string& error);

}  // namespace engine
