#pragma once
// The villa pet's rules, apart from its nodes: where in a room the pet may stand, which touches
// grab it, where it is kept between visits, and which line it says for a random draw.
#include <string>

#include "engine/core/Math.h"

namespace game::villapet {

inline constexpr int kRoomCount = 5;
// The wide room, whose content reaches further left and right.
inline constexpr int kWideRoom = 1;

// The box a touch must land in to grab the pet, from its position less the offset.
inline constexpr float kHitOffsetX = 65, kHitOffsetY = 100;
inline constexpr float kHitWidth = 130, kHitHeight = 200;

struct Bounds {
    float minX, maxX, minY, maxY;
};
// The drag limits of a room's content; a room outside 0..4 counts as the nearest room.
Bounds petBounds(int room);
// `position` moved onto the nearest point inside the room's limits.
engine::Vec2 clampToRoom(int room, const engine::Vec2& position);
// Whether a touch at `location` (world) grabs a pet standing at `petWorld`.
bool hitsPet(const engine::Vec2& petWorld, const engine::Vec2& location);

// Stored pet position per room (content coordinates, whole numbers, -1 when never stored).
inline constexpr int kUnsetPosition = -1;
std::string positionKeyX(int room);
std::string positionKeyY(int room);
bool hasStoredPosition(int room);
// The stored spot, inside the room's limits; `fallback` when never stored.
engine::Vec2 storedPosition(int room, const engine::Vec2& fallback);
// Both coordinates, truncated toward zero, in one store batch.
void storePosition(int room, const engine::Vec2& position);

// The pet's lines: main-table rows from the first on.
inline constexpr int kFirstSpeechRow = 213;
inline constexpr int kSpeechLineCount = 22;
// The line index for a random draw (any int, negative ones too).
int speechLine(int draw);
int speechRow(int line);
// Longer lines, set in two lines inside the bubble.
bool speechTakesTwoLines(int line);

}  // namespace game::villapet
