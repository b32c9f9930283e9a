/*
 * Shared helpers for features: a screen flag, sound playback, flight geometry, row layout and
 * random draws. The tall-screen flag is the one piece of state held here; it lives in memory and
 * reads false until setTallScreen runs. The sound switch is read from the stored values on each
 * request, so a change applies to the next effect. The two curve functions differ only in the turn
 * they hand to sideControlPoint, and drawDistinctRandoms relies on isNotInList to reject repeats.
 */
#include "game/base/CommonHelpers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

bool g_tallScreen = false;

// The degree conversions the flight curves were tuned with.
constexpr float kRadiansToDegrees = 360.0f / 6.283185f;
constexpr float kDegreesToRadians = 2.0f * 3.1415925f / 360.0f;

engine::Vec2 sideControlPoint(const engine::Vec2& from, const engine::Vec2& to, float side, float along,
                              float turnDegrees) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The turn is added in degrees and the sum is not wrapped, which sine and cosine accept. From
    // (0,0) to (100,0) with side 0.5, along 0.5 and a turn of -90, the point is about (50,-50).
    // When both ends coincide, length is 0 and the result is `from`.
    const float angle = std::atan2(dy, dx) * kRadiansToDegrees + turnDegrees;
    const float radians = angle * kDegreesToRadians;
    return {from.x + along * dx + side * length * std::cos(radians),
            from.y + along * dy + side * length * std::sin(radians)};
}

}  // namespace

bool isTallScreen() { return g_tallScreen; }

void setTallScreen(int value) { g_tallScreen = value != 0; }

bool isSoundOn() { return getStoredInt(kSoundOffKey, 0) == 0; }

int playSoundEffect(const char* name, bool loop) {
    if (!name || !isSoundOn()) return -1;
    return engine::AudioEngine::instance().play(std::string("take/") + name + ".ogg", loop, 1.0f);
}

engine::Vec2 curveControlPoint(const engine::Vec2& from, const engine::Vec2& to, float side, float along) {
    return sideControlPoint(from, to, side, along, -90.0f);
}

engine::Vec2 curveControlPointLeft(const engine::Vec2& from, const engine::Vec2& to, float side, float along) {
    return sideControlPoint(from, to, side, along, 90.0f);
}

engine::Vec2 centeredRowPosition(const engine::Vec2& center, int index, int count, int spacing) {
    const int64_t w = spacing;
    int64_t offset = 0;
    switch (count) {
    case 1:
        offset = 0;
        break;
    case 2:
        // Halving first keeps the pair symmetric: spacing 5 gives -2 and 2, where the general
        // formula gives -2 and 3.
        offset = index == 0 ? -(w / 2) : w / 2;
        break;
    case 3:
        offset = index == 0 ? -w : (index == 1 ? 0 : w);
        break;
    default:
        // Four items 100 apart land at -150, -50, 50 and 150.
        offset = w + w * index - w / 2 - (w * count) / 2;
        break;
    }
    return {center.x + static_cast<float>(offset), center.y};
}

int drawDistinctRandoms(int* out, int count, int modulo) {
    if (!out || count < 1) return 0;
    const engine::TimeOfDay t = engine::Clock::instance().timeOfDay();
    std::srand(static_cast<unsigned>(t.microseconds / 1000 + t.seconds * 1000));

    // rand() % m takes |m| - 1 non-zero values; asking for more would never end.
    int drawable = count;
    if (modulo != 0) {
        // Widened first because the absolute value of the lowest int does not fit an int. Modulo
        // 10 leaves 9 values, modulo 1 none.
        const int64_t distinct = std::llabs(static_cast<int64_t>(modulo)) - 1;
        if (distinct < drawable) drawable = static_cast<int>(distinct);
    }
    int last = 0;
    for (int i = 0; i < drawable; ++i) {
        for (;;) {
            last = std::rand();
            const int value = modulo == 0 ? last : last % modulo;
            // Only the first i entries are compared, as the rest of `out` is not yet written.
            if (value != 0 && isNotInList(value, out, i)) {
                out[i] = value;
                break;
            }
        }
    }
    for (int i = drawable; i < count; ++i) out[i] = 0;
    return last;
}

int isNotInList(int value, const int* values, int count) {
    if (!values) return 1;
    for (int i = 0; i < count; ++i) {
        if (values[i] == value) return 0;
    }
    return 1;
}

bool showVillaFirst() { return false; }

bool adsAllowed() { return LevelDataStore::currentLevel() > 9; }

}  // namespace game
