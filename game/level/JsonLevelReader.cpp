#include "game/level/JsonLevelReader.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "game/level/ConfigCellRules.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

const cJSON* item(const cJSON* object, const char* key) {
    return cJSON_IsObject(object) ? cJSON_GetObjectItem(object, key) : nullptr;
}

bool readInt(const cJSON* object, const char* key, int& out) {
    const cJSON* v = item(object, key);
    if (!cJSON_IsNumber(v)) return false;
    out = v->valueint;  // cJSON saturates to the int range
    return true;
}

int intOr(const cJSON* object, const char* key, int fallback) {
    int value = fallback;
    readInt(object, key, value);
    return value;
}

struct CellContext {
    bool cellsOnly = true;  // gem and boss pieces count only on board cells
    bool bossSeen = false;
    int gemsCounted = 0;
    std::set<int>* colors = nullptr;
};

// Color code of the pieces: 1 red, 2 blue, 3 yellow, 4 green, 5 purple; 0 (or any other
// code) leaves the color unset.
BubbleColors pieceColor(int code) { return LevelDataStore::colorFromDigitCode(code); }

void addTop(BubbleConfigData& cell, BubbleTopKind kind) { cell.tops.push_back({kind, -1}); }

void applyColorPiece(int id, const cJSON* params, BubbleConfigData& cell, CellContext& ctx) {
    const cJSON* c = item(params, "c");
    bool hasColor = cJSON_IsNumber(c);
    if (id == 31) {
        BubbleColors second = BubbleColors::None;
        if (params && !hasColor) second = pieceColor(intOr(params, "sc", 0));
        if (second == BubbleColors::None) addTop(cell, BubbleTopKind::RandomSecondColor);
        else cell.color2 = second;
    }
    cell.type = BubbleKind::kColor;
    BubbleColors color = hasColor ? pieceColor(c->valueint) : BubbleColors::None;
    if (color == BubbleColors::None) {
        cell.color = BubbleColors::None;
        addTop(cell, BubbleTopKind::RandomColor);
    } else {
        cell.color = color;
        if (ctx.colors) ctx.colors->insert(toInt(color));
    }
}

void applyPiece(const cJSON* piece, BubbleConfigData& cell, CellContext& ctx) {
    int id = 0;
    if (!readInt(piece, "id", id)) return;
    const cJSON* params = item(piece, "p");
    if (!cJSON_IsObject(params)) params = nullptr;
    if (params) {
        int value = 0;
        if (readInt(params, "d", value)) cell.param = value;
        if (readInt(params, "s", value)) cell.param = value;
    }
    switch (id) {
    case 0:
    case 31: applyColorPiece(id, params, cell, ctx); break;
    case 3: cell.type = BubbleKind::kStone; break;
    case 4: addTop(cell, BubbleTopKind::Shell); break;
    case 5: cell.type = BubbleKind::kBlast; break;
    case 6: cell.type = BubbleKind::kCounter; break;
    case 7: cell.type = BubbleKind::kWaterBall; break;
    case 8: addTop(cell, BubbleTopKind::Fly); break;
    case 14: addTop(cell, BubbleTopKind::ExtraShots); break;
    case 15: cell.type = BubbleKind::kColorless; break;
    case 16: addTop(cell, BubbleTopKind::Net); break;
    case 19:
        if (ctx.cellsOnly) {
            addTop(cell, BubbleTopKind::Gem);
            ++ctx.gemsCounted;
        }
        break;
    case 21:
        if (ctx.cellsOnly) {
            cell.type = ctx.bossSeen ? 53 : 52;
            ctx.bossSeen = true;
        }
        break;
    case 25: cell.type = BubbleKind::kDirection; break;
    case 26: cell.type = BubbleKind::kBottle; break;
    case 27: addTop(cell, BubbleTopKind::Cover); break;
    case 34: addTop(cell, BubbleTopKind::Ice); break;
    case 35: addTop(cell, BubbleTopKind::SnowMonster); break;
    case 36: cell.type = BubbleKind::kPlain18; break;
    case 37: cell.type = BubbleKind::kSign; break;
    case 38: cell.type = BubbleKind::kFireworks; break;
    case 39: cell.type = BubbleKind::kLoop17; break;
    case 40: addTop(cell, BubbleTopKind::Octopus); break;
    case 41: cell.type = BubbleKind::kPlain15; break;
    case 42: cell.type = BubbleKind::kWorm; break;
    case 43: cell.type = BubbleKind::kBubblifier; break;
    default: break;  // pieces of no known kind add nothing
    }
}

// False when `pieces` is not an array.
bool buildCell(const cJSON* pieces, BubbleConfigData& cell, CellContext& ctx) {
    if (!cJSON_IsArray(pieces)) return false;
    for (const cJSON* piece = pieces->child; piece; piece = piece->next) applyPiece(piece, cell, ctx);
    return true;
}

