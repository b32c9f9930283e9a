/*
 * Turns a card-game level into a LevelRecord: small helpers read one JSON value each and fall back
 * when it is absent or of the wrong type, readCard builds one card from them, and parse fills the
 * level's lists and then its cards. The \"desk\" array is checked before the record is touched.
 * Lists are appended to, so a record that already holds data would keep it.
 */
#include "game/level/CardLevelReader.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace game {

namespace {

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// A null or non-object parent gives null, so lookups can be chained without checks between them.
// cJSON_GetObjectItem ignores the case of the key.
const cJSON* item(const cJSON* object, const char* key) {
    return cJSON_IsObject(object) ? cJSON_GetObjectItem(object, key) : nullptr;
}

int intOr(const cJSON* object, const char* key, int fallback) {
    const cJSON* v = item(object, key);
    return cJSON_IsNumber(v) ? v->valueint : fallback;
}

// Zero and negative values both come out as 0, so readers of these fields need no test for
// negatives.
int atLeastOne(int value) { return value >= 1 ? value : 0; }

void appendInts(const cJSON* object, const char* key, std::vector<int>& into) {
    const cJSON* list = item(object, key);
    if (!cJSON_IsArray(list)) return;
    // Entries that are not numbers are dropped and the later ones move up: [5, \"x\", 7] gives 5,
    // 7.
    for (const cJSON* v = list->child; v; v = v->next)
        if (cJSON_IsNumber(v)) into.push_back(v->valueint);
}

// First number of an array, `fallback` when the array is absent or empty.
int firstOf(const cJSON* object, const char* key, int fallback) {
    const cJSON* list = item(object, key);
    // A first entry that is not a number also gives the fallback, even when numbers follow it.
    if (!cJSON_IsArray(list) || !cJSON_IsNumber(list->child)) return fallback;
    return list->child->valueint;
}

int truncated(double value) {
    // Converting an out-of-range double to int is undefined, so both ends are clamped first. The
    // negated test also catches NaN, which fails every comparison.
    if (!(value > INT_MIN)) return INT_MIN;
    if (value >= INT_MAX) return INT_MAX;
    return static_cast<int>(std::trunc(value));
}

CardData readCard(const cJSON* c) {
    CardData card;
    card.id = intOr(c, "id", 0);
    const cJSON* special = item(c, "special");
    // A \"num\" of -1 is stored as 100; without a number the field keeps its default.
    if (const cJSON* num = item(special, "num"); cJSON_IsNumber(num)) card.special = num->valueint == -1 ? 100 : num->valueint;
    const cJSON* t = item(c, "t");
    card.t = cJSON_IsNumber(t) ? t->valueint : std::rand() % 4;
    card.r = intOr(c, "r", 0);
    card.z = intOr(c, "z", 0);
    card.i = intOr(c, "i", 0);
    card.l = intOr(c, "l", 0);
    card.b = intOr(c, "b", 0);
    card.s = intOr(c, "s", 0);
    card.g = intOr(c, "g", 0);
    card.fl = atLeastOne(intOr(c, "fl", 0));
    card.st = atLeastOne(intOr(c, "st", 0));
    card.var = atLeastOne(intOr(c, "var", 0));
    card.w = atLeastOne(intOr(c, "w", 0));
    appendInts(c, "o", card.o);
    card.x = static_cast<float>(intOr(c, "x", 0));
    card.y = static_cast<float>(intOr(c, "y", 0));
    return card;
}

}  // namespace

bool CardLevelReader::parse(std::string_view json, LevelRecord& r) {
    JsonPtr root(cJSON_ParseWithLength(json.data(), json.size()));
    const cJSON* desk = item(root.get(), "desk");
    if (!cJSON_IsArray(desk)) return false;
    const cJSON* j = root.get();

    r.bottomNum = intOr(j, "bottomNum", 0);
    r.bottomCardRewardCoins = firstOf(j, "bottomCardRewardCoins", 10);
    appendInts(j, "continuousRewardScores", r.continuousRewardScores);
    appendInts(j, "bottomCardCost", r.bottomCardCost);
    appendInts(j, "cancelCost", r.cancelCost);
    appendInts(j, "boosterCost", r.boosterCost);
    appendInts(j, "continuousRewardCoins", r.continuousRewardCoins);
    appendInts(j, "bottomCardRewardScores", r.bottomCardRewardScores);
    appendInts(j, "boosterType", r.boosterType);
    appendInts(j, "starScores", r.starScores);
    r.cardSendInterval = intOr(j, "cardSendInterval", 0);
    r.cardFlyInterval = intOr(j, "cardFlyInterval", 0);
    r.sendCardPosY = intOr(j, "sendCardPosY", 0);
    if (const cJSON* rate = item(j, "passRate"); cJSON_IsNumber(rate)) r.passRate = truncated(rate->valuedouble);
    r.wildCost = firstOf(j, "wildCost", 0);
    for (const cJSON* c = desk->child; c; c = c->next) {
        // Once the record is full, one more entry of any type fails the level. The record is
        // partly filled by then, so the caller must drop it.
        if (r.cards.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        if (cJSON_IsObject(c)) r.cards.push_back(readCard(c));
    }
    return true;
}

}  // namespace game
