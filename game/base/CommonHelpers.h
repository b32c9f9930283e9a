#pragma once
// Small rules every feature shares: the tall-screen flag, sound effects, curve control points
// for flights, row layout, distinct random draws and a few switches.
#include "engine/core/Math.h"

namespace game {

// Panels move their layout root up by this much on tall screens (the coin store by twice it).
inline constexpr float kTallScreenShift = 80.0f;

bool isTallScreen();
// Tall for any non-zero host value (a missing host method answers -1; see GameApplication).
void setTallScreen(int value);

// Sound effects are on while the stored int "asound" is 0.
inline constexpr const char* kSoundOffKey = "asound";
bool isSoundOn();
// Plays "take/<name>.ogg" at volume 1 when sound is on and returns its audio id; -1 and no
// sound when sound is off (or no name is given).
int playSoundEffect(const char* name, bool loop = false);

// Control points for curved flights from `from` to `to`: from + along * d plus side * |d| along
// d turned by -90 degrees (right-hand side; the left-hand form turns by +90 degrees).
engine::Vec2 curveControlPoint(const engine::Vec2& from, const engine::Vec2& to, float side, float along);
engine::Vec2 curveControlPointLeft(const engine::Vec2& from, const engine::Vec2& to, float side, float along);

// Item `index` of a row of `count` items centred on `center`, `spacing` apart; y unchanged.
engine::Vec2 centeredRowPosition(const engine::Vec2& center, int index, int count, int spacing);

// Reseeds the C generator from the time of day (milliseconds), then fills out[0..count-1]
// with distinct non-zero values of rand() % modulo (rand() itself for modulo 0); returns the
// last raw draw. Asking for more values than there are non-zero residues (count >= modulo,
// for modulo > 0) would never end: then only modulo - 1 values are drawn and the rest of
// `out` is set to 0. Null `out` or count < 1 draws nothing and returns 0.
int drawDistinctRandoms(int* out, int count, int modulo);

// 1 when `value` is not among values[0..count-1], else 0.
int isNotInList(int value, const int* values, int count);

// Compiled-in switch of the villa's availability rule: off.
bool showVillaFirst();
// Advertisements (and the level-start host message) only from level 10 on.
bool adsAllowed();

}  // namespace game