// The integer of a number as a whole percent. The small guard keeps 0.29 x 100 from
// truncating to 28.
int toPercent(double probability) {
    double percent = std::trunc(probability * 100.0 + 1e-9);
    if (!(percent > INT_MIN / 2.0)) return INT_MIN / 2;
    if (percent > INT_MAX / 2.0) return INT_MAX / 2;
    return static_cast<int>(percent);
}

enum class RoutePoint { Unset, Ok, OffBoard };

// A point is [x, y] where -1 means "not yet set", so a later element fills that coordinate.
RoutePoint readRoutePoint(const cJSON* point, engine::Vec2& out) {
    if (!cJSON_IsArray(point)) return RoutePoint::Unset;
    int x = -1, y = -1;
    for (const cJSON* v = point->child; v && (x == -1 || y == -1); v = v->next) {
        if (!cJSON_IsNumber(v)) continue;
        if (x == -1) x = v->valueint;
        else y = v->valueint;
    }
    if (x < 0 || y < 0) return RoutePoint::Unset;
    // The exact board check comes once the board's height is known.
    if (x >= kMaxLevelColumns || y >= kMaxLevelRows) return RoutePoint::OffBoard;
    out = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return RoutePoint::Ok;
}

}  // namespace

bool JsonLevelReader::readBossSettings(const cJSON* gmp, LevelRecord& r) {
    BossData boss;
    if (!readInt(gmp, "bl", boss.lives)) return false;
    boss.glowwormRate = intOr(gmp, "glowwormRate", 13);
    const cJSON* rct = item(gmp, "rct");
    const cJSON* rp = item(gmp, "rp");
    if (!cJSON_IsObject(rct) || !cJSON_IsArray(rp)) return false;

    std::vector<std::pair<int, int>> rates;
    const cJSON* rca = item(rct, "rca");
    const cJSON* ri = cJSON_IsArray(rca) && rca->child ? item(rca->child, "ri") : nullptr;
    int remainder = 100;
    if (cJSON_IsArray(ri)) {
        for (const cJSON* entry = ri->child; entry; entry = entry->next) {
            int id = 0;
            const cJSON* p = item(entry, "p");
            if (!readInt(entry, "id", id) || !cJSON_IsNumber(p)) continue;
            int rate = toPercent(p->valuedouble);
            rates.emplace_back(id, rate);
            remainder -= rate;
            if (remainder < INT_MIN / 2) remainder = INT_MIN / 2;
        }
    }
    rates.emplace_back(0, remainder);

    const cJSON* rip = item(rct, "rip");
    if (cJSON_IsArray(rip)) {
        for (const cJSON* entry = rip->child; entry; entry = entry->next) {
            int id = 0;
            if (!readInt(entry, "id", id)) continue;
            const std::pair<int, int>* rate = nullptr;
            for (const auto& pair : rates)
                if (pair.first == id) {
                    rate = &pair;
                    break;
                }
            if (!rate || rate->second < 1) continue;
            BubbleConfigData bubble;
            CellContext ctx;
            ctx.cellsOnly = false;
            if (!buildCell(item(entry, "b"), bubble, ctx)) continue;
            if (boss.throwBubbles.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
            boss.throwRates.push_back(rate->second);
            boss.throwBubbles.push_back(std::move(bubble));
        }
    }

    std::set<std::pair<int, int>> starts;
    size_t points = 0;
    for (const cJSON* routeJson = rp->child; routeJson; routeJson = routeJson->next) {
        if (!cJSON_IsArray(routeJson)) continue;
        std::vector<engine::Vec2> route;
        for (const cJSON* point = routeJson->child; point; point = point->next) {
            engine::Vec2 p;
            RoutePoint read = readRoutePoint(point, p);
            if (read == RoutePoint::OffBoard) return false;
            if (read == RoutePoint::Unset) continue;
            if (++points > static_cast<size_t>(kMaxLevelCells)) return false;
            route.push_back(p);
        }
        if (route.empty()) continue;
        starts.insert({static_cast<int>(route[0].x), static_cast<int>(route[0].y)});
        boss.routes.push_back(std::move(route));
    }
    for (const auto& [x, y] : starts) {
        BubbleConfigData start;
        start.column = x;
        start.row = y;
        start.type = BubbleKind::kSkull;
        r.bubbleCoinfigDatas.push_back(std::move(start));
    }
    boss.bossCell = r.bossSettings.bossCell;
    r.bossSettings = std::move(boss);
    return true;
}

bool JsonLevelReader::parse(std::string_view text, int level, LevelRecord& r) {
    JsonPtr root(cJSON_ParseWithLength(text.data(), text.size()));
    if (!cJSON_IsObject(root.get())) return false;
    const cJSON* json = root.get();

    int shots = 0, gm = 0, blockRows = 0, colorCount = 0;
    if (!readInt(json, "q", shots) || !readInt(json, "gm", gm) || !readInt(json, "gl", blockRows) ||
        !readInt(json, "c", colorCount))
        return false;
    const cJSON* cells = item(json, "g");
    const cJSON* stars = item(json, "sl");
    if (!cJSON_IsArray(cells) || !cJSON_IsArray(stars)) return false;

    r.cx = 11;
    r.cy = 0;
    r.bottomBubbleCounts = shots;
    r.mode = gm == 0   ? BoardMode::kClearBubbles
             : gm == 1 ? BoardMode::kWalkingPath
             : gm == 3 ? BoardMode::kBoss
                       : BoardMode::kCollectGems;
    const cJSON* gmp = item(json, "gmp");
    if (!cJSON_IsObject(gmp)) gmp = nullptr;
    if (r.mode == BoardMode::kBoss && !readBossSettings(gmp, r)) return false;

    int gemGoal = intOr(gmp, "ct", 0);
    int repeat = blockRows >= 1 ? 3 : 0;
    if (const cJSON* cd = item(gmp, "cd")) repeat = intOr(cd, "repeat", repeat);

    for (const cJSON* v = cJSON_IsArray(item(json, "pq")) ? item(json, "pq")->child : nullptr; v; v = v->next) {
        if (!cJSON_IsNumber(v)) continue;
        BubbleColors color = LevelDataStore::colorFromDigitCode(v->valueint);
        if (color == BubbleColors::None) continue;
        r.orderColors.push_back(color);
        r.tmpColors.push_back(color);
    }

    std::set<int> colors;
    CellContext ctx;
    ctx.colors = &colors;
    for (const cJSON* cellJson = cells->child; cellJson; cellJson = cellJson->next) {
        const cJSON* p = item(cellJson, "p");
        if (!cJSON_IsArray(p) || !cJSON_IsNumber(p->child) || !cJSON_IsNumber(p->child->next)) return false;
        BubbleConfigData cell;
        if (!buildCell(item(cellJson, "b"), cell, ctx)) return false;
        cell.column = p->child->valueint;
        cell.row = p->child->next->valueint;
        if (cell.column < 0 || cell.column >= r.cx || cell.row < 0 || cell.row >= kMaxLevelRows) return false;
        if (r.bubbleCoinfigDatas.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        if (cell.row + 1 > r.cy) r.cy = cell.row + 1;
        if (cell.type == BubbleKind::kBoss) r.bossSettings.bossCell = engine::Vec2(float(cell.column), float(cell.row));
        r.bubbleCoinfigDatas.push_back(std::move(cell));
    }

    if (repeat >= 2) {
        if (repeat > kMaxLevelRows) return false;
        int rows = r.cy % 2 == 1 ? r.cy - 1 : r.cy;
        // A block taller than the board would put copies below the enlarged board.
        int block = blockRows > 0 && blockRows < rows ? blockRows : rows;
        int newRows = 0;
        if (static_cast<int64_t>(rows) * repeat + 1 > kMaxLevelRows) return false;
        newRows = rows * repeat + (r.cy % 2 == 1 ? 1 : 0);
        if (!ConfigCellRules::repeatBlock(r.bubbleCoinfigDatas, block, repeat)) return false;
        r.cy = newRows;
    }
    if (r.mode == BoardMode::kCollectGems) ConfigCellRules::fillGemGoal(r.bubbleCoinfigDatas, ctx.gemsCounted, gemGoal);
    if (r.cy <= 11) r.cy = 12;

    for (const cJSON* v = stars->child; v; v = v->next) {
        if (!cJSON_IsNumber(v)) return false;
        r.starScores.push_back(v->valueint);
    }
    if (r.starScores.size() < 3) return false;
    r.starScores[0] = r.starScores[2] / 3;
    r.starScores[1] = static_cast<int>(static_cast<int64_t>(r.starScores[2]) * 2 / 3);

    // Fill up to "c" colors (there are only six to offer) in the order 1, 4, 2, 3, 5, 6, 1, ...
    int wanted = colorCount < 0 ? 0 : colorCount > 6 ? 6 : colorCount;
    static constexpr int kFirstCandidates[] = {1, 4, 2, 3, 5};
    for (int k = 0; static_cast<int>(colors.size()) < wanted && k < 12; ++k)
        colors.insert(k < 5 ? kFirstCandidates[k] : k % 6 + 1);
    for (int color : colors) r.randomColors.push_back(toColor(color));

    if (!ConfigCellRules::hasBubble(r.bubbleCoinfigDatas)) return false;
    if (!ConfigCellRules::cellsInsideBoard(r.bubbleCoinfigDatas, r.cx, r.cy)) return false;
    for (const auto& route : r.bossSettings.routes)
        for (const engine::Vec2& point : route)
            if (point.x >= r.cx || point.y >= r.cy) return false;

    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, 0.0f, level >= 11 ? 7.0f : 0.0f, 0.0f};
    return true;
}

}  // namespace game
