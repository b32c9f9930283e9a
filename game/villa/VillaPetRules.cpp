#include "game/villa/VillaPetRules.h"

#include <algorithm>
#include <cmath>

#include "engine/services/SettingsStore.h"
#include "game/base/StoredValues.h"

namespace game::villapet {

namespace {

constexpr Bounds kRoomBounds{-50, 1550, 30, 1610};
constexpr Bounds kWideRoomBounds{-450, 1950, 30, 1610};

int clampRoom(int room) { return std::clamp(room, 0, kRoomCount - 1); }

int truncated(float value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

Bounds petBounds(int room) { return clampRoom(room) == kWideRoom ? kWideRoomBounds : kRoomBounds; }

engine::Vec2 clampToRoom(int room, const engine::Vec2& position) {
    const Bounds b = petBounds(room);
    return {std::clamp(position.x, b.minX, b.maxX), std::clamp(position.y, b.minY, b.maxY)};
}

bool hitsPet(const engine::Vec2& petWorld, const engine::Vec2& location) {
    const engine::Rect box(petWorld.x - kHitOffsetX, petWorld.y - kHitOffsetY, kHitWidth, kHitHeight);
    return box.containsPoint(location);
}

std::string positionKeyX(int room) { return "villa_game_cat_pos_x_" + std::to_string(room); }
std::string positionKeyY(int room) { return "villa_game_cat_pos_y_" + std::to_string(room); }

// x alone cannot tell: a pet let go between x -2 and 0 is stored at -1. y never is, as it
// stays at 30 or above, so a spot counts as stored when either coordinate is.
bool hasStoredPosition(int room) {
    return getStoredInt(positionKeyX(room), kUnsetPosition) != kUnsetPosition ||
           getStoredInt(positionKeyY(room), kUnsetPosition) != kUnsetPosition;
}

// A damaged stored coordinate still puts the pet where a finger can reach it.
engine::Vec2 storedPosition(int room, const engine::Vec2& fallback) {
    if (!hasStoredPosition(room)) return fallback;
    const int x = getStoredInt(positionKeyX(room), kUnsetPosition);
    const int y = getStoredInt(positionKeyY(room), kUnsetPosition);
    return clampToRoom(room, {static_cast<float>(x), static_cast<float>(y)});
}

void storePosition(int room, const engine::Vec2& position) {
    engine::SettingsStore::Batch batch;
    setStoredInt(positionKeyX(room), truncated(position.x));
    setStoredInt(positionKeyY(room), truncated(position.y));
}

int speechLine(int draw) { return ((draw % kSpeechLineCount) + kSpeechLineCount) % kSpeechLineCount; }

int speechRow(int line) { return kFirstSpeechRow + speechLine(line); }

bool speechTakesTwoLines(int line) {
    switch (line) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 12:
        case 14:
        case 15:
        case 17:
        case 18:
        case 20: return true;
        default: return false;
    }
}

}  // namespace game::villapet
