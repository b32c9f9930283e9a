#pragma once
// The effect instruments: each turns a recipe into a finished mono signal at `rate`, shaped to
// start and end at silence (a looping recipe instead repeats seamlessly) and normalised.
#include "tools/sound/Dsp.h"
#include "tools/sound/Recipes.h"

namespace sound {

inline constexpr int kEffectRate = 22050;
inline constexpr float kEffectPeak = 0.8f;

// The raw sound of one recipe, before the finishing steps.
Signal renderInstrument(const Recipe& r, int rate);
// renderInstrument, then looped or faded at the ends, then normalised to the recipe's gain.
Signal renderEffect(const Recipe& r, int rate = kEffectRate);

}  // namespace sound
