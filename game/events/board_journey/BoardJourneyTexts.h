#pragma once
// The journey's own texts: rows of its feature table.
#include <string>

#include "game/base/FeatureStrings.h"

namespace game::journey {

inline constexpr const char* kTexts = "expensive_asia_journey.csv";

inline std::string text(int row) { return FeatureStrings::localizedText(kTexts, row); }

}  // namespace game::journey
